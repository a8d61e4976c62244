/*
 * Draws a hexagonal board of 19 coin stacks, turns pointer input into cell events and runs the
 * flash, fade and particle effects. The first show leads to initScenes() and updateDisplayList(),
 * which creates the stacks and sends INIT_COMPLETE; a model from setData() fills them at that
 * point, or at once if they exist. Filling the grid activates the view, which releases the 2D
 * clock and the frame timer. After that, changed stacks ask for a frame, and onEnterFrame() draws
 * the scene, validates those stacks for the next frame and advances the particles.
 */
#include "views/board/ZaviruDorIroz3O.h"

#include "events/GridCellEvent.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "platform/AppSettings.h"
#include "platform/scene/BoardGLSurface.h"
#include "services/SoundManager.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/board/Coin.h"
#include "views/board/CoinFader.h"
#include "views/board/CoinFlasher.h"
#include "views/board/CoinLetterCache.h"
#include "views/board/CoinPool.h"
#include "views/board/CoinStack.h"
#include "views/board/ParticlesLayerSprite.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <algorithm>
#include <limits>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcBoard, "tallow.views.board")

namespace {
// The valid cells in creation order: rows top to bottom, columns left to right.
constexpr std::array<std::array<int, 2>, 19> kCells{{
    {2, 0}, {4, 0}, {6, 0},
    {1, 1}, {3, 1}, {5, 1}, {7, 1},
    {0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2},
    {1, 3}, {3, 3}, {5, 3}, {7, 3},
    {2, 4}, {4, 4}, {6, 4},
}};
// The shortest wait frameIntervalFor() gives, which caps drawing near 60 frames a second.
constexpr int kFrameIntervalMs = 16;
} // namespace

ZaviruDorIroz3O::ZaviruDorIroz3O(QWidget *parent) : QWidget(parent)
{
    // The pool outlives the stacks, which hand their coins back when they go.
    CoinPool::instance();
    // Lets the class-wide background setter reach the board in use; a board made later takes this
    // place over.
    s_live = this;
    setAttribute(Qt::WA_AcceptTouchEvents);
    const SurfaceChoice surface = chooseSurface();
    m_gpu = surface.gpu;
    qCInfo(lcBoard).noquote() << (m_gpu ? "board draws on the GPU surface:"
                                        : "board draws with QPainter on a raster surface:")
                              << surface.reason;
    // On the raster path paintEvent() fills the whole rectangle itself, so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_gpu);
    // Stays paused until setIsGameViewActive(true), so no effect time passes before a round is
    // shown.
    m_particles.clock().setPaused(true);
    m_frameTimer.setObjectName(QStringLiteral("frameTimer"));
    connect(&m_frameTimer, &QTimer::timeout, this, &ZaviruDorIroz3O::onFrameTick);
    // New work on the 2D clock may be due before the timer's next tick, or may come while the
    // timer is stopped.
    connect(&m_particles.clock(), &Clock::scheduled, this, &ZaviruDorIroz3O::scheduleFrames);
}

ZaviruDorIroz3O::~ZaviruDorIroz3O()
{
    // A newer board may have taken the place already and must keep it.
    if (s_live == this)
        s_live = nullptr;
    m_cellPopped.reset();
    // Running bursts go back to their pools first; the purge then drops the pending calls, whose
    // lambdas hold pointers to this board and its coins.
    if (auto *root = particlesRoot())
        root->recallAll();
    m_particles.clock().purge();
}

bool ZaviruDorIroz3O::useGpuSurface() { return chooseSurface().gpu; }

// Decides in order: a platform without a display means raster whatever the setting says, then the
// setting counts, then the GL renderer. A setting other than "gpu" or "raster" is treated as none.
// The reason text goes to the log.
ZaviruDorIroz3O::SurfaceChoice ZaviruDorIroz3O::chooseSurface()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal")
        return {false, QStringLiteral("the platform has no display")};
    const QString setting = AppSettings::value(QStringLiteral("board/surface"), QString()).toString();
    if (setting == u"gpu" || setting == u"raster")
        return {setting == u"gpu", QStringLiteral("as the board/surface setting asks")};
    const QString renderer = BoardGLSurface::rendererName();
    if (renderer.isEmpty())
        return {false, QStringLiteral("no GL context")};
    const bool software = BoardGLSurface::isSoftwareRenderer(renderer);
    return {!software, QStringLiteral("GL renderer \"%1\"%2").arg(renderer, software ? " is a software one" : "")};
}

ParticlesLayerSprite *ZaviruDorIroz3O::particlesRoot() const
{
    // The cast relies on createParticlesLayer() installing a ParticlesLayerSprite. Callers test
    // for null, because effects can be asked for before that has run.
    return static_cast<ParticlesLayerSprite *>(m_particles.root());
}

