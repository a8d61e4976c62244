#pragma once

#include "views/ViewWithPresenter.h"

#include "platform/Clock.h"
#include "platform/FollowingCallGroup.h"

#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class DeselectButton;

// The game screen. It stays the active screen for a whole round while the
// models of the round's phases are swapped on it. The navigator's back key
// never pops it: the play phase's model decides what the key does.
//
// Above the board sits the heads-up display: the definition and the masked
// term, score, level, lives and time left, the deselect button, the lists
// button and the mute box. The level banner and the stage-complete overlay
// float over the board. The models fill these in; the screen only shows them.
class GameView : public ViewWithPresenter
{
    Q_OBJECT
public:
    // View states: the banner states of the intro and the play states.
    inline static const QString LEVEL_STATE = QStringLiteral("Level");
    inline static const QString MIXED_LEVEL_STATE = QStringLiteral("MixedLevel");
    inline static const QString MIXED_STATE = QStringLiteral("Mixed");
    inline static const QString TIMED_PLUS_LIVES_STATE = QStringLiteral("Timed_plus_Lives");

    explicit GameView(QWidget *parent = nullptr);
    ~GameView() override;

    QVBoxLayout *content() const { return m_content; }

    // Shows the shared board component on this screen; it goes back to the
    // application object when the screen goes.
    void placeBoard(QWidget *board);
    QWidget *board() const { return m_board; }

    void setHint(const QString &definition, bool visible);
    bool isHintShown() const { return m_hintShown; }
    void setWordHint(const QString &maskedTerm);
    void setScore(int score);
    int score() const { return m_score; }
    // Shown after the score in Train; a negative target hides it.
    void setTargetScore(int target);
    void setLevel(int level);
    // A negative count hides the hearts (Train).
    void setLives(int lives);
    // Seconds left of the round's time; a negative value hides the timer.
    void setTimeLeft(double seconds, int roundSeconds);
    void setBannerText(const QString &text);
    // Fades the banner out, then calls `done`.
    void fadeOutBanner(std::function<void()> done);
    void showOverlay(const QString &text);
    void setOverlayOpacity(qreal opacity);
    void hideOverlay();
    void setDeselectEnabled(bool enabled);

    // True the first time the named phase runs on this screen. The pops on
    // the way home uncover a covered game screen and activate its last model
    // again; the round's phase must not run a second time then.
    bool beginPhase(const QString &phase);

    QLabel *hintText() const { return m_hintText; }
    QLabel *wordHint() const { return m_wordHint; }
    QLabel *scoreLabel() const { return m_scoreLabel; }
    QLabel *levelLabel() const { return m_levelLabel; }
    QLabel *livesLabel() const { return m_livesLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *banner() const { return m_banner; }
    QLabel *overlay() const { return m_overlay; }
    DeselectButton *deselectButton() const { return m_deselect; }
    QPushButton *listsButton() const { return m_lists; }
    QCheckBox *muteBox() const { return m_mute; }

    static constexpr qint64 BANNER_FADE_MS = 600;

    // The waits of the round's phases on this screen, dropped with it: on the
    // board's 2D clock, which runs only while the board renders, and on the
    // UI clock.
    CallGroup &boardCalls();
    CallGroup &uiCalls() { return m_uiCalls; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void sendOnBoard(const QString &type);
    void placeFloating();
    void refreshScore();

    QVBoxLayout *m_content;
    QPointer<QWidget> m_board;
    QLabel *m_hintText;
    QLabel *m_wordHint;
    QLabel *m_scoreLabel;
    QLabel *m_levelLabel;
    QLabel *m_livesLabel;
    QLabel *m_timeLabel;
    QLabel *m_banner;
    QLabel *m_overlay;
    DeselectButton *m_deselect;
    QPushButton *m_lists;
    QCheckBox *m_mute;
    QSet<QString> m_phasesRun;
    bool m_hintShown = false;
    int m_score = 0;
    int m_targetScore = -1;
    CallGroup m_bannerCalls;
    CallGroup m_uiCalls;
    FollowingCallGroup m_boardCalls;
};
