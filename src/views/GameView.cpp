/*
 * Builds the widgets of a round's screen around a board that is handed in, and keeps them placed
 * as the window, its scale or the state changes. Setters pass the round's values on to the child
 * widgets, and several then lay the screen out again, because a text, a bar or a heart changes the
 * room its neighbours have. Input goes out as the hintRequested signal or as requests dispatched
 * on the board, while opening help pauses the round's controller itself. Positions derive from the
 * coins' rectangle, so the layout runs again once a board is placed.
 */
#include "views/GameView.h"

#include "app/VekAppMobile.h"
#include "platform/EventDispatcher.h"
#include "platform/UiScale.h"
#include "controller/GameController.h"
#include "services/SoundManager.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/popups/HelpPagePopup_TQ.h"
#include "views/board/IGridDisplay.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/BoardScore.h"
#include "views/components/DeselectButton.h"
#include "views/components/FadingGroup.h"
#include "views/components/HeartStack.h"
#include "views/components/LuckyPointsLabel.h"
#include "views/components/ScaledTextLabel.h"
#include "views/components/StageCompleteOverlayMixed.h"
#include "views/components/StarStrip.h"
#include "views/components/StartStripLandscape.h"
#include "views/components/TermPictureView.h"
#include "views/components/TimerBar.h"
#include "views/popups/AllWordsCompletedPopup.h"
#include "views/skins/buttons/HelpButtonSkin.h"
#include "views/skins/buttons/HomeButtonSkin.h"
#include "views/skins/buttons/MuteButtonSkin.h"
#include "views/transitions/FadeEffect.h"
#include "views/transitions/ScaleEffect.h"
#include "views/transitions/easers/BackEaseIn.h"
#include "views_presenter/ApplicationViewPresentationModel.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Share of the width that the top and bottom rows of the hexagon leave free
// in each corner at any size: the heads-up display lives there.
constexpr qreal CORNER_SHARE = 0.2;
// The heads-up display's metrics in authored pixels, drawn at the window's
// scale, so that a smaller window shows the same display only smaller.
constexpr qreal MARGIN = 8;
constexpr qreal GAP = 6;
constexpr qreal HUD_LINE = 50;
// In window pixels, unlike the metrics around it: it is applied after scaling, so the display's
// line stays at least 16 pixels high however small the window gets.
constexpr int MIN_HUD_LINE = 16;
constexpr qreal LEVEL_PADDING = 12;
constexpr qreal HINT_PADDING = 8;
// An authored height, compared with the definition's share of the hint box after scaling: at a
// factor of 0.5 the smaller fonts start below 60 pixels.
constexpr qreal SMALLER_HINT_FONTS_BELOW = 120;

// The removal effects of stars and hearts: a fade and a scale-down with the
// back ease, which swells a picture before it collapses.
constexpr qint64 REMOVAL_MS = 450;

// The two values are opacities for a fade and scale factors for a scale effect: 1 to 0 takes a
// widget away, 0 to 1 brings it in. The easing is linear unless one is given.
template <class Effect>
Effect *effect(QObject *owner, qint64 ms, qreal from, qreal to, const QEasingCurve &easing = QEasingCurve::Linear)
{
    auto *made = new Effect(owner, from, to);
    made->setDuration(ms);
    made->setEasing(easing);
    return made;
}

// Prepares a widget that lies over the board: mouse events pass through to what is beneath it. The
// widget owns the opacity effect installed here, and setOpacity looks it up again by type, doing
// nothing for a widget that has none.
void makeFloating(QWidget *widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setGraphicsEffect(new QGraphicsOpacityEffect(widget));
    widget->hide();
}

void setOpacity(QWidget *widget, qreal opacity)
{
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect()))
        effect->setOpacity(opacity);
}

QLabel *label(QWidget *parent, const QString &objectName)
{
    auto *made = new QLabel(parent);
    made->setObjectName(objectName);
    return made;
}

QList<QObject *> objects(const QList<LuckyPointsLabel *> &labels) { return {labels.begin(), labels.end()}; }

// Null while there is no application object or it has no model, so callers test the result before
// they pause or resume.
GameController *roundController()
{
    VekAppMobile *app = VekAppMobile::instance();
    return app && app->model ? app->model->controller : nullptr;
}

} // namespace

GameView::GameView(QWidget *parent)
    : ViewWithPresenter(parent), m_isAndroid(DeviceMetricsHelper::isAndroid()), m_bannerCalls(Clock::ui()),
      m_uiCalls(Clock::ui())
{
    setObjectName(QStringLiteral("gameView"));
    setWindowTitle(QStringLiteral("GameView2"));
    setDestructionPolicy(DestructionPolicy::Never);
    events().addEventListener(BACK_KEY_PRESSED, [](Event &e) { e.preventDefault(); });
    buildHud();
    buildHintBox();
    buildFloating();
    // Comes after the other build steps, because it hands the effects to the star strips and the
    // heart stack that buildHud makes.
    buildEffects();
    // Connected once every widget exists, since stateEntered and layoutControls use them
    // unchecked, and before the first state is set, so that entering it can reach stateEntered.
    connect(this, &View::currentStateChanged, this, &GameView::stateEntered);
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &GameView::layoutControls);
    setCurrentState(LEVEL_STATE);
    setLevel(1);
    setScore(0);
}