// --- GPU set-up ------------------------------------------------------------

void ZaviruDorIroz3O::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_proxiesRequested)
        initProxies();
    scheduleFrames();
}

void ZaviruDorIroz3O::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    scheduleFrames();
}

void ZaviruDorIroz3O::initProxies()
{
    // Set at the start, so a second show makes no second surface. Without a GPU surface the scenes
    // are built at once; with one they wait for its contextCreated signal.
    m_proxiesRequested = true;
    if (!m_gpu) {
        onContextCreated();
        return;
    }
    m_surface = new BoardGLSurface(this);
    m_surface->setGeometry(rect());
    m_surface->setFrameHandler([this](QPainter &painter) { onEnterFrame(painter, takeFrameElapsed()); });
    connect(m_surface, &BoardGLSurface::contextCreated, this, &ZaviruDorIroz3O::onContextCreated);
    // Kept below the board's other child widgets, so those stay visible over the drawn scene.
    m_surface->lower();
    m_surface->show();
}

void ZaviruDorIroz3O::onContextCreated()
{
    initScenes();
    updateDisplayList();
}

void ZaviruDorIroz3O::initScenes()
{
    // A context created again finds the view in place: the background material is set anew, and
    // the stacks and particles are kept.
    if (m_viewCreated) {
        if (m_backgroundQuad)
            m_backgroundQuad->setMaterial(s_backgroundMaterial);
        return;
    }
    createView();
    createParticlesLayer();
    createScene();
}

void ZaviruDorIroz3O::createView()
{
    m_viewCreated = true;
    m_scene.setViewSize(size());
}

void ZaviruDorIroz3O::createParticlesLayer()
{
    m_particles.setRoot(std::make_unique<ParticlesLayerSprite>(m_particles));
}

void ZaviruDorIroz3O::createScene()
{
    createBackground();
    // Tells the next initializeGrid() to create the stacks rather than move them.
    m_coinStacksSetup = true;
}

void ZaviruDorIroz3O::createBackground()
{
    m_backgroundQuad = std::make_unique<SceneQuad>(width(), height(), s_backgroundMaterial);
    m_backgroundQuad->setPosition(width() / 2.0, height() / 2.0, BACKGROUND_Z);
    m_scene.root().addChild(m_backgroundQuad.get());
}

void ZaviruDorIroz3O::setSharedBackgroundMaterial(SceneMaterialPtr material)
{
    if (material == s_backgroundMaterial)
        return;
    s_backgroundMaterial = std::move(material);
    // Without a live board the material is just stored, and createBackground() picks it up later.
    if (s_live && s_live->m_backgroundQuad) {
        s_live->m_backgroundQuad->setMaterial(s_backgroundMaterial);
        s_live->requestFrame();
    }
}

void ZaviruDorIroz3O::setBackgroundMaterial(SceneMaterialPtr material)
{
    setSharedBackgroundMaterial(std::move(material));
}

// --- Layout ----------------------------------------------------------------

void ZaviruDorIroz3O::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_surface)
        m_surface->setGeometry(rect());
    updateDisplayList();
    requestFrame();
}

void ZaviruDorIroz3O::invalidateDisplayList()
{
    // Queued, so the layout runs from the event loop and not inside the caller.
    QMetaObject::invokeMethod(this, &ZaviruDorIroz3O::updateDisplayList, Qt::QueuedConnection);
}

void ZaviruDorIroz3O::updateDisplayList()
{
    // A repeated call for the same size does nothing. Before the view exists a resize is dropped
    // here, since onContextCreated() lays out with the size current by then.
    if (!m_viewCreated || size() == m_recordedSize)
        return;
    m_recordedSize = size();
    const qreal w = width(), h = height();
    m_scene.setViewSize(size());
    if (m_backgroundQuad) {
        m_backgroundQuad->setSize(w, h);
        m_backgroundQuad->setPosition(w / 2, h / 2, BACKGROUND_Z);
    }
    m_boardRect = QRectF(0, h * m_boardY, w, h * m_boardHeight);
    m_stacksPending = true;
    initializeGrid();
}

void ZaviruDorIroz3O::initializeGrid()
{
    if (!m_stacksPending)
        return;
    m_stacksPending = false;
    if (m_coinStacksSetup)
        setupCoinStacks();
    else
        layoutCoinStacks(false);
}

void ZaviruDorIroz3O::setupCoinStacks()
{
    layoutCoinStacks(true);
    m_coinStacksSetup = false;
    // Set before the event goes out, so a listener that calls setData() finds the layout complete.
    // A model given before the stacks existed has been waiting and is filled in below.
    m_initCompleted = true;
    dispatchEvent(Event(INIT_COMPLETE));
    if (m_data)
        populateGrid();
}

