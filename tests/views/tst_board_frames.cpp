/*
 * Watches one shown board in real time to see that its frame timer runs while something changes
 * and stops once the last change is drawn. The board, its model and the paint counter are built
 * once in initTestCase and shared, so init waits in settle for a quiet board before each test or
 * data row. A test then zeroes the counter, causes a change and looks at the paints and the timer.
 * The renderer test at the end needs no board and only classifies names.
 */
#include "controller/ProfileDataManager.h"
#include "platform/scene/BoardGLSurface.h"
#include "support/TestSupport.h"
#include "views/BoardPaintCounter.h"
#include "views/BoardTestArt.h"
#include "views/BoardTestModel.h"
#include "views/board/Coin.h"
#include "views/board/CoinStack.h"
#include "views/board/ParticlesLayerSprite.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QtTest>

using BoardChange = std::function<void(ZaviruDorIroz3O &, DevedaHexGridStack &)>;
// QVariant must be able to hold the function, since addColumn and QFETCH pass each change through
// a data row.
Q_DECLARE_METATYPE(BoardChange)

// The board's own frame loop in real time: it draws while something on it
// changes and stands still, timer and all, when nothing does.
class TestBoardFrames : public QObject
{
    Q_OBJECT
    TemporaryProfile m_profile;
    std::unique_ptr<ZaviruDorIroz3O> m_board;
    // Owned here and lent to the board as a raw pointer; cleanupTestCase destroys the board first,
    // so the model outlives it.
    std::unique_ptr<DevedaHexGridStack> m_model;
    std::unique_ptr<BoardPaintCounter> m_frames;
    QTimer *m_frameTimer = nullptr;

