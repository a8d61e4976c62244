#include "views/GameView.h"

#include "platform/EventDispatcher.h"
#include "views/board/IGridDisplay.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/DeselectButton.h"
#include "views/ScreenLayout.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QLabel *hudLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("QLabel { background: #1b3057; border-radius: 8px; padding: 6px 14px;"
                                        " font-size: 17px; font-weight: bold; }"));
    return label;
}

QLabel *floatingLabel(QWidget *parent, const QString &objectName, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGraphicsEffect(new QGraphicsOpacityEffect(label));
    label->hide();
    return label;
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
    m_scoreLabel = hudLabel(this, QStringLiteral("score"));
    m_scoreLabel->setStyleSheet(m_scoreLabel->styleSheet() + QStringLiteral("QLabel { color: #ffd45e; }"));
    m_livesLabel = hudLabel(this, QStringLiteral("lives"));
    m_livesLabel->setStyleSheet(m_livesLabel->styleSheet() + QStringLiteral("QLabel { color: #ff7a7a; }"));
    m_timeLabel = hudLabel(this, QStringLiteral("time"));
    m_livesLabel->hide();
    m_timeLabel->hide();
    hud->addWidget(m_levelLabel);
    hud->addWidget(m_scoreLabel);
    hud->addWidget(m_livesLabel);
    hud->addWidget(m_timeLabel);
    hud->addStretch(1);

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

    auto *hintBox = new QWidget(this);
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
    hintLayout->addWidget(m_hintText);
    hintLayout->addWidget(m_wordHint);
    m_content->addWidget(hintBox);

    m_banner = floatingLabel(this, QStringLiteral("banner"),
                             QStringLiteral("QLabel { background: rgba(16, 32, 63, 220); color: #ffd45e;"
                                            " border: 2px solid #ffd45e; border-radius: 14px; padding: 18px 48px;"
                                            " font-size: 40px; font-weight: bold; }"));
    m_overlay = floatingLabel(this, QStringLiteral("overlay"),
                              QStringLiteral("QLabel { background: rgba(16, 32, 63, 230); color: #f2e6c8;"
                                             " border: 2px solid #9fd3ff; border-radius: 14px; padding: 22px 56px;"
                                             " font-size: 24px; font-weight: bold; }"));

    connect(m_deselect, &QPushButton::clicked, this,
            EventDispatcher::guardedSlot("deselect",
                                         [this] { sendOnBoard(IGridDisplay::DESELECT_ACTIVE_TILE_REQUEST); }));
    connect(m_deselect, &DeselectButton::doubleClicked, this,
            EventDispatcher::guardedSlot("deselectAll",
                                         [this] { sendOnBoard(IGridDisplay::DESELECT_ALL_TILES_REQUEST); }));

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
        m_overlay->raise();
    }
}

CallGroup &GameView::boardCalls()
{
    auto *display = dynamic_cast<IGridDisplay *>(m_board.data());
    Clock &clock = display ? display->particlesClock() : Clock::ui();
    if (!m_boardCalls || &m_boardCalls->clock() != &clock)
        m_boardCalls = std::make_unique<CallGroup>(clock);
    return *m_boardCalls;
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

void GameView::setScore(int score)
{
    m_score = score;
    refreshScore();
}

void GameView::setTargetScore(int target)
{
    m_targetScore = target;
    refreshScore();
}

void GameView::refreshScore()
{
    m_scoreLabel->setText(m_targetScore >= 0 ? tr("Score %1 / %2").arg(m_score).arg(m_targetScore)
                                             : tr("Score %1").arg(m_score));
}

void GameView::setLevel(int level) { m_levelLabel->setText(tr("Level %1").arg(level)); }

void GameView::setLives(int lives)
{
    m_livesLabel->setVisible(lives >= 0);
    const int shown = std::max(lives, 0);
    m_livesLabel->setText(QString(shown, QChar(0x2665)) + QLatin1Char(' ') +
                          (shown == 1 ? tr("1 life") : tr("%1 lives").arg(shown)));
}

void GameView::setTimeLeft(double seconds, int roundSeconds)
{
    m_timeLabel->setVisible(seconds >= 0);
    const int whole = int(std::ceil(std::max(seconds, 0.0)));
    m_timeLabel->setText(tr("Time %1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0')));
    const bool low = roundSeconds > 0 && seconds < 5.3;
    m_timeLabel->setStyleSheet(m_levelLabel->styleSheet() +
                               (low ? QStringLiteral("QLabel { color: #ff7a7a; }") : QString()));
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

void GameView::showOverlay(const QString &text)
{
    m_overlay->setText(text);
    m_overlay->adjustSize();
    m_overlay->show();
    m_overlay->raise();
    placeFloating();
}

void GameView::setOverlayOpacity(qreal opacity) { setOpacity(m_overlay, opacity); }

void GameView::hideOverlay() { m_overlay->hide(); }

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
    for (QLabel *label : {m_banner, m_overlay}) {
        label->adjustSize();
        label->move(area.center() - QPoint(label->width() / 2, label->height() / 2));
    }
}
