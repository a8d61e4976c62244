#pragma once

#include "views/ViewWithPresenter.h"

#include "platform/Clock.h"
#include "platform/FollowingCallGroup.h"
#include "platform/skins/SkinnedButton.h"
#include "platform/skins/SkinnedCheckBox.h"
#include "views/components/WordHintDescriptionLabel.h"
#include "views/components/nativetext/AutoScalingTextArea.h"
#include "views/skins/BitmapFilter.h"

#include <QPointer>
#include <QSet>
#include <array>
#include <functional>
#include <memory>

class AllWordsCompletedPopup;
class BoardScore;
class DeselectButton;
class FadeEffect;
class HeartStack;
class HelpPagePopup_TQ;
class LuckyPointsLabel;
class QLabel;
class ScaleEffect;
class StageCompleteOverlayMixed;
class StarStrip;
class StartStripLandscape;
class TermPictureView;
class TimerBar;

// The game screen. It stays the active screen for a whole round while the
// models of the round's phases are swapped on it. The navigator's back key
// never pops it: the play phase's model decides what the key does.
//
// The application's board component lies beneath everything, over the whole
// screen. The heads-up display keeps to the corners the hexagonal board
// leaves free, the hint box lies under the coins, and the level banner, the
// lucky points and the stage-complete overlay float over the board. The
// models fill these in; the screen shows them, opens help, runs the deselect
// button and takes stars and hearts away once their removal effects played.
class GameView : public ViewWithPresenter
{
    Q_OBJECT
    Q_PROPERTY(bool termSetImageAvailable READ termSetImageAvailable WRITE setTermSetImageAvailable NOTIFY
                   termSetImageAvailableChanged)
    Q_PROPERTY(bool isAndroid READ isAndroid CONSTANT)
    Q_PROPERTY(QString helpPageLinkName READ helpPageLinkName CONSTANT)
public:
    // View states: the banner states of the intro and the play states.
    inline static const QString LEVEL_STATE = QStringLiteral("Level");
    inline static const QString MIXED_LEVEL_STATE = QStringLiteral("MixedLevel");
    inline static const QString MIXED_STATE = QStringLiteral("Mixed");
    inline static const QString TIMED_PLUS_LIVES_STATE = QStringLiteral("Timed_plus_Lives");
    // Where the board lies when the screen holds no board component (yet):
    // the application's placement, as shares of the screen's height.
    static constexpr qreal DEFAULT_BOARD_Y = 0.07;
    static constexpr qreal DEFAULT_BOARD_HEIGHT = 0.6;

    QString helpPageLinkName() const { return QStringLiteral("Game"); }
    static constexpr int IMAGE_MAX_WIDTH = 240;
    static constexpr int IMAGE_PADDING_LEFT = 20;
    static constexpr int LUCKY_POINTS_LABELS = 3;
    static constexpr qint64 BANNER_FADE_MS = 600;
    static constexpr qint64 DESELECT_FADE_MS = 400;
    static constexpr qint64 LUCKY_POINTS_IN_MS = 350;
    static constexpr qint64 LUCKY_POINTS_OUT_MS = 500;
    static constexpr double TIME_WARNING_SECONDS = 5.3;
    // The deselect button's shadow at rest, and the shade added while it is pressed.
    static inline const BitmapFilter grayShadowFilter{
        BitmapFilter::Kind::DropShadow, 2, 45, QColor(QRgb(0x222222)), 0.7, 4, 4, 1, 1, false};
    static inline const BitmapFilter DESELECT_BUTTON_SHADOW_FILTER{
        BitmapFilter::Kind::DropShadow, 0, 0, QColor(QRgb(0x222222)), 0.6, 12, 12, 1, 1, true};

    explicit GameView(QWidget *parent = nullptr);
    ~GameView() override;

    // Lays the shared board component beneath every other control; it goes
    // back to the application object when the screen goes.
    void placeBoard(QWidget *board);
    QWidget *board() const { return m_board; }
    QWidget *gridDeveda() const { return m_board; }

