#include "views/GameView.h"

#include "views/ScreenLayout.h"
#include "views/board/IGridDisplay.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "assets/vector/VectorArt.h"
#include "views/components/BoardScore.h"
#include "views/components/DeselectButton.h"
#include "views/components/HeartStack.h"
#include "views/components/StageCompleteOverlayMixed.h"
#include "views/components/StarStrip.h"
#include "views/components/StartStripLandscape.h"
#include "views/components/TimerBar.h"
#include "views/transitions/FadeEffect.h"
#include "views/transitions/ScaleEffect.h"
#include "views/transitions/easers/BackEaseIn.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel *hudLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("QLabel { background: #1b3057; border-radius: 8px; padding: 6px 14px;"
                                        " font-size: 17px; font-weight: bold; }"));
    return label;
}

void makeFloating(QWidget *widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setGraphicsEffect(new QGraphicsOpacityEffect(widget));
    widget->hide();
}

QLabel *floatingLabel(QWidget *parent, const QString &objectName, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    makeFloating(label);
    return label;
}

// The removal effects of stars and hearts: a fade and a scale-down with the
// back ease, which swells a picture before it collapses.
constexpr qint64 REMOVAL_MS = 450;

template <class Effect>
Effect *removalEffect(QObject *owner, const QEasingCurve &easing = QEasingCurve::Linear)
{
    auto *effect = new Effect(owner);
    effect->setDuration(REMOVAL_MS);
    effect->setEasing(easing);
    return effect;
}

void setOpacity(QWidget *widget, qreal opacity)
{
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect()))
        effect->setOpacity(opacity);
}

} // namespace