GameView::~GameView()
{
    // The board can outlive this screen, so the calls waiting on its clock are dropped before it
    // is given back.
    m_boardCalls.reset();
    // The help pop-up may be a shared one that stays after this screen; from here on its closing
    // no longer reaches helpClosed.
    disconnect(m_helpClose);
    // The pop-ups cover the application window, so they are its children;
    // the ones this screen made go with it.
    if (m_ownsHelpPagePopup && m_helpPagePopup)
        m_helpPagePopup->deleteLater();
    if (m_allWordsCompletedPopup)
        m_allWordsCompletedPopup->deleteLater();
    // The board component belongs to the application for the whole process.
    // A later round's screen may have taken the component over already.
    if (m_board && m_board->parentWidget() == this) {
        // A widget deletes its children when it is destroyed. Taking the board out of the parent
        // chain here keeps it alive for a later screen.
        m_board->hide();
        m_board->setParent(nullptr);
    }
}

void GameView::buildHud()
{
    // The level's text follows the window's scale like the art around it.
    m_hudLevel = new ScaledTextLabel(this, 0);
    m_hudLevel->setObjectName(QStringLiteral("hudLevel"));
    m_hudLevel->setAttribute(Qt::WA_StyledBackground);
    m_hudLevel->setAlignment(Qt::AlignCenter);
    m_scoreDisplay = new BoardScore(this);
    m_scoreDisplay->setObjectName(QStringLiteral("scoreDisplay"));
    // The stars are shown twice, here and in the strip made below; setStars and removeStar update
    // both.
    m_grpStarsLandscape = new StartStripLandscape(this);
    m_grpStarsLandscape->setObjectName(QStringLiteral("grpStarsLandscape"));
    m_grpHearts = new HeartStack(this);
    m_grpHearts->setObjectName(QStringLiteral("grpHearts"));
    // Stays hidden until setLives reports a round with lives.
    m_grpHearts->hide();
    m_grpStars = new StarStrip(this);
    m_grpStars->setObjectName(QStringLiteral("grpStars"));
    m_grpStars->setStarClz(QStringLiteral("star"));

    m_chkMute = SkinnedCheckBox::make<MuteButtonSkin>(QStringLiteral("chkMute"), this);
    m_chkMute->setToolTip(tr("Sound off"));
    m_btnHelp = SkinnedButton::make<HelpButtonSkin>(QStringLiteral("btnHelp"), {}, this);
    m_btnHelp->setToolTip(tr("Help"));
    m_btnLists = SkinnedButton::make<HomeButtonSkin>(QStringLiteral("btnLists"), {}, this);
    m_btnLists->setToolTip(tr("Back to your lists"));
    // Taps, not keyboard focus: no gold focus frame lingers on the display.
    for (QWidget *button : {static_cast<QWidget *>(m_chkMute), static_cast<QWidget *>(m_btnHelp),
                            static_cast<QWidget *>(m_btnLists)})
        button->setFocusPolicy(Qt::NoFocus);
    connect(m_btnHelp, &QAbstractButton::pressed, this, EventDispatcher::guardedSlot("gameHelp", [this] {
        SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("clink")));
        showHelpPagePopup();
    }));

    m_deselect = new DeselectButton(QString(), this);
    m_deselect->setObjectName(QStringLiteral("deselectButton"));
    m_deselect->setToolTip(tr("Click: take back the last tile. Double click: take back every tile."));
    m_deselect->setFilters({grayShadowFilter});
    // The second shadow is there only while the button is held down; the release handler puts the
    // single gray one back.
    connect(m_deselect, &QAbstractButton::pressed, this,
            [this] { m_deselect->setFilters({grayShadowFilter, DESELECT_BUTTON_SHADOW_FILTER}); });
    connect(m_deselect, &QAbstractButton::released, this, [this] { m_deselect->setFilters({grayShadowFilter}); });
    connect(m_deselect, &QPushButton::clicked, this,
            EventDispatcher::guardedSlot("deselect",
                                         [this] { sendOnBoard(IGridDisplay::DESELECT_ACTIVE_TILE_REQUEST); }));
    connect(m_deselect, &DeselectButton::doubleClicked, this,
            EventDispatcher::guardedSlot("deselectAll",
                                         [this] { sendOnBoard(IGridDisplay::DESELECT_ALL_TILES_REQUEST); }));
}

