#pragma once

#include "platform/scene/BoardScene.h"
#include "platform/scene/ParticleLayer.h"
#include "platform/scene/SceneFrame.h"
#include "model/IUpdateable.h"
#include "services/SoundPlayer.h"
#include "views/board/IGridDisplay.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class BoardGLSurface;
class CoinFader;
class CoinFlasher;
class CoinStack;
class DevedaHexGridStack;
class ParticlesLayerSprite;

// The board component: the round's board as 19 coin stacks over a background
// on the board's surface, with the particle layer drawn over them in the same
// frame. It turns presses, drags and touches into cell events, mirrors the
// board model's pops and runs the tile effects.
//
// The app keeps one component for the whole process; its scene, stacks,
// surface and particle layer live as long as it does. Positions are logical
// pixels of the component, origin top left, y downward.
class ZaviruDorIroz3O : public QWidget, public IGridDisplay, public IUpdateable
{
    Q_OBJECT
public:
    static constexpr bool isLandscapePhraseMode = true;
    static constexpr int LANDSCAPE_COIN_WIDTH_BASE = 168;
    static constexpr int LANDSCAPE_COIN_HEIGHT_BASE = 85;
    static constexpr qreal LANDSCAPE_HEIGHT_TO_WIDTH_RATIO = 85.0 / 168.0;
    static constexpr qreal COIN_SPACING_MULTIPLIER = 0.9;
    static constexpr qreal MAX_COIN_VARIANCE_PERC = 0.01;
    static constexpr qreal LANDSCAPE_COIN_HIT_AREA_ADDITIONAL_CIRCLE_RADIUS_REDUCE_PERC = 1.1;
    static constexpr qreal BACKGROUND_Z = 0.5;
    static constexpr qreal COIN_START_Z = 0;
    static constexpr int TEXTURE_UPSAMPLE_SIZE = 128;
    static constexpr int LANDSCAPE_TEXTURE_UPSAMPLE_SIZE = 256;
    static constexpr qreal LABEL_PADDING_MULTIPLIER = 1;
    static constexpr qreal LABEL_PADDING_MULTIPLIER_BY_HEIGHT = 1.1;
    static constexpr qreal LABEL_PADDING_BY_HEIGHT_TRIGERRING_MULTIPLIER = 1;

    static constexpr qint64 DISTRACTING_TILES_DELAY_BETWEEN_ACTIONS = 300;
    static constexpr qint64 DISTRACTING_TILES_FADE_OUT_TIME = 200;
    static constexpr qint64 REMOVE_WORD_LAST_SYMBOL_ANIMATION_EFFECT_DURATION = 300;
    static constexpr qint64 REMOVE_WORD_LAST_SYMBOL_ANIMATION_EFFECT_DELEAY = 1000;
    static constexpr qint64 REMOVE_BADGE_PARTICEL_ANIMATION_EFFECT_DELEAY = 2600;
    static constexpr qreal LETTER_MAX_RADIUS = 34;
    static constexpr qreal LETTER_RADIUS_VARIANCE = 6;
    static constexpr qreal LETTER_MIN_RADIUS = 28.21;
    static constexpr qreal BADGE_MAX_RADIUS = 95;
    static constexpr qreal BADGE_RADIUS_VARIANCE = 10;
    static constexpr qreal BADGE_MIN_RADIUS = 75;

    static constexpr int ROWS = 5;
    static constexpr int COLUMNS = 9;

    explicit ZaviruDorIroz3O(QWidget *parent = nullptr);
    ~ZaviruDorIroz3O() override;

    // The surface the board draws on: the GPU surface on a display with a
    // hardware GL renderer, the widget itself with QPainter where there is no
    // display or the renderer is a software one (it costs a core or more per
    // frame there). The "board/surface" setting ("gpu", "raster") overrides
    // the choice on a display.
    static bool useGpuSurface();

    // Where the board's own sounds go; the sound manager unless set.
    void setSoundPlayer(SoundPlayer::Play player) { m_sounds.set(std::move(player)); }

    // IGridDisplay
    DevedaHexGridStack *data() const override { return m_data; }
    void setData(DevedaHexGridStack *model) override;
    bool ignoreInput() const override { return m_ignoreInput; }
    void setIgnoreInput(bool ignore) override { m_ignoreInput = ignore; }
    QList<QPoint> &selectedPath() override { return m_selectedPath; }
    void addToPath(const QPoint &cell) override;
    void removeFromPath(const QPoint &cell) override;
    void resetPath() override;
    void invalidateDisplayList() override;
    void flashPath(quint32 colour, const QList<QPoint> &cells, int onTimeMs = 200, int offTimeMs = 200,
                   int repetitions = 4) override;
    void fadePath(const QList<QPoint> &cells, int durationMs) override;
    void fadeBonusTiles(const QList<QPoint> &cells, int durationMs) override;
    void fadeUnusedBonusTiles(const QList<QPoint> &cells, int durationMs) override;
    void removeDistractingTiles(const QList<QPoint> &cells, std::function<void()> completed) override;
    void addJucierFeedbackOnLastWordLetter(const QPoint &cell) override;
    QPointF getCoinstackPositionAt(const QPoint &cell) const override;
    void setBackgroundMaterial(SceneMaterialPtr material) override;
    Clock &particlesClock() override { return m_particles.clock(); }

    // The background of every board, class-wide: start-up sets it before the
    // component exists.
    static SceneMaterialPtr backgroundMaterial() { return s_backgroundMaterial; }
    static void setSharedBackgroundMaterial(SceneMaterialPtr material);

