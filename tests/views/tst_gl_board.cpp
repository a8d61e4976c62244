#include "controller/ProfileDataManager.h"
#include "platform/AppSettings.h"
#include "platform/scene/BoardGLSurface.h"
#include "support/TestSupport.h"
#include "views/BoardEventLog.h"
#include "views/BoardPaintCounter.h"
#include "views/BoardTestArt.h"
#include "views/BoardTestModel.h"
#include "views/board/CoinStack.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QtTest>

// The board on its GPU surface, on a real display. The display's renderer
// here is a software one, for which the board would pick the raster surface:
// the setting holds it on the GPU surface.
class TestGlBoard : public QObject
{
    Q_OBJECT
    TemporaryProfile m_profile;

private slots:
    void initTestCase()
    {
        AppSettings::setOverride(QStringLiteral("board/surface"), QStringLiteral("gpu"));
        BoardTestArt::useDevice();
        BoardTestArt::installWithBackground();
    }
    void cleanupTestCase() { ProfileDataManager::resetForTests(); }

    void boardOnTheGpuSurface()
    {
        QVERIFY(ZaviruDorIroz3O::useGpuSurface());
        ZaviruDorIroz3O board;
        board.setBoardHeight(0.6);
        board.resize(960, 640);
        BoardEventLog events(board);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QTRY_COMPARE(events.inits, 1);

        auto model = BoardTestModel::full(3, {QStringLiteral("look"), QStringLiteral("up"), QStringLiteral("give")});
        model->pushLetter(QString(QChar(0x00D7)) + QLatin1Char('2'), 2, 0);
        board.setData(model.get());
        board.addToPath(QPoint(4, 2));
        auto *surface = board.findChild<BoardGLSurface *>();
        QVERIFY(surface);
        QTRY_VERIFY(surface->hasContext());
        QTest::qWait(200); // a few frames: the selection shows from the next one

        const QImage picture = surface->grabFramebuffer();
        keepPicture(picture, QStringLiteral("gl-board-960x640.png"));
        // The raster surface draws the very same frame.
        QCOMPARE(board.renderFrame(0).convertToFormat(picture.format()), picture);
        const QStringList offColour = BoardTestArt::stacksOffColour(board, picture);
        QVERIFY2(offColour.isEmpty(), qPrintable(offColour.join(QStringLiteral(", "))));

        // A found term's burst shows over the coins, on the same surface.
        board.addJucierFeedbackOnLastWordLetter(QPoint(6, 2));
        board.fadePath({QPoint(2, 2)}, 1000);
        for (int i = 0; i < 30; ++i)
            board.Update(16);
        QTest::qWait(300);
        keepPicture(surface->grabFramebuffer(), QStringLiteral("gl-board-burst-and-fade.png"));

        // Once the burst has played out the surface draws nothing more.
        for (int i = 0; i < 40; ++i)
            board.Update(16);
        auto *frameTimer = board.findChild<QTimer *>(QStringLiteral("frameTimer"));
        QVERIFY(frameTimer);
        QTRY_VERIFY_WITH_TIMEOUT(!frameTimer->isActive(), 5000);
        BoardPaintCounter frames(surface);
        QTest::qWait(300);
        QCOMPARE(frames.paints, 0);
        board.addToPath(QPoint(6, 2));
        QTRY_VERIFY(frames.paints > 0);

        QTest::mouseClick(&board, Qt::LeftButton, {}, board.getCoinstackAt(6, 2)->position());
        QTest::mousePress(&board, Qt::LeftButton, {}, board.getCoinstackAt(4, 2)->position());
        QTest::mouseMove(&board, board.getCoinstackAt(5, 3)->position());
        QTest::mouseRelease(&board, Qt::LeftButton, {}, board.getCoinstackAt(5, 3)->position());
        QCOMPARE(events.clicks, (QStringList{"6,2", "4,2", "5,3"}));
        board.setData(nullptr);
    }
};

QTEST_MAIN(TestGlBoard)
#include "tst_gl_board.moc"