void GameView::buildHintBox()
{
    m_grpHint = new QWidget(this);
    m_grpHint->setObjectName(QStringLiteral("grpHint"));
    // The fill, bar, picture and texts made below let mouse events through, so a press on any of
    // them lands on this box, where eventFilter turns it into hintRequested. A new child that
    // takes the mouse would leave a dead spot.
    m_grpHint->installEventFilter(this);
    // Made before its siblings, so it is stacked beneath them and serves as their background.
    m_fillHint = new QWidget(m_grpHint);
    m_fillHint->setObjectName(QStringLiteral("fillHint"));
    m_fillHint->setAttribute(Qt::WA_StyledBackground);
    m_fillHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_barTimer = new TimerBar(m_grpHint);
    m_barTimer->setObjectName(QStringLiteral("barTimer"));
    m_barTimer->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown by setTimeLeft once it gets a time that is not negative.
    m_barTimer->hide();
    m_termEntryImageGroup = new QWidget(m_grpHint);
    m_termEntryImageGroup->setObjectName(QStringLiteral("termEntryImageGroup"));
    m_termEntryImageGroup->setAttribute(Qt::WA_StyledBackground);
    m_termEntryImageGroup->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_termEntryImageGroup->hide();
    m_termEntryImage = new TermPictureView(m_termEntryImageGroup);
    m_termEntryImage->setObjectName(QStringLiteral("termEntryImage"));
    (new QVBoxLayout(m_termEntryImageGroup))->addWidget(m_termEntryImage);
    m_lblHintText = new WordHintDescriptionLabel(m_grpHint);
    m_lblHintText->setObjectName(QStringLiteral("lblHintText"));
    m_lblHintText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblWordHint = new AutoScalingTextArea(m_grpHint);
    m_lblWordHint->setObjectName(QStringLiteral("lblWordHint"));
    m_lblWordHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblWordHint->setFontBold(true);
    m_lblWordHint->setColor(QColor(0x9f, 0xd3, 0xff));
    m_lblWordHint->setMinFontSize(12);
    m_lblWordHint->setMaxFontSize(48);
    m_lblWordHint->setHorizontalAlign(QStringLiteral("center"));
    m_lblWordHint->setHorizontalBlockAlign(AutoScalingTextArea::ALIGN_CENTER);
    m_lblWordHint->setVerticalBlockAlign(AutoScalingTextArea::ALIGN_CENTER);
}

void GameView::buildFloating()
{
    m_grpLevel = new FadingGroup(this);
    m_grpLevel->setObjectName(QStringLiteral("grpLevel"));
    m_grpLevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *banner = new QVBoxLayout(m_grpLevel);
    m_lblLevel = label(m_grpLevel, QStringLiteral("lblLevel"));
    m_lblLevel->setAlignment(Qt::AlignCenter);
    // This label and the next have no member: stateEntered finds them by object name, so a changed
    // name must be changed there too. The goal's text is also set there, while the second label's
    // text is fixed and only its visibility changes.
    QLabel *first = label(m_grpLevel, QStringLiteral("lblLevelGoal"));
    first->setAlignment(Qt::AlignCenter);
    QLabel *second = label(m_grpLevel, QStringLiteral("lblLevelLives"));
    second->setAlignment(Qt::AlignCenter);
    second->setText(tr("Every mistake costs a heart."));
    banner->addWidget(m_lblLevel);
    banner->addWidget(first);
    banner->addWidget(second);

    m_overlayBonus = new StageCompleteOverlayMixed(this);
    m_overlayBonus->setObjectName(QStringLiteral("overlayBonus"));
    makeFloating(m_overlayBonus);

    for (size_t i = 0; i < m_luckyPointsLabels.size(); ++i) {
        // The object names count from 1 while the array counts from 0, so the label at index 0 is
        // luckyPointsLabel1.
        m_luckyPointsLabels[i] = new LuckyPointsLabel(this);
        m_luckyPointsLabels[i]->setObjectName(QStringLiteral("luckyPointsLabel%1").arg(i + 1));
    }
}