    bool isGameViewActive() const { return m_isGameViewActive; }
    void setIsGameViewActive(bool active);
    qreal boardY() const { return m_boardY; }
    void setBoardY(qreal share) { m_boardY = share; }
    qreal boardHeight() const { return m_boardHeight; }
    void setBoardHeight(qreal share) { m_boardHeight = share; }
    bool initCompleted() const { return m_initCompleted; }
    qreal globalCoinSize() const { return m_globalCoinSize; }
    QRectF boardRect() const { return m_boardRect; }
    // Where the coins lie in a view of this size: the screen keeps its
    // controls clear of them.
    static QRectF coinsRectFor(const QSizeF &view, qreal boardY, qreal boardHeight);
    QRectF coinsRect() const { return coinsRectFor(m_recordedSize, m_boardY, m_boardHeight); }
    qreal particleInitialScale = 1;

    // Off: the component ignores every pointer event.
    void setPointerInputEnabled(bool enabled) { m_pointerInput = enabled; }
    bool pointerInputEnabled() const { return m_pointerInput; }
    bool dragSelecting() const { return m_dragSelecting; }
    // Off: no frame comes from the timer; whoever holds the board calls
    // renderFrame() with its own elapsed time (tests, benchmarks). On, the
    // timer runs only while something on the board changes or waits on its
    // 2D clock: a still board draws nothing.
    void setFrameTimerEnabled(bool enabled);

    // The stack of a cell; null for a position that is not a cell or lies off the board.
    CoinStack *getCoinstackAt(int column, int row) const;
    const std::vector<std::unique_ptr<CoinStack>> &coinstacks() const { return m_coinstacks; }
    CoinStack *findCoinStackAt(qreal x, qreal y) const;

    // Runs the flasher and the faders with the application frame's milliseconds.
    void Update(double dt) override;
    void removeAllCoins();

    void addLastWordSymbolParticle(qreal x, qreal y, int uiScaleFactor = 1, bool large = false);

    double getTotalScaleFactor() const;
    double getParticlesScaleFactor() const;
    double getFixedDPITotalScaleFactor() const;
    double getUIScaleFactor() const;
    double getDPIFixedUIScaleFactor() const;

    // The frame hook: while active, draws the 3D scene, validates the stacks
    // that changed and advances and draws the particle layer by elapsedMs.
    void onEnterFrame(QPainter &painter, qint64 elapsedMs);
    // One frame into a new picture of the component's size, for tests and
    // benchmarks.
    QImage renderFrame(qint64 elapsedMs);

    ParticlesLayerSprite *particlesRoot() const;
    SceneFrame &sceneFrame() { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void initProxies();
    void onContextCreated();
    void initScenes();
    void createView();
    void createParticlesLayer();
    void createScene();
    void createBackground();
    void updateDisplayList();
    void initializeGrid();
    void setupCoinStacks();
    void layoutCoinStacks(bool create);
    static qreal cellWidthFor(const QRectF &boardRect, qreal viewHeight);
    void populateGrid();
    void handleCellPopped(const QPoint &cell);
    void purgeRound();

    void handleMouseDown(QPointF pos);
    void handleMouseMove(QPointF pos, bool pressed);
    void handleMouseUp();

    void startFade(std::shared_ptr<CoinFader> &slot, const QList<QPoint> &cells, int durationMs,
                   const QString &completeType, bool strict);
    struct SurfaceChoice {
        bool gpu;
        QString reason;
    };
    static SurfaceChoice chooseSurface();
    void requestFrame();
    qint64 nextFrameIn() const;
    int frameIntervalFor(qint64 wait) const;
    void scheduleFrames();
    void onFrameTick();
    qint64 takeFrameElapsed();
    void drawScene(QPainter &painter);
    void drawWaitingBackground(QPainter &painter);

    DevedaHexGridStack *m_data = nullptr;
    ScopedListener m_cellPopped;
    bool m_isGameViewActive = false;
    bool m_ignoreInput = false;
    SoundPlayer m_sounds;
    bool m_pointerInput = true;
    qreal m_boardY = 0.07;
    qreal m_boardHeight = 0.5;
    QList<QPoint> m_selectedPath;
    bool m_dragSelecting = false;
    std::optional<QPoint> m_lastCellCoords;
    qreal m_globalCoinSize = 0;
    QRectF m_boardRect;
    QSize m_recordedSize;
    bool m_initCompleted = false;
    bool m_coinStacksSetup = true;
    bool m_stacksPending = false;
    bool m_viewCreated = false;
    bool m_proxiesRequested = false;
    bool m_frameTimerEnabled = true;
    bool m_frameWanted = true;
    bool m_gpu = false;

    BoardScene m_scene;
    SceneFrame m_frame;
    std::unique_ptr<SceneQuad> m_backgroundQuad;
    ParticleLayer m_particles;
    QPointer<BoardGLSurface> m_surface;
    QTimer m_frameTimer{this};
    QElapsedTimer m_frameClock;

    std::array<std::array<CoinStack *, COLUMNS>, ROWS> m_coinStackGrid{};
    std::vector<std::unique_ptr<CoinStack>> m_coinstacks;

    std::shared_ptr<CoinFlasher> m_flasher;
    std::shared_ptr<CoinFader> m_pathFader;
    std::shared_ptr<CoinFader> m_bonusTilesFader;
    std::shared_ptr<CoinFader> m_unusedBonusTilesFader;

    static inline SceneMaterialPtr s_backgroundMaterial;
    static inline ZaviruDorIroz3O *s_live = nullptr;
};
