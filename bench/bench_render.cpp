// Time to render one frame of a full board at 1280×800: 19 stacks, each as deep
// as a 12-term board can stack a cell (one tile of every term and a cover over
// a duplicate), into a QImage and on a 4-sample GL framebuffer.
#include "../tests/views/BoardTestArt.h"
#include "assets/vector/VectorArt.h"
#include "controller/ProfileDataManager.h"
#include "model/DevedaHexGridStack.h"
#include "platform/DeviceProfile.h"
#include "platform/scene/SceneTexture.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/Coin.h"
#include "views/board/CoinLetterCache.h"
#include "views/board/CoinPool.h"
#include "views/board/CoinStack.h"
#include "views/board/ParticlesLayerSprite.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QDir>
#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

// 12 term tiles and 1 cover; over 19 stacks that makes 247 tiles.
constexpr int kDepth = 13;

// The embedded vector coins are round faces that fill their square; the flat
// coins of the landscape board (85/168 as high as wide) cover half as much.
void installArt(bool flatCoins)
{
    if (flatCoins) {
        BoardTestArt::installWithBackground();
        return;
    }
    auto &cache = BitmapTextureCache::instance();
    const auto add = [&](const QString &key, const VectorArt &art) { cache.addSquareTexture(key, art.toImage(256)); };
    add(QStringLiteral("coins/error_highlight"), VectorArt::coin_glow_selected_128x128_error());
    add(QStringLiteral("coins/highlight"), VectorArt::coin_glow_normal_128x128());
    add(QStringLiteral("coins/selected_highlight"), VectorArt::coin_glow_selected_128x128());
    add(QStringLiteral("coins/shadow"), VectorArt::coin_shadow_128x128());
    add(QStringLiteral("coins.bone"), VectorArt::coin_bone_clean_64x64());
    add(QStringLiteral("coins.bonus"), VectorArt::coin_lucky_64x64());
    add(QStringLiteral("coins.lucky"), VectorArt::coin_lucky_64x64());
    // These names have to match the keys added above, since the coins refer to their textures by
    // name.
    Coin::errorHighlightTextureName = QStringLiteral("coins/error_highlight");
    Coin::highlightTextureName = QStringLiteral("coins/highlight");
    Coin::selectedHighlightTextureName = QStringLiteral("coins/selected_highlight");
    Coin::shadowTextureName = QStringLiteral("coins/shadow");
    CoinPool::instance().changeCoinMaterial(QStringLiteral("coins.bone"));
    cache.addTexture(QStringLiteral("backgrounds.darkBlue"), VectorArt::vector_bg_6());
    ZaviruDorIroz3O::setSharedBackgroundMaterial(
        cache.getTextureMaterialByKey(QStringLiteral("backgrounds.darkBlue"), false, false));
}

// The word counter runs on from cell to cell, so neighbouring stacks start at different words.
// With 17 words and 13 tiles a cell, the first stack takes words 0 to 12 and the second starts at
// 13 ("bring") and wraps to "look" at its fifth tile. A depth of up to 17 puts no word twice in
// one stack. The caller owns the model and must keep it alive while a board shows it.
std::unique_ptr<DevedaHexGridStack> deepBoard(int depth = kDepth)
{
    static const QStringList words{"look", "forward", "to", "give", "up", "turn", "down", "put", "off",
                                   "carry", "on", "set", "out", "bring", "about", "run", "into"};
    auto model = std::make_unique<DevedaHexGridStack>();
    int n = 0;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 9; ++column)
            if (model->coordStatus(column, row))
                for (int i = 0; i < depth; ++i)
                    model->pushLetter(words[n++ % words.size()], column, row);
    return model;
}

// The one board that the benchmarks share, with the model it shows. The board gets only a raw
// pointer to the model, so whoever replaces the model must give the board its new data first.
struct Fixture {
    std::unique_ptr<ZaviruDorIroz3O> board;
    std::unique_ptr<DevedaHexGridStack> model;

    Fixture()
    {
        board = std::make_unique<ZaviruDorIroz3O>();
        // Frames are to come from the explicit renderFrame calls alone, so that none falls between
        // the timed ones.
        board->setFrameTimerEnabled(false);
        board->setBoardHeight(0.6);
        board->resize(1280, 800);
        board->show();
        // The data is set only once the board reports that it is initialised, which needs the
        // event loop to turn.
        while (!board->initCompleted())
            QCoreApplication::processEvents();
        model = deepBoard();
        board->setData(model.get());
        // Frames rendered here keep the cost of the first drawing out of the benchmarks.
        board->renderFrame(16);
        board->renderFrame(16);
    }
};

// Built on the first call, which must come after main has made the QApplication and installed the
// art. Later calls return the same board, so a benchmark that changes it has to put it back.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Counts what a run made anew: textures, scaled sprites and tile texts.
struct MissCounter {
    // The starting counts are read when the counter is constructed, so construct it after the
    // warm-up frame. The report gives the growth over the whole run, not per iteration.
    int textures = SceneTexture::texturesMade();
    int sprites = SceneTexture::spritesMade();
    int letters = CoinLetterCache::instance().renderCount();
    void report(benchmark::State &state) const
    {
        state.counters["texturesMade"] = SceneTexture::texturesMade() - textures;
        state.counters["spritesMade"] = SceneTexture::spritesMade() - sprites;
        state.counters["lettersDrawn"] = CoinLetterCache::instance().renderCount() - letters;
    }
};

void BM_QImage_SteadyFrame(benchmark::State &state)
{
    auto &f = fixture();
    // One full redraw outside the timing, so that the timed frames start from a complete picture
    // with nothing changed.
    f.board->sceneFrame().invalidate();
    f.board->renderFrame(16);
    MissCounter misses;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.board->renderFrame(16));
    misses.report(state);
}