void GameView::buildEffects()
{
    m_fadeOutGroup = effect<FadeEffect>(this, BANNER_FADE_MS, 1, 0);
    m_deselectButtonEffect = effect<FadeEffect>(this, DESELECT_FADE_MS, 1, 0);
    m_starsFadeOutEffect = effect<FadeEffect>(this, REMOVAL_MS, 1, 0);
    m_starsScaleDownEffect = effect<ScaleEffect>(this, REMOVAL_MS, 1, 0, BackEaseIn::curve());
    m_heartsFadeOutEffect = effect<FadeEffect>(this, REMOVAL_MS, 1, 0);
    m_heartsScaleDownEffect = effect<ScaleEffect>(this, REMOVAL_MS, 1, 0, BackEaseIn::curve());
    m_luckyPointsFadeIn = effect<FadeEffect>(this, GameView::LUCKY_POINTS_IN_MS, 0, 1);
    // This easing overshoots, so a label grows a little past its full size before it settles at 1.
    m_luckyPointsScaleUp = effect<ScaleEffect>(this, LUCKY_POINTS_IN_MS, 0, 1, QEasingCurve::OutBack);
    m_luckyPointsFadeOut = effect<FadeEffect>(this, LUCKY_POINTS_OUT_MS, 1, 0);
    m_luckyPointsScaleDown = effect<ScaleEffect>(this, LUCKY_POINTS_OUT_MS, 1, 0, BackEaseIn::curve());

    // Both star strips share one pair of effects; the hearts have a pair of their own, so the end
    // of a star's removal and that of a heart's arrive from different senders.
    m_grpStars->setFadeOutEffectInstance(m_starsFadeOutEffect);
    m_grpStars->setScaleDownEffectInstance(m_starsScaleDownEffect);
    m_grpStarsLandscape->setFadeOutEffectInstance(m_starsFadeOutEffect);
    m_grpStarsLandscape->setScaleDownEffectInstance(m_starsScaleDownEffect);
    m_grpHearts->setFadeOutEffectInstance(m_heartsFadeOutEffect);
    m_grpHearts->setScaleDownEffectInstance(m_heartsScaleDownEffect);
    // The strips' and the stack's pictures leave once their scale-down ends;
    // each ignores the others' pictures.
    connect(m_starsScaleDownEffect, &TweenEffect::effectEnd, m_grpStars, &StarStrip::removeStarEffectCallback);
    connect(m_heartsScaleDownEffect, &TweenEffect::effectEnd, m_grpHearts, &HeartStack::removeHeartEffectCallback);
    // The lucky points stay a moment, then go: one end for all the labels.
    connect(m_luckyPointsScaleUp, &TweenEffect::effectEnd, this, [this](QObject *target) {
        // The end is reported for one target at a time, so only the last label's end sends the
        // whole group away. With three labels shown, the ends of the first two are ignored. The
        // test for an empty list must come first, as constLast needs an element.
        if (m_luckyPointsLabelsArray.isEmpty() || target != m_luckyPointsLabelsArray.constLast())
            return;
        m_luckyPointsFadeOut->play(objects(m_luckyPointsLabelsArray));
        m_luckyPointsScaleDown->play(objects(m_luckyPointsLabelsArray));
    });
}

void GameView::placeBoard(QWidget *board)
{
    if (m_board == board)
        return;
    m_board = board;
    // Null only clears the reference, since the steps below need a widget.
    if (!board)
        return;
    // Reparenting takes the board from any earlier parent and hides it, so show must follow. lower
    // puts it beneath the display, which would otherwise be covered, as the board fills the whole
    // view.
    board->setParent(this);
    board->setGeometry(rect());
    board->lower();
    board->show();
    // The coins' rectangle depends on the board's own position and height, so everything placed
    // around the coins has to move with a new board.
    layoutControls();
}

// Gives the group for delayed calls that should follow the board's own clock. Without a board, or
// with one that is no IGridDisplay, the calls run on the UI clock instead.
CallGroup &GameView::boardCalls()
{
    auto *display = dynamic_cast<IGridDisplay *>(m_board.data());
    return m_boardCalls.on(display ? display->particlesClock() : Clock::ui());
}

// The request is dropped when there is no board or the board is no IGridDisplay.
void GameView::sendOnBoard(const QString &type)
{
    if (auto *display = dynamic_cast<IGridDisplay *>(m_board.data()))
        display->dispatchEvent(Event(type));
}

void GameView::setTermSetImageAvailable(bool available)
{
    if (m_termSetImageAvailable == available)
        return;
    m_termSetImageAvailable = available;
    m_termEntryImageGroup->setVisible(available);
    // The texts' left indent depends on the flag, so the box is laid out before the signal tells
    // listeners of the change.
    layoutHintBox();
    Q_EMIT termSetImageAvailableChanged(available);
}

// In authored pixels, which layoutHintBox multiplies by the scale. It follows the availability
// flag and not the loading of a picture.
int GameView::getTotalHintFieldPaddingLeft() const
{
    return m_termSetImageAvailable ? IMAGE_MAX_WIDTH + IMAGE_PADDING_LEFT + 5 : 0;
}

void GameView::setHint(const QString &definition, bool visible)
{
    // The text keeps its place, so the masked term does not jump when a cue
    // hides the definition.
    m_lblHintText->setText(definition);
    m_lblHintText->setVisible(visible);
    m_hintShown = visible;
}

void GameView::setWordHint(const QString &maskedTerm) { m_lblWordHint->setText(maskedTerm); }

void GameView::setScore(int score) { m_scoreDisplay->setScore(score); }