GameView::GameView(QWidget *parent)
    : ViewWithPresenter(parent), m_content(ScreenLayout::build(this, tr("Tallow Rise"))), m_bannerCalls(Clock::ui()), m_uiCalls(Clock::ui())
{
    setDestructionPolicy(DestructionPolicy::Never);
    events().addEventListener(BACK_KEY_PRESSED, [](Event &e) { e.preventDefault(); });
    setCurrentState(LEVEL_STATE);

    auto *hud = new QHBoxLayout;
    hud->setSpacing(10);
    m_levelLabel = hudLabel(this, QStringLiteral("level"));
    m_scoreDisplay = new BoardScore(this);
    m_scoreDisplay->setFixedSize(HUD_HEIGHT * BoardScore::AUTHORED_SIZE.width() / BoardScore::AUTHORED_SIZE.height(),
                                 HUD_HEIGHT);
    m_grpStarsLandscape = new StartStripLandscape(this);
    m_grpStarsLandscape->setFixedSize(
        HUD_HEIGHT * StartStripLandscape::AUTHORED_SIZE.width() / StartStripLandscape::AUTHORED_SIZE.height(), HUD_HEIGHT);
    m_grpHearts = new HeartStack(this);
    m_grpHearts->setHeartSize(HEART_SIZE);
    m_grpHearts->hide();
    m_grpStars = new StarStrip(this);
    m_grpStars->setFixedHeight(HUD_HEIGHT * 3 / 4);
    m_grpStars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hud->addWidget(m_levelLabel);
    hud->addWidget(m_scoreDisplay);
    hud->addWidget(m_grpStarsLandscape);
    hud->addWidget(m_grpHearts);
    hud->addWidget(m_grpStars, 1);

    const QString buttonStyle = QStringLiteral(
        "QPushButton { background: #2c4a80; color: #f2e6c8; border: 1px solid #4d6fae; border-radius: 8px;"
        " padding: 8px 18px; font-size: 15px; font-weight: bold; }"
        "QPushButton:disabled { color: #7d8aa3; background: #203a63; }"
        "QPushButton:pressed { background: #3d63a8; }");
    m_deselect = new DeselectButton(tr("Deselect"), this);
    m_deselect->setObjectName(QStringLiteral("deselect"));
    m_deselect->setToolTip(tr("Click: take back the last tile. Double click: take back every tile."));
    m_deselect->setStyleSheet(buttonStyle);
    m_mute = new QCheckBox(tr("Mute"), this);
    m_mute->setObjectName(QStringLiteral("mute"));
    m_mute->setStyleSheet(QStringLiteral("QCheckBox { color: #f2e6c8; font-size: 15px; }"));
    m_lists = new QPushButton(tr("Lists"), this);
    m_lists->setObjectName(QStringLiteral("lists"));
    m_lists->setStyleSheet(buttonStyle);
    hud->addWidget(m_deselect);
    hud->addWidget(m_mute);
    hud->addWidget(m_lists);
    m_content->addLayout(hud);

    auto *hintBox = m_grpHint = new QWidget(this);
    hintBox->setObjectName(QStringLiteral("hintBox"));
    hintBox->setAttribute(Qt::WA_StyledBackground);
    hintBox->setStyleSheet(QStringLiteral("#hintBox { background: #16284a; border: 1px solid #2f4d82;"
                                          " border-radius: 10px; }"));
    auto *hintLayout = new QVBoxLayout(hintBox);
    hintLayout->setContentsMargins(16, 10, 16, 10);
    m_hintText = new QLabel(hintBox);
    m_hintText->setObjectName(QStringLiteral("hintText"));
    m_hintText->setWordWrap(true);
    m_hintText->setStyleSheet(QStringLiteral("QLabel { font-size: 19px; color: #f2e6c8; }"));
    m_wordHint = new QLabel(hintBox);
    m_wordHint->setObjectName(QStringLiteral("wordHint"));
    m_wordHint->setStyleSheet(QStringLiteral("QLabel { font-size: 24px; font-weight: bold; color: #9fd3ff;"
                                             " letter-spacing: 3px; }"));
    m_barTimer = new TimerBar(hintBox);
    m_barTimer->hide();
    hintLayout->addWidget(m_barTimer);
    hintLayout->addWidget(m_hintText);
    hintLayout->addWidget(m_wordHint);
    m_content->addWidget(hintBox);
    buildStarsAndHearts();

    m_banner = floatingLabel(this, QStringLiteral("banner"),
                             QStringLiteral("QLabel { background: rgba(16, 32, 63, 220); color: #ffd45e;"
                                            " border: 2px solid #ffd45e; border-radius: 14px; padding: 18px 48px;"
                                            " font-size: 40px; font-weight: bold; }"));
    m_overlayBonus = new StageCompleteOverlayMixed(this);
    makeFloating(m_overlayBonus);

    connect(m_deselect, &QPushButton::clicked, this,
            [this] { sendOnBoard(IGridDisplay::DESELECT_ACTIVE_TILE_REQUEST); });
    connect(m_deselect, &DeselectButton::doubleClicked, this,
            [this] { sendOnBoard(IGridDisplay::DESELECT_ALL_TILES_REQUEST); });

    setLevel(1);
    setScore(0);
}

GameView::~GameView()
{
    m_boardCalls.reset();
    // The board component belongs to the application for the whole process.
    // A later round's screen may have taken the component over already.
    if (m_board && m_board->parentWidget() == this) {
        m_board->hide();
        m_board->setParent(nullptr);
    }
}

void GameView::placeBoard(QWidget *board)
{
    if (m_board == board)
        return;
    m_board = board;
    if (board) {
        auto *component = qobject_cast<ZaviruDorIroz3O *>(board);
        // The heads-up display sits above the component rather than over it,
        // so the coins may use the component's whole height.
        if (component) {
            component->setBoardY(0);
            component->setBoardHeight(1);
        }
        m_content->addWidget(board, 1);
        board->show();
        m_banner->raise();
        m_overlayBonus->raise();
    }
}

CallGroup &GameView::boardCalls()
{
    auto *display = dynamic_cast<IGridDisplay *>(m_board.data());
    return m_boardCalls.on(display ? display->particlesClock() : Clock::ui());
}

void GameView::sendOnBoard(const QString &type)
{
    if (auto *display = dynamic_cast<IGridDisplay *>(m_board.data()))
        display->dispatchEvent(Event(type));
}

void GameView::setHint(const QString &definition, bool visible)
{
    m_hintText->setText(definition);
    // The line keeps its height, so the board does not jump when a cue hides it.
    m_hintText->setStyleSheet(visible ? QStringLiteral("QLabel { font-size: 19px; color: #f2e6c8; }")
                                      : QStringLiteral("QLabel { font-size: 19px; color: transparent; }"));
    m_hintShown = visible;
}