qreal ZaviruDorIroz3O::cellWidthFor(const QRectF &boardRect, qreal viewHeight)
{
    // The divisor leaves a margin at the sides: at 1.04 a board 520 wide gives cells of 520 / 5 /
    // 1.04 = 100, so five of them take 500.
    const qreal k = DeviceMetricsHelper::isAndroid() || DeviceMetricsHelper::isIPhone5() ? 1.26 : 1.04;
    // The rows span four pitches and one coin height around the board's
    // middle. Where the width would make them taller than the view has room
    // for there, the height sets the cell width, so no row is cut off.
    const qreal middle = boardRect.center().y();
    // A pixel is kept at each edge for the stacks' whole-pixel positions.
    const qreal room = 2 * std::max<qreal>(0, std::min<qreal>(middle, viewHeight - middle) - 1);
    // The height of all rows for a cell width of 1. With the middle at 300 in a view 800 high the
    // room is 2 * (300 - 1) = 598, and dividing that by this height gives the widest cell that
    // fits.
    const qreal rowsPerCell = LANDSCAPE_HEIGHT_TO_WIDTH_RATIO *
                              ((ROWS - 1) * COIN_SPACING_MULTIPLIER + (1 - 2 * MAX_COIN_VARIANCE_PERC));
    return std::min(boardRect.width() / 5 / k, room / rowsPerCell);
}

// Works out the rectangle around all coins without needing a board. It repeats the arithmetic of
// layoutCoinStacks(), where the outermost stacks lie two cells and two pitches from the middle, so
// the two must change together.
QRectF ZaviruDorIroz3O::coinsRectFor(const QSizeF &view, qreal boardY, qreal boardHeight)
{
    const QRectF board(0, view.height() * boardY, view.width(), view.height() * boardHeight);
    const qreal c = cellWidthFor(board, view.height());
    const qreal size = c * (1 - 2 * MAX_COIN_VARIANCE_PERC);
    const qreal pitch = c * LANDSCAPE_HEIGHT_TO_WIDTH_RATIO * COIN_SPACING_MULTIPLIER;
    const qreal coinHeight = size * LANDSCAPE_HEIGHT_TO_WIDTH_RATIO;
    return QRectF(board.width() / 2 - 2 * c - size / 2, board.center().y() - 2 * pitch - coinHeight / 2,
                  4 * c + size, 4 * pitch + coinHeight);
}

void ZaviruDorIroz3O::layoutCoinStacks(bool create)
{
    const qreal bw = m_boardRect.width(), bt = m_boardRect.top(), bh = m_boardRect.height();
    const qreal c = cellWidthFor(m_boardRect, m_recordedSize.height());
    const qreal pitch = c * LANDSCAPE_HEIGHT_TO_WIDTH_RATIO * COIN_SPACING_MULTIPLIER;
    m_globalCoinSize = c * (1 - 2 * MAX_COIN_VARIANCE_PERC);
    for (size_t i = 0; i < kCells.size(); ++i) {
        const int column = kCells[i][0], row = kCells[i][1];
        // Columns count in half cells, so neighbours in a row are two columns apart and odd rows
        // fall between even ones. With a width of 520 and c = 100, columns 0, 2 and 8 lie at 60,
        // 160 and 460, and column 1 of the next row at 110. Row 2 is the middle row.
        const qreal x = bw / 2 + (column - 4) * c / 2;
        const qreal y = bt + bh / 2 + (row - 2) * pitch;
        if (create) {
            auto stack = std::make_unique<CoinStack>(int(m_globalCoinSize), column, row, int(x), int(y));
            stack->setInvalidatedHandler([this] { requestFrame(); });
            // Gives the stacks distinct depths from 0 down to -1.8. Coins in a stack also pile up
            // towards smaller z, so a later stack lies in front of an earlier one.
            stack->setZ(-0.1 * qreal(i));
            m_scene.root().addChild(stack.get());
            stack->validateNow();
            // The grid holds plain pointers for lookup by cell; m_coinstacks owns the stacks.
            m_coinStackGrid[size_t(row)][size_t(column)] = stack.get();
            m_coinstacks.push_back(std::move(stack));
        } else {
            CoinStack *stack = m_coinStackGrid[size_t(row)][size_t(column)];
            // A new size moves the existing stacks, which keep their coins, texts and selection.
            stack->place(int(m_globalCoinSize), int(x), int(y));
            stack->validateNow();
        }
    }
}

// Checks the bounds, so a caller may pass any cell, for example one from a path, and test the
// result for null.
CoinStack *ZaviruDorIroz3O::getCoinstackAt(int column, int row) const
{
    if (row < 0 || row >= ROWS || column < 0 || column >= COLUMNS)
        return nullptr;
    return m_coinStackGrid[size_t(row)][size_t(column)];
}