// The display widget holds the number; this reads back what setScore put there.
int GameView::score() const { return m_scoreDisplay->score(); }

void GameView::setTargetScore(int target)
{
    // A negative target means that the round has none: mixed mode goes off and the display's last
    // target is left untouched.
    m_scoreDisplay->setIsMixedMode(target >= 0);
    if (target >= 0)
        m_scoreDisplay->setTargetScore(target);
}

void GameView::setLevel(int level)
{
    m_hudLevel->setText(tr("Level %1").arg(level));
    // The banner gets the same text, which setBannerText may replace later without touching the
    // display in the corner.
    m_lblLevel->setText(tr("Level %1").arg(level));
}

void GameView::setLives(int lives)
{
    // A Timed_plus_Lives run that ends on lives shows the stack down to none.
    const bool shown = lives >= 0 || currentState() == TIMED_PLUS_LIVES_STATE;
    m_grpHearts->setVisible(shown);
    if (!shown)
        return;
    // The hearts are made the first time a round has lives.
    m_grpHearts->setHeartClz(QStringLiteral("heart"));
    // Negative lives stand for a round without hearts and normally hide the stack. In the timed
    // state with lives the stack stays visible, so -1 is drawn as 0 hearts.
    m_grpHearts->setCount(std::max(lives, 0));
    // The stack never shrinks, so a leaving heart is not cut off as it goes.
    m_mostLives = std::max(m_mostLives, lives);
    layoutControls();
}

void GameView::setTimeLeft(double seconds, int roundSeconds)
{
    // A negative time hides the bar. The progress is a percentage of the round: 45 seconds left of
    // 180 give 25. A round length of 0 gives 0 rather than a division by zero.
    m_barTimer->setVisible(seconds >= 0);
    m_barTimer->setProgress(roundSeconds > 0 ? std::max(seconds, 0.0) * 100 / roundSeconds : 0);
    m_barTimer->setWarning(roundSeconds > 0 && seconds < TIME_WARNING_SECONDS);
    // The bar takes its height from the picture and the texts, so showing or hiding it moves them.
    layoutHintBox();
}

void GameView::setStars(int count, int maxCount)
{
    m_grpStars->setMaxCount(maxCount);
    m_grpStars->setCount(count);
    m_grpStarsLandscape->setMaxCount(maxCount);
    m_grpStarsLandscape->setCount(count);
}

void GameView::removeStar()
{
    m_grpStars->setCount(m_grpStars->count() - 1);
    // Takes the first strip's resulting count instead of subtracting again, so the two strips show
    // the same number afterwards.
    m_grpStarsLandscape->setCount(m_grpStars->count());
}

void GameView::setBannerText(const QString &text)
{
    // A fade that is still waiting to finish would otherwise hide the new banner when its delayed
    // call comes due.
    m_bannerCalls.cancelAll();
    m_lblLevel->setText(text);
    // An earlier fade leaves the group transparent, so its alpha is restored before it is shown.
    static_cast<FadingGroup *>(m_grpLevel)->setAlpha(1);
    m_grpLevel->show();
    m_grpLevel->raise();
    layoutControls();
}

void GameView::fadeOutBanner(std::function<void()> done)
{
    // Drops the pending end of an earlier fade, whose done callback is then not called. Callers
    // cannot count on done when another banner or fade comes in between.
    m_bannerCalls.cancelAll();
    m_fadeOutGroup->play(m_grpLevel);
    // The effect reports its end on the UI clock; the banner's own calls are
    // dropped with a new banner or with the screen.
    m_bannerCalls.delayedCall(m_fadeOutGroup->duration(), [this, done = std::move(done)] {
        // The banner is hidden before done runs, so a callback that sets a new banner text is not
        // undone by this line. An empty done is allowed.
        m_grpLevel->hide();
        if (done)
            done();
    });
}

void GameView::showOverlay()
{
    m_overlayBonus->show();
    m_overlayBonus->raise();
    layoutControls();
}

// Qt's opacity effect starts at 0.7, so the overlay is fully opaque only after a call with 1.
// Showing it does not change the opacity.
void GameView::setOverlayOpacity(qreal opacity) { setOpacity(m_overlayBonus, opacity); }

void GameView::hideOverlay() { m_overlayBonus->hide(); }

void GameView::showDeselectButton()
{
    // A fade still running would go on lowering the alpha, so it is stopped before the button is
    // made opaque.
    m_deselectButtonEffect->stop();
    m_deselect->setAlpha(1);
}

void GameView::fadeDeselectButton() { m_deselectButtonEffect->play(m_deselect); }