void GameView::setWordHint(const QString &maskedTerm) { m_wordHint->setText(maskedTerm); }

void GameView::buildStarsAndHearts()
{
    m_starsFadeOutEffect = removalEffect<FadeEffect>(this);
    m_starsScaleDownEffect = removalEffect<ScaleEffect>(this, BackEaseIn::curve());
    m_heartsFadeOutEffect = removalEffect<FadeEffect>(this);
    m_heartsScaleDownEffect = removalEffect<ScaleEffect>(this, BackEaseIn::curve());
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
    m_grpStars->setStarClz(VectorArt::star());
}

void GameView::setScore(int score) { m_scoreDisplay->setScore(score); }

int GameView::score() const { return m_scoreDisplay->score(); }

void GameView::setTargetScore(int target)
{
    m_scoreDisplay->setIsMixedMode(target >= 0);
    if (target >= 0)
        m_scoreDisplay->setTargetScore(target);
}

void GameView::setLevel(int level) { m_levelLabel->setText(tr("Level %1").arg(level)); }

void GameView::setLives(int lives)
{
    m_grpHearts->setVisible(lives >= 0);
    if (lives < 0)
        return;
    // The hearts are made the first time a round has lives.
    m_grpHearts->setHeartClz(VectorArt::heart());
    m_grpHearts->setCount(lives);
    // The stack never shrinks, so a leaving heart is not cut off as it goes.
    m_mostLives = std::max(m_mostLives, lives);
    m_grpHearts->setFixedSize(m_grpHearts->sizeForCount(m_mostLives));
}

void GameView::setTimeLeft(double seconds, int roundSeconds)
{
    m_barTimer->setVisible(seconds >= 0);
    m_barTimer->setProgress(roundSeconds > 0 ? std::max(seconds, 0.0) * 100 / roundSeconds : 0);
    m_barTimer->setWarning(roundSeconds > 0 && seconds < TIME_WARNING_SECONDS);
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
    m_grpStarsLandscape->setCount(m_grpStars->count());
}

void GameView::setBannerText(const QString &text)
{
    m_bannerCalls.cancelAll();
    m_banner->setText(text);
    m_banner->adjustSize();
    setOpacity(m_banner, 1);
    m_banner->show();
    m_banner->raise();
    placeFloating();
}

void GameView::fadeOutBanner(std::function<void()> done)
{
    m_bannerCalls.cancelAll();
    m_bannerCalls.tween(
        BANNER_FADE_MS, [this](qreal p) { setOpacity(m_banner, 1 - p); },
        [this, done = std::move(done)] {
            m_banner->hide();
            if (done)
                done();
        });
}

void GameView::showOverlay()
{
    m_overlayBonus->show();
    m_overlayBonus->raise();
    placeFloating();
}

void GameView::setOverlayOpacity(qreal opacity) { setOpacity(m_overlayBonus, opacity); }

void GameView::hideOverlay() { m_overlayBonus->hide(); }

bool GameView::beginPhase(const QString &phase)
{
    if (m_phasesRun.contains(phase))
        return false;
    m_phasesRun.insert(phase);
    return true;
}

void GameView::setDeselectEnabled(bool enabled) { m_deselect->setEnabled(enabled); }

void GameView::resizeEvent(QResizeEvent *event)
{
    ViewWithPresenter::resizeEvent(event);
    placeFloating();
}

void GameView::placeFloating()
{
    const QRect area = m_board ? m_board->geometry() : rect();
    m_banner->adjustSize();
    m_banner->move(area.center() - QPoint(m_banner->width() / 2, m_banner->height() / 2));
    // The overlay keeps its authored size where the board leaves room for it.
    const int side = std::min({StageCompleteOverlayMixed::AUTHORED_SIZE.width(), area.width() * 9 / 10,
                               area.height() * 9 / 10});
    m_overlayBonus->setGeometry(QRect(area.center() - QPoint(side / 2, side / 2), QSize(side, side)));
}