QPointF ZaviruDorIroz3O::getCoinstackPositionAt(const QPoint &cell) const
{
    const CoinStack *stack = getCoinstackAt(cell.x(), cell.y());
    // A cell without a stack gives (0, 0), which a caller can't tell from a real position.
    return stack ? QPointF(stack->position()) : QPointF();
}

// Finds the stack under a point in two steps. The first stack in creation order whose rectangle
// holds the point is chosen, then the point must also lie in one of three circles that approximate
// the flat coin. If it lies in none, as near a corner of the rectangle, the answer is null and no
// other stack is tried.
CoinStack *ZaviruDorIroz3O::findCoinStackAt(qreal x, qreal y) const
{
    const int px = int(x), py = int(y);
    for (const auto &stack : m_coinstacks) {
        if (!stack->hitRectContains(px, py))
            continue;
        const qreal half = stack->coinHeight() / 2;
        const qreal dx = px - stack->stackX(), dy = py - stack->stackY();
        if (dx * dx + dy * dy <= half * half)
            return stack.get();
        // The side circles are centred half a coin height left and right of the middle: for a coin
        // 60 high, at -30 and +30. Squared distances are compared, which avoids a square root.
        const qreal r = half / LANDSCAPE_COIN_HIT_AREA_ADDITIONAL_CIRCLE_RADIUS_REDUCE_PERC;
        const qreal left = dx + half, right = dx - half;
        if (left * left + dy * dy <= r * r || right * right + dy * dy <= r * r)
            return stack.get();
        return nullptr;
    }
    return nullptr;
}

// --- Model binding ---------------------------------------------------------

void ZaviruDorIroz3O::setData(DevedaHexGridStack *model)
{
    if (model == m_data)
        return;
    // The old model's listener goes first, so its pops no longer reach the stacks. The purge comes
    // before the null test, so a null model also ends running effects, though the coins stay as
    // they are.
    m_cellPopped.reset();
    m_data = model;
    purgeRound();
    if (!model)
        return;
    m_cellPopped = ScopedListener(*model, AbstractDevedaGridStack::CELL_POPPED,
                                  EventDispatcher::typed<GridCellEvent>(AbstractDevedaGridStack::CELL_POPPED,
                                                                        [this](GridCellEvent &event) {
                                                                            handleCellPopped(event.cell());
                                                                        }));
    // Before the first layout there are no stacks to fill; setupCoinStacks() does it then.
    if (m_initCompleted)
        populateGrid();
}

void ZaviruDorIroz3O::purgeRound()
{
    // Nothing of the last round may act on the next one.
    if (auto *root = particlesRoot())
        root->recallAll();
    // Comes after recallAll(): a purged fade would never reach its finish step and its burst would
    // not return to the pool. The purge also drops a waiting removeDistractingTiles() callback,
    // which is then not called.
    m_particles.clock().purge();
    // Emptying the slots ends these effects without their completion events.
    m_flasher.reset();
    m_pathFader.reset();
    m_bonusTilesFader.reset();
    m_unusedBonusTilesFader.reset();
}

void ZaviruDorIroz3O::populateGrid()
{
    auto &letters = CoinLetterCache::instance();
    letters.setUseNewCache(true);
    // Hands the old coins back before new ones are taken, so the pool can reuse them. It also
    // makes setLetters() rebuild a stack whose texts happen to be the same as last round.
    removeAllCoins();
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            CoinStack *stack = getCoinstackAt(column, row);
            if (!stack || !m_data->coordStatus(column, row))
                continue;
            stack->setLetters(m_data->getLetters(column, row));
            stack->validateNow();
        }
    }
    if (letters.useNewCache())
        letters.clearCache();
    // Comes last, so the first frame of the active view already has the new coins.
    setIsGameViewActive(true);
}

void ZaviruDorIroz3O::removeAllCoins()
{
    for (const auto &stack : m_coinstacks)
        stack->removeAllCoins();
}

// Follows the model: when it pops a cell, the matching stack loses its top coin. A cell outside
// the layout means model and view disagree, hence the exception.
void ZaviruDorIroz3O::handleCellPopped(const QPoint &cell)
{
    CoinStack *stack = getCoinstackAt(cell.x(), cell.y());
    if (!stack)
        throw std::logic_error("can't find coin stack in cell popped event!");
    stack->popTopCoin();
}

// --- Frames ----------------------------------------------------------------

void ZaviruDorIroz3O::setIsGameViewActive(bool active)
{
    m_isGameViewActive = active;
    m_particles.clock().setPaused(!active);
    // The time spent inactive does not count as one long frame.
    if (active)
        m_frameClock.restart();
    // On activation this brings the first frame. On deactivation nextFrameIn() answers -1, so the
    // timer stops here or at its next tick.
    requestFrame();
}