void GameView::showLuckyPoints(const QList<int> &points, const QList<QPointF> &tiles)
{
    // The board's scene is in the screen's own pixels already, so the tile
    // positions need no further scaling.
    const QPoint origin = m_board ? m_board->pos() : QPoint();
    m_luckyPointsLabelsArray.clear();
    // Points and tiles pair up by index, so the shortest of the two lists and the number of labels
    // sets the limit.
    const qsizetype shown = std::min<qsizetype>({LUCKY_POINTS_LABELS, points.size(), tiles.size()});
    for (qsizetype i = 0; i < shown; ++i) {
        // A tile without points gets no label. Points of 5, 0 and 3 on three tiles, with labels
        // enough, use the first and third labels; the third is then the last in the list, and the
        // end of its scale-up starts the leaving effects.
        if (points.at(i) == 0)
            continue;
        LuckyPointsLabel *label = m_luckyPointsLabels.at(size_t(i));
        label->setText(QString::number(points.at(i)));
        // Tile positions are relative to the board, so the board's own offset is added; the label
        // sits 5 pixels below the tile's point.
        label->centreOn(QPointF(origin) + tiles.at(i) + QPointF(0, 5));
        // Alpha and scale are set to 0 before show, so the label does not flash at full size
        // before the effects start.
        label->setAlpha(0);
        label->setScale(0);
        label->show();
        label->raise();
        m_luckyPointsLabelsArray << label;
    }
    m_luckyPointsFadeIn->play(objects(m_luckyPointsLabelsArray));
    m_luckyPointsScaleUp->play(objects(m_luckyPointsLabelsArray));
}

void GameView::showAllWordsCompletedPopup()
{
    VekAppMobile *app = VekAppMobile::instance();
    // Made at the first use and kept for later ones; it is resized at each opening because the
    // window may have changed since.
    if (!m_allWordsCompletedPopup)
        m_allWordsCompletedPopup = new AllWordsCompletedPopup(app ? static_cast<QWidget *>(app) : window());
    m_allWordsCompletedPopup->resize(popupWidth(), popupHeight());
    m_allWordsCompletedPopup->open(m_allWordsCompletedPopup->parentWidget(), true);
}

AllWordsCompletedPopup *GameView::allWordsCompletedPopup() const { return m_allWordsCompletedPopup; }

HelpPagePopup_TQ *GameView::helpPagePopup() const { return m_helpPagePopup; }

void GameView::showHelpPagePopup()
{
    VekAppMobile *app = VekAppMobile::instance();
    QWidget *owner = app ? static_cast<QWidget *>(app) : window();
    // The shared pop-up of the other screens when there is one; otherwise one
    // that lives and goes with this screen.
    if (!m_helpPagePopup && app && app->currentHelpPopupInstance) {
        m_helpPagePopup = app->currentHelpPopupInstance;
    } else if (!m_helpPagePopup) {
        // Reached only with no pop-up held yet and none shared by the application. The flag set
        // next tells the destructor to delete this one and to leave a shared one alone.
        m_helpPagePopup = new HelpPagePopup_TQ(owner);
        m_ownsHelpPagePopup = true;
    }
    if (app)
        app->currentHelpPopupInstance = m_helpPagePopup;
    GameController *controller = roundController();
    // Remembers whether help is what stops the round, so that helpClosed does not start a round
    // that was already standing still.
    m_helpPausedTheRound = controller && controller->running();
    if (m_helpPausedTheRound)
        controller->pauseGame();
    // Each opening connects anew, so the previous connection is dropped first; otherwise one
    // closing would call helpClosed more than once.
    disconnect(m_helpClose);
    m_helpClose = connect(m_helpPagePopup, &PopUp::closedWithData, this, &GameView::helpClosed);
    // The page is a static member, common to all pop-ups of the class, so another screen may have
    // changed it since the last opening here.
    HelpPagePopup_TQ::currentPage = helpPageLinkName();
    m_helpPagePopup->resize(popupWidth(), popupHeight());
    m_helpPagePopup->open(owner, true);
}

void GameView::helpClosed()
{
    // A shared pop-up can be opened and closed again by another screen, which must not resume this
    // round.
    disconnect(m_helpClose);
    // Only a round that help stopped goes on: during the banner or after the
    // round's end there is nothing to resume.
    if (GameController *controller = roundController(); controller && m_helpPausedTheRound)
        controller->resumeGame();
    m_helpPausedTheRound = false;
}

int GameView::popupWidth() const { return window()->width(); }

int GameView::popupHeight() const { return window()->height(); }

// Returns true the first time a phase name is given and false for every repeat, so a caller can
// guard steps that must run once in this screen's life.
bool GameView::beginPhase(const QString &phase)
{
    if (m_phasesRun.contains(phase))
        return false;
    m_phasesRun.insert(phase);
    return true;
}

bool GameView::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left press on the hint box is consumed; every other event goes on to the base class.
    if (watched == m_grpHint && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Q_EMIT hintRequested();
        return true;
    }
    return ViewWithPresenter::eventFilter(watched, event);
}

