#pragma once

#include "views/ViewWithPresenter.h"

#include "platform/Clock.h"
#include "platform/FollowingCallGroup.h"

#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class BoardScore;
class DeselectButton;
class FadeEffect;
class HeartStack;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ScaleEffect;
class StageCompleteOverlayMixed;
class StarStrip;
class StartStripLandscape;
class TimerBar;

// The game screen. It stays the active screen for a whole round while the
// models of the round's phases are swapped on it. The navigator's back key
// never pops it: the play phase's model decides what the key does.
//
// Above the board sits the heads-up display: the level, the score box, the
// stars of the terms still to find, the hearts and the time bar (in
// Timed_plus_Lives), the definition and the masked term, the deselect
// button, the lists button and the mute box. The level banner and the
// stage-complete overlay float over the board. The models fill these in; the
// screen only shows them, and takes stars and hearts away once their
// removal effects have played.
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
    int score() const;
    // Shown after the score in Train; a negative target hides it.
    void setTargetScore(int target);
    void setLevel(int level);
    // A negative count hides the hearts (Train).
    void setLives(int lives);
    // Seconds left of the round's time; a negative value hides the timer.
    // The bar warns in the last seconds, while the warning tick sounds.
    void setTimeLeft(double seconds, int roundSeconds);
    static constexpr double TIME_WARNING_SECONDS = 5.3;
    // A round starts with one star per term in both strips.
    void setStars(int count, int maxCount);
    // A term was found: one star less in both strips.
    void removeStar();
    void setBannerText(const QString &text);
    // Fades the banner out, then calls `done`.
    void fadeOutBanner(std::function<void()> done);
    // Shows the stage-complete overlay with the figures set on overlayBonus().
    void showOverlay();
    void setOverlayOpacity(qreal opacity);
    void hideOverlay();
    void setDeselectEnabled(bool enabled);

    // True the first time the named phase runs on this screen. The pops on
    // the way home uncover a covered game screen and activate its last model
    // again; the round's phase must not run a second time then.
    bool beginPhase(const QString &phase);

    QWidget *grpHint() const { return m_grpHint; }
    QLabel *hintText() const { return m_hintText; }
    QLabel *wordHint() const { return m_wordHint; }
    QLabel *levelLabel() const { return m_levelLabel; }
    BoardScore *scoreDisplay() const { return m_scoreDisplay; }
    StarStrip *grpStars() const { return m_grpStars; }
    StartStripLandscape *grpStarsLandscape() const { return m_grpStarsLandscape; }
    HeartStack *grpHearts() const { return m_grpHearts; }
    TimerBar *barTimer() const { return m_barTimer; }
    QLabel *banner() const { return m_banner; }
    StageCompleteOverlayMixed *overlayBonus() const { return m_overlayBonus; }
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
    // The heads-up display's row height and heart size.
    static constexpr int HUD_HEIGHT = 52;
    static constexpr int HEART_SIZE = 36;

    void sendOnBoard(const QString &type);
    void placeFloating();
    void buildStarsAndHearts();

    QVBoxLayout *m_content;
    QWidget *m_grpHint;
    QPointer<QWidget> m_board;
    QLabel *m_hintText;
    QLabel *m_wordHint;
    QLabel *m_levelLabel;
    BoardScore *m_scoreDisplay;
    StarStrip *m_grpStars;
    StartStripLandscape *m_grpStarsLandscape;
    HeartStack *m_grpHearts;
    TimerBar *m_barTimer;
    QLabel *m_banner;
    StageCompleteOverlayMixed *m_overlayBonus;
    FadeEffect *m_starsFadeOutEffect;
    ScaleEffect *m_starsScaleDownEffect;
    FadeEffect *m_heartsFadeOutEffect;
    ScaleEffect *m_heartsScaleDownEffect;
    DeselectButton *m_deselect;
    QPushButton *m_lists;
    QCheckBox *m_mute;
    QSet<QString> m_phasesRun;
    bool m_hintShown = false;
    int m_mostLives = 0;
    CallGroup m_bannerCalls;
    CallGroup m_uiCalls;
    FollowingCallGroup m_boardCalls;
};