// With the timer off, takeFrameElapsed() gives 0 and the holder passes the time itself through
// renderFrame().
void ZaviruDorIroz3O::setFrameTimerEnabled(bool enabled)
{
    m_frameTimerEnabled = enabled;
    scheduleFrames();
}

// Something on the board changed: it shows at the next frame.
void ZaviruDorIroz3O::requestFrame()
{
    // Each stack that changes asks; a frame already asked for is on its way.
    if (m_frameWanted && m_frameTimer.isActive())
        return;
    // Stays set until a tick takes it, so a change made while the board is hidden is drawn once
    // showEvent() schedules frames again.
    m_frameWanted = true;
    scheduleFrames();
}

// How long the board may wait for its next frame: 0 while something on it
// changes, the time to the 2D clock's next call while calls only wait there,
// -1 when nothing will change without being asked or no frame is to be drawn.
qint64 ZaviruDorIroz3O::nextFrameIn() const
{
    if (!m_isGameViewActive || !m_frameTimerEnabled || !isVisible())
        return -1;
    if (m_frameWanted || m_particles.isMoving())
        return 0;
    return m_particles.clock().nextWorkIn();
}

// The timer's next interval for a wait counted from the last frame.
int ZaviruDorIroz3O::frameIntervalFor(qint64 wait) const
{
    // With a wait of 100 ms and 30 ms gone since the last frame this gives 70; a wait of 0 gives
    // the 16 ms minimum. The upper bound keeps a long wait within int.
    return int(std::clamp<qint64>(wait - m_frameClock.elapsed(), kFrameIntervalMs, std::numeric_limits<int>::max()));
}

void ZaviruDorIroz3O::scheduleFrames()
{
    const qint64 wait = nextFrameIn();
    if (wait < 0) {
        m_frameTimer.stop();
    } else if (!m_frameTimer.isActive()) {
        // The board stood still until now: that time is no frame of the 2D clock.
        m_frameClock.restart();
        m_frameTimer.start(frameIntervalFor(wait));
    } else if (m_frameTimer.remainingTime() > frameIntervalFor(wait)) {
        // Pulls the tick forward: with 400 ms left and 50 needed, the timer restarts at 50. A
        // longer wait is left alone here, as onFrameTick() sets the interval again after each
        // tick.
        m_frameTimer.start(frameIntervalFor(wait));
    }
}

void ZaviruDorIroz3O::onFrameTick()
{
    if (nextFrameIn() == 0) {
        // Cleared before the repaint is asked for, so a change made while that frame is drawn
        // counts as a new request.
        m_frameWanted = false;
        // The frame hook advances the 2D clock.
        if (m_surface)
            m_surface->update();
        else
            update();
    } else {
        // Only calls wait on the 2D clock: they fall due without a frame drawn.
        m_particles.nextFrame(takeFrameElapsed());
    }
    // Asked again, because the calls just run may have added work or used up the last of it. The
    // timer repeats by itself, so it is restarted only for a different interval.
    const qint64 wait = nextFrameIn();
    if (wait < 0)
        m_frameTimer.stop();
    else if (m_frameTimer.interval() != frameIntervalFor(wait))
        m_frameTimer.start(frameIntervalFor(wait));
}

// The 2D clock's step at this frame: the time since the last one, or none
// where the holder of the board drives its frames.
qint64 ZaviruDorIroz3O::takeFrameElapsed()
{
    if (!m_frameTimerEnabled || !m_frameClock.isValid())
        return 0;
    // Reads and restarts in one step, so no time is counted twice, even when a repaint comes from
    // the window system and not from the timer.
    return m_frameClock.restart();
}

void ZaviruDorIroz3O::drawScene(QPainter &painter)
{
    // The scene is kept as a frame repainted only where quads changed; on the
    // GPU surface that frame is one texture, uploaded again only after a change.
    const QImage &frame = m_frame.render(m_scene, painter.device()->devicePixelRatioF());
    painter.save();
    // Replaces the target's pixels instead of blending with them, as the frame covers the whole
    // view. The restore below brings normal blending back for the particles painted afterwards.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), frame);
    painter.restore();
}

void ZaviruDorIroz3O::onEnterFrame(QPainter &painter, qint64 elapsedMs)
{
    if (!m_isGameViewActive) {
        drawWaitingBackground(painter);
        return;
    }
    drawScene(painter);
    bool validated = false;
    // Validation also makes a stack able to ask again: its handler is called on the change from
    // valid to invalid, so a stack left invalid would stay silent.
    for (const auto &stack : m_coinstacks) {
        if (stack->invalid()) {
            stack->validateNow();
            validated = true;
        }
    }
    // What was validated shows in the next frame.
    if (validated)
        requestFrame();
    // Painted after the scene, so bursts appear over the coins.
    m_particles.nextFrame(elapsedMs);
    m_particles.paint(painter);
}