void GameView::stateEntered(const QString &state)
{
    const bool banner = state == LEVEL_STATE || state == MIXED_LEVEL_STATE;
    // Entering any state other than the two level states hides the banner at once, without a fade.
    m_grpLevel->setVisible(banner);
    if (QLabel *lives = m_grpLevel->findChild<QLabel *>(QStringLiteral("lblLevelLives")))
        lives->setVisible(state == LEVEL_STATE);
    if (QLabel *goal = m_grpLevel->findChild<QLabel *>(QStringLiteral("lblLevelGoal")))
        goal->setText(state == LEVEL_STATE ? tr("Find every term before the time runs out.")
                                           : tr("Reach the target score."));
    // The mixed states have neither lives nor a clock, so whatever an earlier state left visible
    // is taken away.
    if (state == MIXED_STATE || state == MIXED_LEVEL_STATE) {
        m_grpHearts->hide();
        m_barTimer->hide();
    }
    layoutControls();
}

void GameView::showEvent(QShowEvent *event)
{
    ViewWithPresenter::showEvent(event);
    layoutControls();
}

void GameView::resizeEvent(QResizeEvent *event)
{
    ViewWithPresenter::resizeEvent(event);
    // The board gets its new size before the layout, which asks it for the coins' position and
    // height.
    if (m_board)
        m_board->setGeometry(rect());
    layoutControls();
}

// --- Layout ----------------------------------------------------------------

void GameView::layoutControls()
{
    // Null without a board or with one of another class; the default position and height then
    // stand in, so the layout also works before placeBoard.
    const auto *component = qobject_cast<ZaviruDorIroz3O *>(m_board.data());
    const QRectF coins = ZaviruDorIroz3O::coinsRectFor(size(), component ? component->boardY() : DEFAULT_BOARD_Y,
                                                       component ? component->boardHeight() : DEFAULT_BOARD_HEIGHT);
    // The hexagon's top and bottom rows are a cell narrower on each side than
    // the middle one, and its second row half a cell: the corners above and
    // below them are free.
    const qreal cell = coins.width() / (4 + (1 - 2 * ZaviruDorIroz3O::MAX_COIN_VARIANCE_PERC));
    // The vertical step from one row of coins to the next, which bounds the heights of the
    // display's lines and of the deselect button.
    const qreal pitch = cell * ZaviruDorIroz3O::LANDSCAPE_HEIGHT_TO_WIDTH_RATIO * ZaviruDorIroz3O::COIN_SPACING_MULTIPLIER;
    const qreal f = UiScale::instance().factor();
    const int margin = qRound(MARGIN * f);
    const int gap = qRound(GAP * f);
    // The larger of the free space left of the top row and a fifth of the width: at least 200
    // pixels in a window 1000 wide.
    const int cornerWidth = std::max(int(coins.left() + cell) - gap, int(width() * CORNER_SHARE));
    // Two lines of the display at the window's scale, fewer pixels only where
    // the corner above the second row of coins is lower than that.
    const qreal cornerLine = (coins.top() + pitch - (2 * MARGIN + GAP) * f) / 2 / f;
    // At scale 1, coins starting at 40 with a pitch of 60 leave 100 pixels. Two margins and a gap
    // take 22, and half of the remaining 78 gives a line of 39 instead of 50. The result is in
    // authored pixels, so it is scaled once more below.
    const qreal authoredLine = std::min(cornerLine, HUD_LINE);
    const int line = std::max(qRound(authoredLine * f), MIN_HUD_LINE);

    // Top left: the score and the terms left; the level and the hearts below.
    const int scoreWidth = line * BoardScore::AUTHORED_SIZE.width() / BoardScore::AUTHORED_SIZE.height();
    m_scoreDisplay->setGeometry(margin, margin, scoreWidth, line);
    m_grpStarsLandscape->setGeometry(
        margin + scoreWidth + gap, margin,
        line * StartStripLandscape::AUTHORED_SIZE.width() / StartStripLandscape::AUTHORED_SIZE.height(), line);
    const int secondLine = margin + line + gap;
    const int levelPadding = qRound(LEVEL_PADDING * f);
    m_hudLevel->setGeometry(margin, secondLine, m_hudLevel->sizeHint().width() + 2 * levelPadding, line);
    // The stack draws its authored heart size at the window's scale itself.
    m_grpHearts->setHeartSize(qRound(authoredLine * 4 / 5));
    // The stack begins after the level label, whose width follows its text, so the label has to be
    // placed first. QRect's right is the last column inside it, hence the 1 added. Before any
    // lives are known there is room for one heart.
    m_grpHearts->setGeometry(QRect(QPoint(m_hudLevel->geometry().right() + 1 + gap, secondLine),
                                   m_grpHearts->sizeForCount(std::max(m_mostLives, 1))));

    // Top right: mute, help and lists; the star strip below.
    int x = width() - margin;
    for (QWidget *button : {static_cast<QWidget *>(m_btnLists), static_cast<QWidget *>(m_btnHelp),
                            static_cast<QWidget *>(m_chkMute)}) {
        x -= line;
        button->setGeometry(x, margin, line, line);
        x -= gap;
    }
    const int starsWidth = std::min(cornerWidth - margin, width() - margin - x);
    // The strip is limited by the corner and by the buttons' row, 168 pixels in the example above,
    // but never gets narrower than three lines, 150 there.
    m_grpStars->setGeometry(width() - margin - std::max(starsWidth, 3 * line), secondLine,
                            std::max(starsWidth, 3 * line), line * 3 / 4);

    // Bottom right, beside the last row: the deselect button.
    const int deselect = std::min(line * 5 / 4, int(pitch));
    // Its lower edge is level with the coins' bottom, and its side is at most one pitch, so it
    // does not rise above the last row's step.
    m_deselect->setGeometry(width() - margin - deselect, int(coins.bottom()) - deselect, deselect, deselect);

    // The hint box under the coins, across the screen.
    const int hintTop = int(coins.bottom()) + gap;
    // Takes all the height left below the coins; in a window too low for that the height is 0
    // rather than negative.
    m_grpHint->setGeometry(margin, hintTop, width() - 2 * margin, std::max(height() - margin - hintTop, 0));
    layoutHintBox();

    // The size must follow the current text before the move, which centres the banner by its size.
    m_grpLevel->adjustSize();
    m_grpLevel->move(coins.center().toPoint() - QPoint(m_grpLevel->width() / 2, m_grpLevel->height() / 2));
    // The overlay keeps its authored size where the coins leave room for it.
    const int side = std::min({StageCompleteOverlayMixed::AUTHORED_SIZE.width(), int(coins.width() * 0.9),
                               int(coins.height() * 0.95), height() - 2 * margin});
    // A square, centred on the coins. Coins of 400 by 300 allow at most 285 pixels, the smaller of
    // 360 and 285.
    m_overlayBonus->setGeometry(QRect(coins.center().toPoint() - QPoint(side / 2, side / 2), QSize(side, side)));
    // Only the size is set here; showLuckyPoints centres each label on its tile.
    for (LuckyPointsLabel *label : m_luckyPointsLabels)
        label->resize(int(cell * 0.8), int(cell * 0.4));
}