    bool termSetImageAvailable() const { return m_termSetImageAvailable; }
    void setTermSetImageAvailable(bool available);
    bool isAndroid() const { return m_isAndroid; }
    // The left indent of the hint texts beside the term's picture, in
    // authored pixels.
    int getTotalHintFieldPaddingLeft() const;

    void setHint(const QString &definition, bool visible);
    bool isHintShown() const { return m_hintShown; }
    void setWordHint(const QString &maskedTerm);
    void setScore(int score);
    int score() const;
    // Shown after the score in Train; a negative target hides it.
    void setTargetScore(int target);
    void setLevel(int level);
    // A negative count hides the hearts (Train); in Timed_plus_Lives it
    // shows an empty stack, as a run ended on lives.
    void setLives(int lives);
    // Seconds left of the round's time; a negative value hides the timer.
    // The bar warns in the last seconds, while the warning tick sounds.
    void setTimeLeft(double seconds, int roundSeconds);
    // A round starts with one star per term in both strips.
    void setStars(int count, int maxCount);
    // A term was found: one star less in both strips.
    void removeStar();
    void setBannerText(const QString &text);
    // Fades the banner out (fadeOutGroup on grpLevel), then calls `done`.
    void fadeOutBanner(std::function<void()> done);
    // Shows the stage-complete overlay with the figures set on overlayBonus().
    void showOverlay();
    void setOverlayOpacity(qreal opacity);
    void hideOverlay();
    // The deselect button whole again, as a play phase starts.
    void showDeselectButton();
    // Plays deselectButtonEffect, which fades the button out at a round's end.
    void fadeDeselectButton();

    // The ×2 tiles beside a found term: up to three labels with their points
    // over the tiles (positions in the board's scene), faded and scaled in,
    // then out. A tile with no points leaves its label as it was.
    void showLuckyPoints(const QList<int> &points, const QList<QPointF> &tiles);
    const QList<LuckyPointsLabel *> &luckyPointsLabelsArray() const { return m_luckyPointsLabelsArray; }
    LuckyPointsLabel *luckyPointsLabel(int i) const { return m_luckyPointsLabels.at(size_t(i - 1)); }

    void showAllWordsCompletedPopup();
    AllWordsCompletedPopup *allWordsCompletedPopup() const;
    // Opens help over the screen. Closing it resumes the round when opening
    // it paused a running one.
    void showHelpPagePopup();
    HelpPagePopup_TQ *helpPagePopup() const;
    int popupWidth() const;
    int popupHeight() const;

    // True the first time the named phase runs on this screen. The pops on
    // the way home uncover a covered game screen and activate its last model
    // again; the round's phase must not run a second time then.
    bool beginPhase(const QString &phase);

    // The controls, by their layout names.
    QWidget *grpLevel() const { return m_grpLevel; }
    QLabel *lblLevel() const { return m_lblLevel; }
    QWidget *grpHint() const { return m_grpHint; }
    QWidget *fillHint() const { return m_fillHint; }
    QWidget *termEntryImageGroup() const { return m_termEntryImageGroup; }
    TermPictureView *termEntryImage() const { return m_termEntryImage; }
    WordHintDescriptionLabel *lblHintText() const { return m_lblHintText; }
    AutoScalingTextArea *lblWordHint() const { return m_lblWordHint; }
    BoardScore *scoreDisplay() const { return m_scoreDisplay; }
    StarStrip *grpStars() const { return m_grpStars; }
    StartStripLandscape *grpStarsLandscape() const { return m_grpStarsLandscape; }
    HeartStack *grpHearts() const { return m_grpHearts; }
    TimerBar *barTimer() const { return m_barTimer; }
    StageCompleteOverlayMixed *overlayBonus() const { return m_overlayBonus; }
    DeselectButton *deselectButton() const { return m_deselect; }
    SkinnedButton *btnLists() const { return m_btnLists; }
    SkinnedButton *btnHelp() const { return m_btnHelp; }
    SkinnedCheckBox *chkMute() const { return m_chkMute; }
    FadeEffect *fadeOutGroup() const { return m_fadeOutGroup; }
    FadeEffect *deselectButtonEffect() const { return m_deselectButtonEffect; }
    FadeEffect *luckyPointsFadeInEffect() const { return m_luckyPointsFadeIn; }
    ScaleEffect *luckyPointsScaleUpEffect() const { return m_luckyPointsScaleUp; }
    FadeEffect *luckyPointsFadeOutEffect() const { return m_luckyPointsFadeOut; }
    ScaleEffect *luckyPointsScaleDownEffect() const { return m_luckyPointsScaleDown; }