// Until a round's board is handed over, the component shows the last
// background alone rather than a black frame between two screens.
void ZaviruDorIroz3O::drawWaitingBackground(QPainter &painter)
{
    // With no background image nothing is drawn, and the black that paintEvent() and renderFrame()
    // filled in stays.
    if (!s_backgroundMaterial || !s_backgroundMaterial->texture() || s_backgroundMaterial->texture()->image().isNull())
        return;
    // Scaled to the widget's rectangle, whatever the image's own proportions.
    painter.drawImage(QRectF(rect()), s_backgroundMaterial->texture()->image());
}

// Draws one frame into an image with a time step chosen by the caller, leaving the frame clock out
// of it.
QImage ZaviruDorIroz3O::renderFrame(qint64 elapsedMs)
{
    const qreal dpr = devicePixelRatioF();
    // Sized in device pixels: a 400 x 300 widget at a ratio of 2 gives an 800 x 600 image, while
    // the painter still works in 400 x 300.
    QImage image(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // An active board covers the whole picture with its frame.
    if (!m_isGameViewActive)
        image.fill(Qt::black);
    QPainter painter(&image);
    onEnterFrame(painter, elapsedMs);
    return image;
}

void ZaviruDorIroz3O::paintEvent(QPaintEvent *)
{
    // The surface draws through its own frame handler. Drawing here as well would step the 2D
    // clock and validate the stacks outside its frames.
    if (m_surface)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    onEnterFrame(painter, takeFrameElapsed());
}

// --- Pointer input ---------------------------------------------------------

void ZaviruDorIroz3O::handleMouseDown(QPointF pos)
{
    if (m_ignoreInput)
        return;
    CoinStack *stack = findCoinStackAt(pos.x(), pos.y());
    // A gap or an emptied stack neither sends a click nor starts a drag.
    if (!stack || !stack->topCoin())
        return;
    const QPoint cell = stack->coords();
    m_dragSelecting = true;
    m_lastCellCoords = cell;
    dispatchEvent(GridCellEvent(CELL_CLICKED, cell.x(), cell.y()));
}

void ZaviruDorIroz3O::handleMouseMove(QPointF pos, bool pressed)
{
    if (m_ignoreInput || !pressed || !m_dragSelecting)
        return;
    CoinStack *stack = findCoinStackAt(pos.x(), pos.y());
    // A click goes out when the pointer enters another coin, not while it moves within one. Only
    // the last cell is remembered, so dragging from A to B and back sends A, B, A, which lets a
    // listener see the step back.
    if (!stack || stack->coords() == m_lastCellCoords || !stack->topCoin())
        return;
    const QPoint cell = stack->coords();
    m_lastCellCoords = cell;
    dispatchEvent(GridCellEvent(CELL_CLICKED, cell.x(), cell.y()));
}

// Does not look at m_ignoreInput: a drag begun before input was shut off still ends with its
// event. A release without a started drag sends nothing.
void ZaviruDorIroz3O::handleMouseUp()
{
    const bool wasSelecting = m_dragSelecting;
    m_dragSelecting = false;
    if (wasSelecting)
        dispatchEvent(Event(WORD_SELECT_COMPLETE));
}

void ZaviruDorIroz3O::mousePressEvent(QMouseEvent *event)
{
    // An ignored event passes on to the parent widget.
    if (!m_pointerInput)
        return event->ignore();
    handleMouseDown(event->position());
}

void ZaviruDorIroz3O::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pointerInput)
        return event->ignore();
    handleMouseMove(event->position(), event->buttons() != Qt::NoButton);
}

void ZaviruDorIroz3O::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pointerInput)
        return event->ignore();
    handleMouseUp();
}

bool ZaviruDorIroz3O::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        if (!m_pointerInput || touch->points().isEmpty()) {
            event->ignore();
            return false;
        }
        // Follows the first touch point; further fingers have no effect.
        const QPointF pos = touch->points().first().position();
        if (event->type() == QEvent::TouchBegin)
            handleMouseDown(pos);
        else if (event->type() == QEvent::TouchUpdate)
            handleMouseMove(pos, true);
        else
            handleMouseUp();
        // Once a touch is accepted Qt makes no mouse events from it, so a tap is not handled
        // twice.
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

// --- Effects ---------------------------------------------------------------