// A fade in progress: every frame one top coin takes a new alpha.
void BM_QImage_FrameWithFadingCoin(benchmark::State &state)
{
    auto &f = fixture();
    f.board->renderFrame(16);
    Coin *coin = f.board->getCoinstackAt(4, 2)->topCoin();
    MissCounter misses;
    int step = 0;
    for (auto _ : state) {
        // Alpha falls from 1 in steps of 1/60: step 30 gives 0.5, step 59 about 0.017, and step 60
        // starts again at 1. It never reaches 0.
        coin->setAlpha(1 - (step++ % 60) / 60.0);
        benchmark::DoNotOptimize(f.board->renderFrame(16));
    }
    // The board is shared, so the coin is made opaque again and drawn once for the next benchmark.
    coin->setAlpha(1);
    f.board->renderFrame(16);
    misses.report(state);
}

// A found term's burst on the layer: up to 300 particles over the board.
void BM_QImage_FrameWithBurst(benchmark::State &state)
{
    auto &f = fixture();
    f.board->renderFrame(16);
    auto *layer = f.board->particlesRoot();
    MissCounter misses;
    for (auto _ : state) {
        // A new burst starts only when the last one has no active particles left, so the timed
        // frames cover bursts at each stage of their life, and the start of a burst is timed too.
        if (layer->activeCount() == 0)
            f.board->addJucierFeedbackOnLastWordLetter(QPoint(4, 2));
        benchmark::DoNotOptimize(f.board->renderFrame(16));
    }
    misses.report(state);
}

// Everything redrawn, as after a rebuild or a resize.
void BM_QImage_FullRedraw(benchmark::State &state)
{
    auto &f = fixture();
    f.board->renderFrame(16);
    MissCounter misses;
    for (auto _ : state) {
        f.board->sceneFrame().invalidate();
        benchmark::DoNotOptimize(f.board->renderFrame(16));
    }
    misses.report(state);
}

// The same on a board of two tiles a cell, about what a 12-term board holds on average.
void BM_QImage_FullRedraw_TwoDeep(benchmark::State &state)
{
    auto &f = fixture();
    auto shallow = deepBoard(2);
    f.board->setData(shallow.get());
    f.board->renderFrame(16);
    MissCounter misses;
    for (auto _ : state) {
        f.board->sceneFrame().invalidate();
        benchmark::DoNotOptimize(f.board->renderFrame(16));
    }
    misses.report(state);
    // The board must go back to the fixture's model before shallow is destroyed on return.
    f.board->setData(f.model.get());
    f.board->renderFrame(16);
}

// A new board with the same texts: nothing is drawn or made again.
void BM_RebuildSameTexts(benchmark::State &state)
{
    auto &f = fixture();
    MissCounter misses;
    for (auto _ : state) {
        auto next = deepBoard();
        // The board takes the new model before the move below frees the old one, so it is never
        // left pointing at a deleted model. Building the model is part of the timing.
        f.board->setData(next.get());
        f.board->renderFrame(16);
        f.model = std::move(next);
    }
    misses.report(state);
}

// Paints the shared board through QPainter into a multisampled framebuffer, without a window.
// Where no context can be made, the benchmark is skipped with an error.
void BM_GL_Frame(benchmark::State &state)
{
    auto &f = fixture();
    QSurfaceFormat format;
    format.setSamples(4);
    QOpenGLContext context;
    context.setFormat(format);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setSamples(4);
    // Qt's GL paint engine uses the stencil buffer for clipping and for filling complex paths.
    fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QOpenGLFramebufferObject fbo(QSize(1280, 800), fboFormat);
    // The paint device has no target of its own: it draws into whichever framebuffer is bound, so
    // this one stays bound for all the frames.
    fbo.bind();
    QOpenGLPaintDevice device(QSize(1280, 800));
    auto *gl = context.functions();
    const auto frame = [&] {
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        QPainter painter(&device);
        f.board->onEnterFrame(painter, 16);
        painter.end();
        // GL only queues commands; waiting for them to finish puts the drawing itself into the
        // time. The painter has to end first, so that its last commands are already issued.
        gl->glFinish();
    };
    // An untimed first frame makes what this context needs before the misses are counted.
    frame();
    MissCounter misses;
    for (auto _ : state)
        frame();
    misses.report(state);
    // The last frame, for a person to look at.
    fbo.toImage().save(QDir::temp().filePath(qEnvironmentVariableIsSet("BENCH_FLAT_COINS")
                                                 ? QStringLiteral("bench-gl-1280x800-flat.png")
                                                 : QStringLiteral("bench-gl-1280x800.png")));
    fbo.release();
    context.doneCurrent();
}

} // namespace

BENCHMARK(BM_QImage_SteadyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QImage_FrameWithFadingCoin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QImage_FrameWithBurst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QImage_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QImage_FullRedraw_TwoDeep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildSameTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GL_Frame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Comes first, so that standard paths already lead to the test locations when anything asks
    // for them.
    QStandardPaths::setTestModeEnabled(true);
    DeviceProfile profile;
    profile.os = QStringLiteral("Linux");
    profile.dpi = 320;
    profile.resolution = QSize(1280, 800);
    // The override is in place before the board is built, so the result does not depend on the
    // screen of the machine.
    DeviceProfile::setOverride(profile);
    QApplication app(argc, argv);
    // Setting the variable to any value, even an empty one, chooses the flat coins.
    installArt(qEnvironmentVariableIsSet("BENCH_FLAT_COINS"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The fixture is static and would outlive app, so the board is destroyed here, while the
    // QApplication and the model still exist.
    fixture().board.reset();
    ProfileDataManager::resetForTests();
    return 0;
}