    // The names the round's models have used so far.
    WordHintDescriptionLabel *hintText() const { return m_lblHintText; }
    AutoScalingTextArea *wordHint() const { return m_lblWordHint; }
    QLabel *levelLabel() const { return m_hudLevel; }
    QLabel *banner() const { return m_lblLevel; }
    SkinnedButton *listsButton() const { return m_btnLists; }
    SkinnedButton *helpButton() const { return m_btnHelp; }
    SkinnedCheckBox *muteBox() const { return m_chkMute; }

    // The waits of the round's phases on this screen, dropped with it: on the
    // board's 2D clock, which runs only while the board renders, and on the
    // UI clock.
    CallGroup &boardCalls();
    CallGroup &uiCalls() { return m_uiCalls; }

Q_SIGNALS:
    void termSetImageAvailableChanged(bool available);
    // A pointer went down on the hint box: the play phase asks for a hint.
    void hintRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHud();
    void buildHintBox();
    void buildFloating();
    void buildEffects();
    void sendOnBoard(const QString &type);
    void layoutControls();
    void layoutHintBox();
    void helpClosed();
    void stateEntered(const QString &state);

    QPointer<QWidget> m_board;
    QLabel *m_hudLevel;
    BoardScore *m_scoreDisplay;
    StarStrip *m_grpStars;
    StartStripLandscape *m_grpStarsLandscape;
    HeartStack *m_grpHearts;
    DeselectButton *m_deselect;
    SkinnedCheckBox *m_chkMute;
    SkinnedButton *m_btnHelp;
    SkinnedButton *m_btnLists;
    QWidget *m_grpHint;
    QWidget *m_fillHint;
    QWidget *m_termEntryImageGroup;
    TermPictureView *m_termEntryImage;
    TimerBar *m_barTimer;
    WordHintDescriptionLabel *m_lblHintText;
    AutoScalingTextArea *m_lblWordHint;
    QWidget *m_grpLevel;
    QLabel *m_lblLevel;
    StageCompleteOverlayMixed *m_overlayBonus;
    std::array<LuckyPointsLabel *, LUCKY_POINTS_LABELS> m_luckyPointsLabels{};
    QList<LuckyPointsLabel *> m_luckyPointsLabelsArray;

    FadeEffect *m_fadeOutGroup;
    FadeEffect *m_deselectButtonEffect;
    FadeEffect *m_starsFadeOutEffect;
    ScaleEffect *m_starsScaleDownEffect;
    FadeEffect *m_heartsFadeOutEffect;
    ScaleEffect *m_heartsScaleDownEffect;
    FadeEffect *m_luckyPointsFadeIn;
    ScaleEffect *m_luckyPointsScaleUp;
    FadeEffect *m_luckyPointsFadeOut;
    ScaleEffect *m_luckyPointsScaleDown;

    QPointer<AllWordsCompletedPopup> m_allWordsCompletedPopup;
    QPointer<HelpPagePopup_TQ> m_helpPagePopup;
    bool m_ownsHelpPagePopup = false;
    bool m_helpPausedTheRound = false;
    QMetaObject::Connection m_helpClose;

    bool m_termSetImageAvailable = false;
    bool m_isAndroid = false;
    bool m_hintShown = false;
    int m_mostLives = 0;
    QSet<QString> m_phasesRun;
    CallGroup m_bannerCalls;
    CallGroup m_uiCalls;
    FollowingCallGroup m_boardCalls;
};