void ZaviruDorIroz3O::Update(double elapsed)
{
    // Effects count whole units: 16.7 becomes 16.
    const qint64 dt = qint64(elapsed);
    // Local copies: an effect that completes drops itself from its slot.
    if (auto flasher = m_flasher)
        flasher->Update(dt);
    if (auto fader = m_pathFader)
        fader->Update(dt);
    if (auto fader = m_bonusTilesFader)
        fader->Update(dt);
    if (auto fader = m_unusedBonusTilesFader)
        fader->Update(dt);
}

void ZaviruDorIroz3O::addToPath(const QPoint &cell)
{
    // The path takes the cell even if no stack is there, and without a check for duplicates.
    m_selectedPath.append(cell);
    if (CoinStack *stack = getCoinstackAt(cell.x(), cell.y()))
        stack->setSelected(true);
}

void ZaviruDorIroz3O::removeFromPath(const QPoint &cell)
{
    if (CoinStack *stack = getCoinstackAt(cell.x(), cell.y()))
        stack->setSelected(false);
}

void ZaviruDorIroz3O::resetPath()
{
    m_selectedPath = QList<QPoint>();
    for (const auto &stack : m_coinstacks)
        stack->setSelected(false);
}

void ZaviruDorIroz3O::flashPath(quint32, const QList<QPoint> &cells, int onTimeMs, int offTimeMs, int repetitions)
{
    // The colour does not change the look: a flash always shows the error ring.
    auto flasher = std::make_shared<CoinFlasher>(onTimeMs, offTimeMs, repetitions);
    // Takes the place of a running flash. The listener compares pointers, so a replaced flasher
    // that still completes sends nothing. It holds a raw pointer because a shared one would make
    // the flasher keep itself alive.
    m_flasher = flasher;
    flasher->addEventListener(CoinFlasher::COMPLETE, [this, raw = flasher.get()](Event &) {
        if (m_flasher.get() != raw)
            return;
        // Emptied before the event, so a listener can start a new flash there without losing it.
        m_flasher.reset();
        dispatchEvent(Event(FLASH_COMPLETED));
    });
    for (const QPoint &cell : cells) {
        CoinStack *stack = getCoinstackAt(cell.x(), cell.y());
        if (!stack) {
            flasher->apply();
            throw std::logic_error("Can't find coinstack in flash path!");
        }
        flasher->coins.append(stack);
    }
    flasher->apply();
}

// Shared start of the three fades, each with its own slot, so they can run side by side. A fade
// put into an occupied slot replaces the one there. With `strict` a cell without a stack throws;
// otherwise it is skipped.
void ZaviruDorIroz3O::startFade(std::shared_ptr<CoinFader> &slot, const QList<QPoint> &cells, int durationMs,
                                const QString &completeType, bool strict)
{
    auto fader = std::make_shared<CoinFader>(durationMs);
    slot = fader;
    // Capturing the slot by reference holds because the callers pass members of this board, which
    // also own the fader.
    fader->addEventListener(CoinFader::COMPLETE, [this, &slot, raw = fader.get(), completeType](Event &) {
        if (slot.get() != raw)
            return;
        slot.reset();
        dispatchEvent(Event(completeType));
    });
    for (const QPoint &cell : cells) {
        CoinStack *stack = getCoinstackAt(cell.x(), cell.y());
        if (stack)
            fader->coins.append(stack);
        else if (strict)
            throw std::logic_error("Can't find coinstack in flash path!");
    }
}

void ZaviruDorIroz3O::fadePath(const QList<QPoint> &cells, int durationMs)
{
    startFade(m_pathFader, cells, durationMs, FADE_COMPLETED, true);
}

void ZaviruDorIroz3O::fadeBonusTiles(const QList<QPoint> &cells, int durationMs)
{
    startFade(m_bonusTilesFader, cells, durationMs, BONUS_TILES_FADE_COMPLETED, false);
}

void ZaviruDorIroz3O::fadeUnusedBonusTiles(const QList<QPoint> &cells, int durationMs)
{
    startFade(m_unusedBonusTilesFader, cells, durationMs, UNUSED_BONUS_TILES_FADE_COMPLETED, false);
}