    // Waits until the board has drawn what changed, its last frame included,
    // and its timer has stopped.
    bool settle()
    {
        // One budget for the whole loop: each wait gets only the time that remains, so a timer
        // that stays active ends in false after 5 s instead of hanging the test.
        QDeadlineTimer deadline(5000);
        while (QTest::qWaitFor([this] { return !m_frameTimer->isActive(); }, int(deadline.remainingTime()))) {
            // A stopped timer is not proof enough, as events still queued may start it again. It
            // counts as settled only if it is also idle after 50 ms of event handling.
            QTest::qWait(50);
            if (!m_frameTimer->isActive())
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        BoardTestArt::useDevice();
        BoardTestArt::installWithBackground();
        m_board = std::make_unique<ZaviruDorIroz3O>();
        m_board->setBoardHeight(0.6);
        m_board->resize(960, 640);
        m_frames = std::make_unique<BoardPaintCounter>(m_board.get());
        m_frameTimer = m_board->findChild<QTimer *>(QStringLiteral("frameTimer"));
        QVERIFY(m_frameTimer);
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
        m_model = BoardTestModel::full(3);
        m_board->setData(m_model.get());
    }

    void cleanupTestCase()
    {
        m_frames.reset();
        m_board.reset();
        ProfileDataManager::resetForTests();
    }

    void init() { QVERIFY(settle()); }

    void aStillBoardDrawsNothing()
    {
        m_frames->paints = 0;
        QTest::qWait(300);
        QCOMPARE(m_frames->paints, 0);
        QVERIFY(!m_frameTimer->isActive());
    }

    // Each change is drawn, up to its last frame, and then the board stands
    // still again.
    void changesAreDrawnAndThenTheBoardStops_data()
    {
        QTest::addColumn<BoardChange>("change");
        using Change = BoardChange;
        QTest::newRow("selection") << Change([](ZaviruDorIroz3O &b, DevedaHexGridStack &) { b.addToPath({4, 2}); });
        // Touches the model alone, so the board has to learn of the change from it.
        QTest::newRow("popped cell")
            << Change([](ZaviruDorIroz3O &, DevedaHexGridStack &model) { model.popLetter(6, 2); });
        QTest::newRow("fade on the application frame") << Change([](ZaviruDorIroz3O &b, DevedaHexGridStack &) {
            b.fadePath({QPoint(2, 2)}, 100);
            // Eight steps of 16 ms make 128 ms, enough to finish the 100 ms fade. The wait in each
            // step lets the event loop draw the frames in between.
            for (int i = 0; i <= 7; ++i) {
                b.Update(16);
                QTest::qWait(16);
            }
        });
        QTest::newRow("tween on the 2D clock") << Change([](ZaviruDorIroz3O &b, DevedaHexGridStack &) {
            Coin *coin = b.getCoinstackAt(3, 1)->topCoin();
            // At p = 1 the coin's alpha is 0.5. The lambda keeps a bare pointer, so the coin must
            // live until the tween is over.
            b.particlesClock().tween(150, [coin](qreal p) { coin->setAlpha(1 - p / 2); });
        });
        QTest::newRow("new size") << Change([](ZaviruDorIroz3O &b, DevedaHexGridStack &) { b.resize(1000, 640); });
    }
    void changesAreDrawnAndThenTheBoardStops()
    {
        QFETCH(BoardChange, change);
        // Zeroed before the change, because the fade row already draws frames while its function
        // runs.
        m_frames->paints = 0;
        change(*m_board, *m_model);
        QTRY_VERIFY(m_frames->paints > 0);
        QVERIFY(settle());
        // The last frame drawn already showed everything: a fresh one finds
        // nothing left to repaint.
        m_board->renderFrame(0);
        QVERIFY(m_board->sceneFrame().lastRepaint().isEmpty());
        m_frames->paints = 0;
        QTest::qWait(100);
        QCOMPARE(m_frames->paints, 0);
    }

    void aBurstIsDrawnWhileItPlays()
    {
        m_frames->paints = 0;
        m_board->addJucierFeedbackOnLastWordLetter(QPoint(4, 2));
        // 1.3 s of bursting at the frame rate makes many more.
        QTRY_VERIFY(m_frames->paints >= 10);
        QVERIFY(m_frameTimer->isActive());
        QVERIFY(settle());
        QCOMPARE(m_board->particlesRoot()->activeCount(), 0);
    }

    // Calls that only wait on the 2D clock draw no frames; the time the board
    // stood still before they were scheduled does not count toward them.
    void waitingCallsKeepTheirTimeAndDrawNothing()
    {
        // If this idle time were credited to the call below, its 250 ms would be up after about 50
        // ms and the elapsed check would fail.
        QTest::qWait(200);
        m_frames->paints = 0;
        QElapsedTimer waited;
        waited.start();
        qint64 firedAfter = -1;
        m_board->particlesClock().delayedCall(250, [&] { firedAfter = waited.elapsed(); });
        QTRY_VERIFY(firedAfter >= 0);
        QVERIFY2(firedAfter >= 250, qPrintable(QString::number(firedAfter)));
        QCOMPARE(m_frames->paints, 0);
        QVERIFY(settle());
    }

    void aHiddenOrInactiveBoardStops()
    {
        // The burst gives the board something to animate throughout. No event loop runs between
        // the steps before settle, so the calls themselves must stop and restart the timer.
        m_board->addJucierFeedbackOnLastWordLetter(QPoint(4, 2));
        QVERIFY(m_frameTimer->isActive());
        m_board->setIsGameViewActive(false);
        QVERIFY(!m_frameTimer->isActive());
        m_board->setIsGameViewActive(true);
        QVERIFY(m_frameTimer->isActive());
        m_board->hide();
        QVERIFY(!m_frameTimer->isActive());
        m_board->show();
        QVERIFY(m_frameTimer->isActive());
        QVERIFY(settle());
    }

    void softwareRenderersAreKnown_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "softpipe" << true;
        QTest::newRow("swrast") << "Software Rasterizer" << true;
        QTest::newRow("intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        // A hardware driver can name LLVM too, so that word alone must not mark a renderer as
        // software.
        QTest::newRow("radeon") << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)" << false;
        QTest::newRow("nvidia") << "NVIDIA GeForce GTX 1650/PCIe/SSE2" << false;
    }
    void softwareRenderersAreKnown()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QCOMPARE(BoardGLSurface::isSoftwareRenderer(renderer), software);
    }
};

QTEST_MAIN(TestBoardFrames)
#include "tst_board_frames.moc"