void GameView::layoutHintBox()
{
    // The children are placed in the hint box's own coordinates, so the rectangle starts at 0, 0
    // wherever the box stands.
    const QRect box(QPoint(0, 0), m_grpHint->size());
    m_fillHint->setGeometry(box);
    const qreal f = UiScale::instance().factor();
    const int pad = qRound(HINT_PADDING * f);
    QRect inner = box.adjusted(pad, pad, -pad, -pad);
    // Asks whether the bar would show if this view did, so the layout is already right while the
    // screen itself is still hidden.
    if (m_barTimer->isVisibleTo(this)) {
        // The bar takes at most a ninth of the inner height, 20 pixels of 180, and at least 1.
        const int bar = std::min(qRound(TimerBar::AUTHORED_SIZE.height() * f), std::max(inner.height() / 9, 1));
        m_barTimer->setGeometry(inner.left(), inner.top(), inner.width(), bar);
        inner.setTop(inner.top() + bar + pad);
    }
    const bool timed = currentState() == TIMED_PLUS_LIVES_STATE;
    const int imageHeight = timed ? inner.height() * 4 / 5 : inner.height();
    const int imageWidth = std::min(qRound(IMAGE_MAX_WIDTH * f), imageHeight * 4 / 3);
    // The picture is at most four thirds as wide as it is high. In the timed state an inner height
    // of 100 gives a picture 80 high and at most 106 wide, centred vertically.
    m_termEntryImageGroup->setGeometry(inner.left(), inner.center().y() - imageHeight / 2, imageWidth, imageHeight);
    // The texts keep this indent whether the picture loads or fails.
    inner.setLeft(inner.left() + qRound(getTotalHintFieldPaddingLeft() * f));
    const int definitionHeight = inner.height() * 3 / 4;
    // A short box takes the smaller of the label's two size tables.
    m_lblHintText->setUseSmallerFonts(definitionHeight < qFloor(SMALLER_HINT_FONTS_BELOW * f));
    m_lblHintText->setDisplayScale(f);
    m_lblHintText->setGeometry(inner.left(), inner.top(), inner.width(), definitionHeight);
    // The masked term gets what the definition leaves, by subtraction, so rounding loses no pixel:
    // a height of 101 splits into 75 and 26.
    m_lblWordHint->setGeometry(inner.left(), inner.top() + definitionHeight, inner.width(),
                               inner.height() - definitionHeight);
}
