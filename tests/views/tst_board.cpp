/*
 * Takes a hexagonal board of coin stacks through layout, hit tests, pointer input, timed effects
 * and drawing. One board, made in initTestCase(), serves all tests; init() gives it a new model
 * and clears its path and the recorded events, while a test that changes the size, the pointer
 * input or the sound player puts that back itself. Events arrive through record() as lines of text
 * in m_events, so both their order and their number can be compared. With the frame timer off,
 * time moves only by the milliseconds that a test passes to Update(), for flashes and fades, or to
 * renderFrame(), for removals, bursts and pictures.
 */
#include "controller/ProfileDataManager.h"
#include "events/GridCellEvent.h"
#include "support/TestSupport.h"
#include "views/BoardTestArt.h"
#include "views/BoardTestModel.h"
#include "views/board/Coin.h"
#include "views/board/CoinLetterCache.h"
#include "views/board/CoinStack.h"
#include "views/board/ParticlesLayerSprite.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QtTest>

namespace {
const QString kBonus = QString(QChar(0x00D7)) + QLatin1Char('2');
}

class TestBoard : public QObject
{
    Q_OBJECT
    TemporaryProfile m_profile;
    std::unique_ptr<ZaviruDorIroz3O> m_board;
    // Owned here; the board gets only a plain pointer through setData(), so a model has to live
    // until the board has been given another one or is gone.
    std::unique_ptr<DevedaHexGridStack> m_model;
    QStringList m_events;
    int m_initCompletes = 0;

    void record(const QString &type)
    {
        m_board->addEventListener(type, [this](Event &e) {
            // Events that carry a cell are written with it, such as "cellClicked 4,2"; others by
            // their type alone.
            if (auto *cell = dynamic_cast<GridCellEvent *>(&e))
                m_events << QStringLiteral("%1 %2,%3").arg(e.type()).arg(cell->cell().x()).arg(cell->cell().y());
            else
                m_events << e.type();
        });
    }

    CoinStack *stack(int column, int row) { return m_board->getCoinstackAt(column, row); }
    // Stack positions are in the board's own coordinates, so they can be used as mouse positions.
    QPoint centre(int column, int row) { return stack(column, row)->position(); }

private slots:
    void initTestCase()
    {
        BoardTestArt::useDevice();
        BoardTestArt::installWithBackground();
        m_board = std::make_unique<ZaviruDorIroz3O>();
        // Without the timer no frame comes between two steps, so the tests can check times to the
        // millisecond.
        m_board->setFrameTimerEnabled(false);
        // A share of the widget's height: 0.6 * 640 gives the 384 that layout() expects.
        m_board->setBoardHeight(0.6);
        // Listening starts before the resize and the show, so that an INIT_COMPLETE sent by either
        // is counted.
        m_board->addEventListener(IGridDisplay::INIT_COMPLETE, [this](Event &) { ++m_initCompletes; });
        for (const QString &type : {IGridDisplay::CELL_CLICKED, IGridDisplay::WORD_SELECT_COMPLETE,
                                    IGridDisplay::FLASH_COMPLETED, IGridDisplay::FADE_COMPLETED,
                                    IGridDisplay::BONUS_TILES_FADE_COMPLETED,
                                    IGridDisplay::UNUSED_BONUS_TILES_FADE_COMPLETED})
            record(type);
        m_board->resize(960, 640);
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
        QVERIFY(m_board->initCompleted());
        QCOMPARE(m_initCompletes, 1);
    }

    void cleanupTestCase()
    {
        // The board goes first, while its model still exists.
        m_board.reset();
        ProfileDataManager::resetForTests();
    }

    void init()
    {
        // The board stops listening to the old model before it is dropped.
        auto next = BoardTestModel::full(2);
        m_board->setData(next.get());
        // Destroys the previous model, which the board has let go of in the line before.
        m_model = std::move(next);
        m_board->resetPath();
        // A test that failed half way may have left these two flags changed.
        m_board->setIgnoreInput(false);
        m_board->setIsGameViewActive(true);
        // Cleared last, so that events sent by the steps above do not count for the test.
        m_events.clear();
    }