void ZaviruDorIroz3O::removeDistractingTiles(const QList<QPoint> &cells, std::function<void()> completed)
{
    Clock &clock = m_particles.clock();
    const qint64 n = cells.size();
    for (qint64 i = 0; i < n; ++i) {
        const QPoint &cell = cells.at(i);
        CoinStack *stack = getCoinstackAt(cell.x(), cell.y());
        Coin *coin = stack ? stack->topCoin() : nullptr;
        // A cell without a coin is skipped but keeps its turn, so the later explosions do not move
        // up.
        if (!coin)
            continue;
        const QPoint position = stack->position();
        clock.delayedCall(DISTRACTING_TILES_DELAY_BETWEEN_ACTIONS * i, [this, coin, position, &clock] {
            m_sounds.play(SoundManager::keyFor(QStringLiteral("distractingTileExplosion")));
            if (auto *root = particlesRoot())
                root->addParticle(position.x(), position.y(), int(getParticlesScaleFactor()));
            // Starts from the present alpha, so a coin already at 0.5 passes 0.25 halfway and does
            // not flash up to full first.
            const qreal from = coin->alpha();
            clock.tween(
                DISTRACTING_TILES_FADE_OUT_TIME, [coin, from](qreal p) { coin->setAlpha(from * (1 - p)); },
                [coin] { coin->setAlpha(0); });
        });
    }
    // Leaves time after the last explosion. With a step of 100 and a fade of 200, three cells
    // explode at 0, 100 and 200, the last fade ends at 400, and `completed` follows at 700. An
    // empty list still waits two fade times.
    qint64 delay = DISTRACTING_TILES_DELAY_BETWEEN_ACTIONS * n + 2 * DISTRACTING_TILES_FADE_OUT_TIME;
    if (n > Constants::DISTRACTING_TILES_NUMBER)
        delay += DISTRACTING_TILES_FADE_OUT_TIME * Constants::DISTRACTING_TILES_NUMBER_FOR_SHORT_WORDS
            / Constants::DISTRACTING_TILES_NUMBER;
    clock.delayedCall(delay, std::move(completed));
}

void ZaviruDorIroz3O::addJucierFeedbackOnLastWordLetter(const QPoint &cell)
{
    CoinStack *stack = getCoinstackAt(cell.x(), cell.y());
    if (!stack || !stack->topCoin())
        return;
    addLastWordSymbolParticle(stack->stackX(), stack->stackY(), int(getUIScaleFactor()), false);
}

void ZaviruDorIroz3O::addLastWordSymbolParticle(qreal x, qreal y, int uiScaleFactor, bool large)
{
    auto *root = particlesRoot();
    if (!root)
        return;
    auto &pool = root->lastWordSymbolParticlesHelper;
    ParticleSystem *system = pool.retrieveParticles();
    qreal f;
    if (large) {
        // Centred on the view, whatever the screen around it.
        x = width() / 2.0;
        // Above the middle by 42 for each unit of scale: a height of 600 at scale 2 gives 300 - 84
        // = 216.
        y = height() / 2.0 - 42 * uiScaleFactor;
        f = 1.3 * uiScaleFactor;
        // Both branches set the same five values, because a pooled system still carries those of
        // its last use.
        system->setEndSize(80);
        system->setMaxNumParticles(180);
        system->setMaxRadius(BADGE_MAX_RADIUS - 12);
        system->setMaxRadiusVariance(BADGE_RADIUS_VARIANCE - 4);
        system->setMinRadius(BADGE_MIN_RADIUS - 5);
    } else {
        f = uiScaleFactor * particleInitialScale;
        system->setEndSize(52);
        system->setMaxNumParticles(300);
        system->setMaxRadius(LETTER_MAX_RADIUS - 1);
        system->setMaxRadiusVariance(LETTER_RADIUS_VARIANCE);
        system->setMinRadius(LETTER_MIN_RADIUS - 1);
    }
    // The int conversion cuts a UI scale below 1 to 0, which would make the divisions below divide
    // by zero.
    if (f <= 0)
        f = 1;
    system->setScale(f);
    system->setEmitterPosition(x / f, y / f);
    // Goes in at the start of the child list, while addParticle() appends. The large burst has its
    // own delay and takes twice as long to fade.
    root->launch(system, pool, 0,
                 large ? REMOVE_BADGE_PARTICEL_ANIMATION_EFFECT_DELEAY : REMOVE_WORD_LAST_SYMBOL_ANIMATION_EFFECT_DELEAY,
                 large ? 2 * REMOVE_WORD_LAST_SYMBOL_ANIMATION_EFFECT_DURATION
                       : REMOVE_WORD_LAST_SYMBOL_ANIMATION_EFFECT_DURATION);
}

double ZaviruDorIroz3O::getTotalScaleFactor() const { return DeviceMetricsHelper::getTotalScaleFactor(); }
double ZaviruDorIroz3O::getParticlesScaleFactor() const { return DeviceMetricsHelper::getParticlesScaleFactor(); }
double ZaviruDorIroz3O::getFixedDPITotalScaleFactor() const
{
    return DeviceMetricsHelper::getFixedDPITotalScaleFactor();
}
double ZaviruDorIroz3O::getUIScaleFactor() const { return DeviceMetricsHelper::getUIScaleFactor(); }
double ZaviruDorIroz3O::getDPIFixedUIScaleFactor() const { return DeviceMetricsHelper::getDPIFixedUIScaleFactor(); }