    void layout_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("centre") << QPoint(4, 2) << QPoint(480, 236);
        QTest::newRow("west") << QPoint(0, 2) << QPoint(110, 236);
        QTest::newRow("north corner") << QPoint(2, 0) << QPoint(295, 68);
        // The figures fit columns about 92.3 px apart, rows 84 px apart and fractions cut off. Two
        // columns right and two rows down of the centre is 480 + 184.6 = 664.6, cut to 664, and
        // 236 + 168 = 404.
        QTest::newRow("south east") << QPoint(6, 4) << QPoint(664, 404);
    }
    void layout()
    {
        QFETCH(QPoint, cell);
        QFETCH(QPoint, position);
        QVERIFY(qAbs(m_board->globalCoinSize() - 180.92) < 0.01);
        QCOMPARE(m_board->boardRect(), QRectF(0, 44.8, 960, 384));
        const CoinStack *s = stack(cell.x(), cell.y());
        QVERIFY(s);
        QCOMPARE(s->position(), position);
        // The size is cut to a whole number as well: 180.92 becomes 180.
        QCOMPARE(s->coinSize(), 180);
        QVERIFY(qAbs(s->coinHeight() - 91.07) < 0.01);
        QCOMPARE(s->boardRect().left(), position.x() - 90.0);
        // Five rows of 3, 4, 5, 4 and 3 stacks. Within a row the columns go up by two, so (4, 2)
        // and (6, 2) are neighbours.
        QCOMPARE(m_board->coinstacks().size(), size_t(19));
        QCOMPARE(m_board->coinstacks().front()->z(), 0.0);
        // From 0 down to -1.8 over 19 stacks fits a step of -0.1 from each stack to the next.
        QVERIFY(qFuzzyCompare(m_board->coinstacks().back()->z(), -1.8));
    }

    void cellLookUpsAreRangeChecked()
    {
        // (0, 0) lies in the grid but has no stack there; the three calls below leave the grid.
        // All of them give null.
        QVERIFY(!m_board->getCoinstackAt(0, 0));
        QVERIFY(!m_board->getCoinstackAt(4, 5));
        QVERIFY(!m_board->getCoinstackAt(-1, 2));
        QVERIFY(!m_board->getCoinstackAt(9, 2));
        QCOMPARE(m_board->getCoinstackPositionAt(QPoint(4, 2)), QPointF(480, 236));
    }

    void hitTest_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPoint>("cell"); // (-1, -1): nothing
        const QPoint none(-1, -1);
        // The centre stack (4, 2): at (480, 236), size 180, height 91.07.
        QTest::newRow("centre") << QPointF(480, 236) << QPoint(4, 2);
        QTest::newRow("fraction cut") << QPointF(480.9, 236.9) << QPoint(4, 2);
        // 45 px below the centre, just within half the height of 91.07.
        QTest::newRow("centre circle edge") << QPointF(480, 281) << QPoint(4, 2);
        QTest::newRow("right side circle") << QPointF(565, 236) << QPoint(4, 2);
        // 480 - 90 = 390 is on the left edge of the stack's box, but the rounded end does not
        // reach that far.
        QTest::newRow("left edge, beyond the side circle") << QPointF(390, 236) << none;
        QTest::newRow("right edge excluded") << QPointF(570, 236) << none;
        QTest::newRow("corner") << QPointF(565, 280) << none;
        // The stack at (4, 2) ends at 570 and its neighbour (6, 2) starts at 664 - 90 = 574.
        QTest::newRow("gap between stacks") << QPointF(572, 236) << none;
        // Rows overlap; in the shared band the upper row's stack decides alone.
        QTest::newRow("band, upper stack misses") << QPointF(470, 195) << none;
        // (3, 1) stands at (387, 152), so this point is 43 px straight below its centre and hits.
        // The point before it, (470, 195), is only about 42 px from the centre of (4, 2), yet
        // gives nothing, since it also lies in the box of (3, 1) and misses the coin there.
        QTest::newRow("band, upper stack hits") << QPointF(387, 195) << QPoint(3, 1);
        QTest::newRow("off the board") << QPointF(480, 600) << none;
    }
    void hitTest()
    {
        QFETCH(QPointF, point);
        QFETCH(QPoint, cell);
        const CoinStack *s = m_board->findCoinStackAt(point.x(), point.y());
        // A null stack becomes (-1, -1), the same value as none in the data, so one comparison
        // covers hits and misses.
        QCOMPARE(s ? s->coords() : QPoint(-1, -1), cell);
    }

    void tapSendsCellThenSelectComplete()
    {
        QTest::mouseClick(m_board.get(), Qt::LeftButton, {}, centre(4, 2));
        QCOMPARE(m_events, (QStringList{"cellClicked 4,2", "wordSelectComplete"}));
    }

    void dragReportsEachNewCell()
    {
        QTest::mousePress(m_board.get(), Qt::LeftButton, {}, centre(4, 2));
        // Still on the cell reported last, so nothing is sent.
        QTest::mouseMove(m_board.get(), centre(4, 2) + QPoint(10, 0));
        QTest::mouseMove(m_board.get(), QPoint(572, 236)); // the gap
        // The gap before this has no stack and sends nothing, but the drag goes on.
        QTest::mouseMove(m_board.get(), centre(6, 2));
        QTest::mouseMove(m_board.get(), centre(5, 3));
        QTest::mouseMove(m_board.get(), centre(6, 2)); // reported before, not last
        QTest::mouseRelease(m_board.get(), Qt::LeftButton, {}, centre(6, 2));
        QCOMPARE(m_events, (QStringList{"cellClicked 4,2", "cellClicked 6,2", "cellClicked 5,3", "cellClicked 6,2",
                                        "wordSelectComplete"}));
    }

    // Ignoring input in mid-drag drops the new cell, but the release still sends
    // wordSelectComplete, so a listener sees the end of each selection it saw begin. The click
    // after that is ignored as a whole.
    void ignoreInputStopsTheDragButNotItsEnd()
    {
        QTest::mousePress(m_board.get(), Qt::LeftButton, {}, centre(4, 2));
        m_board->setIgnoreInput(true);
        QTest::mouseMove(m_board.get(), centre(6, 2));
        QTest::mouseRelease(m_board.get(), Qt::LeftButton, {}, centre(6, 2));
        QTest::mouseClick(m_board.get(), Qt::LeftButton, {}, centre(4, 2));
        QCOMPARE(m_events, (QStringList{"cellClicked 4,2", "wordSelectComplete"}));
    }

    void emptyStackStartsNothing()
    {
        // The model has two letters in a cell, so two pops empty it.
        m_model->popLetter(4, 2);
        m_model->popLetter(4, 2);
        QVERIFY(!stack(4, 2)->topCoin());
        QTest::mouseClick(m_board.get(), Qt::LeftButton, {}, centre(4, 2));
        QVERIFY(m_events.isEmpty());
        QVERIFY(!m_board->dragSelecting());
    }

    void touchActsAsPointer()
    {
        QPointingDevice *device = QTest::createTouchDevice();
        // The temporary sends its touch event when it is destroyed at the end of the statement, so
        // each of these lines is one event.
        QTest::touchEvent(m_board.get(), device).press(0, centre(2, 2));
        QTest::touchEvent(m_board.get(), device).move(0, centre(3, 3));
        QTest::touchEvent(m_board.get(), device).release(0, centre(3, 3));
        QCOMPARE(m_events, (QStringList{"cellClicked 2,2", "cellClicked 3,3", "wordSelectComplete"}));
    }

    void pointerInputOff()
    {
        m_board->setPointerInputEnabled(false);
        QTest::mouseClick(m_board.get(), Qt::LeftButton, {}, centre(4, 2));
        // Turned on again before the check, since a failed check returns and the board is shared.
        m_board->setPointerInputEnabled(true);
        QVERIFY(m_events.isEmpty());
    }

    void pathSelection()
    {
        m_board->addToPath(QPoint(4, 2));
        m_board->addToPath(QPoint(6, 2));
        QCOMPARE(m_board->selectedPath(), (QList<QPoint>{{4, 2}, {6, 2}}));
        // The top coin is selected at once, without a frame in between.
        QVERIFY(stack(6, 2)->topCoin()->selected());
        m_board->removeFromPath(QPoint(6, 2));
        QVERIFY(!stack(6, 2)->topCoin()->selected());
        // removeFromPath() only takes the selection off the coin; the cell stays in the list until
        // resetPath() empties it.
        QCOMPARE(m_board->selectedPath().size(), 2);
        QList<QPoint> &held = m_board->selectedPath();
        const QList<QPoint> before = held;
        m_board->resetPath();
        QVERIFY(m_board->selectedPath().isEmpty());
        QVERIFY(!stack(4, 2)->topCoin()->selected());
        Q_UNUSED(before);
    }

    // A flash lights the coin at once and then changes it in steps of 200 ms. Over nine updates
    // the coin is lit after four and dark after the last, and the event comes with the ninth, at
    // 1800 ms. A further update must not send it again.
    void flashThenReport()
    {
        m_board->flashPath(0xFF00FF, {QPoint(4, 2)});
        Coin *coin = stack(4, 2)->topCoin();
        QVERIFY(coin->errorHighlighted());
        int on = 0;
        for (int t = 0; t < 9; ++t) {
            m_board->Update(200);
            on += coin->errorHighlighted();
            QCOMPARE(m_events.isEmpty(), t < 8);
        }
        QCOMPARE(on, 4); // plus the first phase: five in all
        QVERIFY(!coin->errorHighlighted());
        m_board->Update(200);
        QCOMPARE(m_events, QStringList{"flashCompleted"});
    }

    void secondFlashReplacesTheFirst()
    {
        m_board->flashPath(0xFF00FF, {QPoint(4, 2)});
        // One step turns the first coin off before the second flash takes over.
        m_board->Update(200);
        m_board->flashPath(0xFF00FF, {QPoint(6, 2)});
        for (int t = 0; t < 12; ++t)
            m_board->Update(200);
        // Twelve updates are more than the nine a flash needs; the replaced flash sends no event
        // of its own.
        QCOMPARE(m_events, QStringList{"flashCompleted"});
        QVERIFY(!stack(4, 2)->topCoin()->errorHighlighted()); // left where it stood: off
    }

    void flashOfACellWithoutStackFails()
    {
        try {
            // The cells are handled in order, so (4, 2) is already lit when (0, 0) turns out to
            // have no stack, and it stays lit after the exception.
            m_board->flashPath(0xFF00FF, {QPoint(4, 2), QPoint(0, 0)});
            QFAIL("no error");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Can't find coinstack in flash path!"));
        }
        QVERIFY(stack(4, 2)->topCoin()->errorHighlighted());
        // fadePath() throws for a missing stack too.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, m_board->fadePath({QPoint(1, 0)}, 100));
    }

    void fadesReportTheirOwnEvents()
    {
        Coin *a = stack(4, 2)->topCoin();
        m_board->fadePath({QPoint(4, 2)}, 1000);
        // Here a cell without a stack is skipped and not an error, as it is in fadePath(). With a
        // duration of 0 the event comes on the first update and the coin keeps its full alpha.
        m_board->fadeBonusTiles({QPoint(0, 0), QPoint(6, 2)}, 0);
        m_board->fadeUnusedBonusTiles({QPoint(2, 2)}, 100);
        m_board->Update(16);
        // One update takes off 16 / 1000.
        QCOMPARE(a->alpha(), 0.984);
        QCOMPARE(stack(6, 2)->topCoin()->alpha(), 1.0);
        QCOMPARE(m_events, QStringList{"BONUS_TILES_FADE_COMPLETED"});
        for (int i = 1; i < 62; ++i)
            m_board->Update(16);
        // 62 updates make 992 ms: the fade of 100 ms has long ended, the one of 1000 ms has not.
        QCOMPARE(m_events, (QStringList{"BONUS_TILES_FADE_COMPLETED", "UNUSED_BONUS_TILES_FADE_COMPLETED"}));
        m_board->Update(16); // the 63rd, at 1.008 s
        QCOMPARE(m_events.last(), QStringLiteral("fadeCompleted"));
        // The update that ends the fade no longer changes the alpha, so it stays at 1 - 0.992 =
        // 0.008 and does not reach 0.
        QVERIFY(qFuzzyCompare(a->alpha(), 0.008));
        m_board->Update(16);
        QCOMPARE(m_events.size(), 3);
    }

    void distractingTilesLeaveOneAfterAnother()
    {
        // Six cells, the third without coins: launches at 0, 0.3, (gap), 0.9, 1.2, 1.5 s.
        m_model->popLetter(2, 2);
        m_model->popLetter(2, 2);
        const QList<QPoint> cells{{4, 2}, {6, 2}, {2, 2}, {3, 1}, {5, 1}, {4, 4}};
        int called = 0;
        QStringList sounds;
        m_board->setSoundPlayer([&](const QString &key) { sounds << key; });
        m_board->removeDistractingTiles(cells, [&] { ++called; });
        // The first cell starts at once, so 1 ms is enough to see it fade. The sound is played
        // once for the whole removal and not once a cell.
        m_board->renderFrame(1);
        m_board->setSoundPlayer({}); // the board outlives this test's list
        QCOMPARE(sounds, QStringList{"sounds/distractingTileExplosion"});
        QVERIFY(stack(4, 2)->topCoin()->alpha() < 1);
        QCOMPARE(stack(6, 2)->topCoin()->alpha(), 1.0);
        // Now at 500 ms. The second cell started at 300 ms and is already gone, so a coin needs at
        // most 200 ms to vanish; the fourth waits for 900 ms.
        m_board->renderFrame(299 + 200);
        QCOMPARE(stack(4, 2)->topCoin()->alpha(), 0.0);
        QCOMPARE(stack(6, 2)->topCoin()->alpha(), 0.0);
        QCOMPARE(stack(3, 1)->topCoin()->alpha(), 1.0);
        QCOMPARE(stack(4, 2)->coins().size(), size_t(2)); // hidden, not popped

        // While the board is inactive the 2D clock stands still.
        m_board->setIsGameViewActive(false);
        // These 5000 ms must not count, or all the cells would be gone and the callback would have
        // come.
        m_board->renderFrame(5000);
        QCOMPARE(stack(3, 1)->topCoin()->alpha(), 1.0);
        QCOMPARE(called, 0);
        m_board->setIsGameViewActive(true);

        m_board->renderFrame(1600); // 2.1 s
        QCOMPARE(stack(4, 4)->topCoin()->alpha(), 0.0);
        QCOMPARE(called, 0);
        m_board->renderFrame(499); // 2.599 s
        QCOMPARE(called, 0);
        // 1 + 499 + 1600 + 499 + 1 = 2600 ms of active time, 1100 ms after the last start.
        m_board->renderFrame(1); // 2.6 s
        QCOMPARE(called, 1);
    }

    // With no cells the callback is still made, once and after 400 ms, and not from within the
    // call itself.
    void emptyRemovalCallsBackAfterItsPause()
    {
        int called = 0;
        m_board->removeDistractingTiles({}, [&] { ++called; });
        m_board->renderFrame(399);
        QCOMPARE(called, 0);
        m_board->renderFrame(1);
        QCOMPARE(called, 1);
    }

    // A new model has to cancel whatever the old round left running. A removal, a burst and a fade
    // are started, the model is changed, and time then runs far past their ends: no callback, no
    // event and no faded coin may show up.
    void newModelPurgesTheLastRound()
    {
        int called = 0;
        m_board->removeDistractingTiles({QPoint(4, 2), QPoint(6, 2)}, [&] { ++called; });
        m_board->addJucierFeedbackOnLastWordLetter(QPoint(4, 2));
        m_board->fadePath({QPoint(2, 2)}, 1000);
        m_board->renderFrame(100);
        auto *layer = m_board->particlesRoot();
        // Makes sure that something was running, or the zero below would prove nothing.
        QVERIFY(layer->activeCount() >= 2);

        auto next = BoardTestModel::full(1);
        m_board->setData(next.get());
        QCOMPARE(layer->activeCount(), 0);
        // Cells that have not started yet wait on this clock, so it has to be emptied along with
        // the layer.
        QCOMPARE(m_board->particlesClock().pendingCount(), 0);
        m_board->renderFrame(5000);
        m_board->Update(2000);
        QCOMPARE(called, 0);
        QVERIFY(m_events.isEmpty());
        for (const auto &s : m_board->coinstacks())
            QCOMPARE(s->topCoin()->alpha(), 1.0);
        // The local model ends with this function, so the board goes back to the lasting one
        // first.
        m_board->setData(m_model.get());
    }

    void poppedCellsLoseTheirTopCoin()
    {
        // Kept only to compare addresses; after the pop it is not to be used as a coin.
        Coin *top = stack(4, 2)->topCoin();
        m_model->popLetter(4, 2);
        QCOMPARE(stack(4, 2)->coins().size(), size_t(1));
        QVERIFY(stack(4, 2)->topCoin() != top);
        // The stack keeps its own copy of the texts, in step with the model.
        QCOMPARE(stack(4, 2)->letters(), m_model->getLetters(4, 2));
    }

    // Both counters must stand still when the board changes to a second model of the same build:
    // letters come from the cache and coins from the pool.
    void rebuildReusesLettersAndCoins()
    {
        auto other = BoardTestModel::full(2);
        const int rendered = CoinLetterCache::instance().renderCount();
        const int made = CoinPool::instance().coinsMade();
        m_board->setData(other.get());
        QCOMPARE(CoinLetterCache::instance().renderCount(), rendered);
        QCOMPARE(CoinPool::instance().coinsMade(), made);
        // Handed back before the local model is destroyed.
        m_board->setData(m_model.get());
    }

    void largeBurstCentresOnTheView()
    {
        // The cell (-1, -1) stands for no cell, so the burst is placed by the view and not by a
        // stack.
        m_board->addLastWordSymbolParticle(-1, -1, 2, true);
        auto *layer = m_board->particlesRoot();
        auto *burst = static_cast<ParticleSystem *>(layer->children().front());
        QCOMPARE(burst->scale(), 2.6);
        // The emitter's place is in the burst's own units, so it is multiplied by the scale to get
        // view pixels: half of 960 across, and 84 px above half of 640.
        QCOMPARE(burst->emitterX() * burst->scale(), 480.0);
        QCOMPARE(burst->emitterY() * burst->scale(), 320.0 - 84);
        QCOMPARE(burst->config().maxParticles, 180);
        // It lasts 3.2 s of the 2D clock.
        m_board->renderFrame(3199);
        QCOMPARE(layer->activeCount(), 1);
        // At 3199 ms the burst was still there; this last millisecond ends it.
        m_board->renderFrame(1);
        QCOMPARE(layer->activeCount(), 0);
    }

    void invalidatingRepaintsAllIntoTheSameBuffer()
    {
        m_board->renderFrame(16);
        // constBits() does not detach the image, so this is the address of the frame's real
        // buffer.
        const uchar *buffer = m_board->sceneFrame().image().constBits();
        m_board->sceneFrame().invalidate();
        m_board->renderFrame(16);
        QCOMPARE(m_board->sceneFrame().image().constBits(), buffer);
        // All of it is repainted, although nothing on the board has changed.
        QCOMPARE(m_board->sceneFrame().lastRepaint(), QRegion(m_board->sceneFrame().image().rect()));
    }

    void pictureShowsTheStacksWhereTheLayoutSays()
    {
        m_board->sceneFrame().invalidate();
        m_board->addToPath(QPoint(4, 2));
        m_board->renderFrame(16); // validates the selection
        // A change is taken in by one frame and drawn by the next, so the picture comes from the
        // second call.
        const QImage picture = m_board->renderFrame(16);
        keepPicture(picture, QStringLiteral("board-960x640.png"));
        // Layout positions are logical pixels; the picture has the screen's pixel ratio.
        const qreal dpr = picture.devicePixelRatio();
        const auto at = [dpr](const QImage &image, int x, int y) { return image.pixelColor(QPoint(x, y) * dpr); };
        // Allows a total difference below 60 over the three channels, which leaves room for
        // shading.
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60;
        };
        for (const auto &s : m_board->coinstacks()) {
            // Inside the coin, left of its text and clear of the selected ring beside it.
            const QColor c = at(picture, s->stackX() - 60, s->stackY());
            QVERIFY2(near(c, BoardTestArt::kBody), qPrintable(s->toString() + " " + c.name()));
        }
        // Above the board's rectangle, which starts at 44.8.
        QVERIFY(near(at(picture, 20, 20), BoardTestArt::kBackground));
        // Below the board: the coins' random jitter never reaches there.
        QVERIFY(near(at(picture, 480, 600), BoardTestArt::kBackground));

        // A steady frame repaints nothing; a fading coin only its own stack's area.
        m_board->renderFrame(16);
        QVERIFY(m_board->sceneFrame().lastRepaint().isEmpty());
        stack(0, 2)->topCoin()->setAlpha(0.5);
        m_board->renderFrame(16); // validates
        const QImage faded = m_board->renderFrame(16);
        const QRect repainted = m_board->sceneFrame().lastRepaint().boundingRect();
        QVERIFY(!repainted.isEmpty());
        // The coin at (0, 2) is centred at 110 and ends at 200. The limit of 230 leaves 30 px of
        // room and stays well left of the centre stack.
        QVERIFY2(repainted.right() < 230 * dpr, qPrintable(QString::number(repainted.right())));
        QCOMPARE(at(faded, 480, 236), at(picture, 480, 236));
        stack(0, 2)->topCoin()->setAlpha(1);
    }

    // Before a round's board is handed over the component shows the
    // background alone: no black frame between two screens.
    void anInactiveBoardShowsTheBackground()
    {
        m_board->setIsGameViewActive(false);
        const QImage picture = m_board->renderFrame(16);
        // Active again before the checks, since a failed one would leave the shared board switched
        // off.
        m_board->setIsGameViewActive(true);
        // The centre stack would cover this point, so the background here shows that no coins were
        // drawn.
        QCOMPARE(picture.pixelColor(480, 236), BoardTestArt::kBackground);
        QCOMPARE(picture.pixelColor(5, 635), BoardTestArt::kBackground);
    }

    void resizeLaysTheBoardOutAgain()
    {
        m_board->resize(1280, 800);
        // A later resize lays the board out again but does not send INIT_COMPLETE a second time.
        QCOMPARE(m_initCompletes, 1);
        QCOMPARE(m_board->boardRect(), QRectF(0, 56, 1280, 480));
        // The board's middle is at 56 + 480 / 2 = 296.
        QCOMPARE(stack(4, 2)->position(), QPoint(640, 296));
        // The coin size goes with the width: 180.92 * 1280 / 960 = 241.2, cut to 241.
        QCOMPARE(stack(4, 2)->coinSize(), 241);
        QCOMPARE(m_board->findCoinStackAt(640, 296)->coords(), QPoint(4, 2));
        const QImage picture = m_board->renderFrame(16);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(1280, 800));
        keepPicture(picture, QStringLiteral("board-1280x800.png"));
        // Back to the size that the other tests' figures are based on, which also shows that the
        // layout returns to the same place.
        m_board->resize(960, 640);
        QCOMPARE(stack(4, 2)->position(), QPoint(480, 236));
    }
};

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
