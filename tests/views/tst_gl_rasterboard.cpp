/*
 * Runs one board through its whole cycle where GL is drawn in software: it is shown, given a
 * model, left to settle, compared with its own picture, made to play a burst and then dragged
 * over. BoardEventLog counts its inits and clicks while BoardPaintCounter counts its paints. The
 * steps build on one another, so the waits for the frame timer to stop have to stay between them.
 */
#include "controller/ProfileDataManager.h"
#include "platform/scene/BoardGLSurface.h"
#include "support/TestSupport.h"
#include "views/BoardEventLog.h"
#include "views/BoardPaintCounter.h"
#include "views/BoardTestArt.h"
#include "views/BoardTestModel.h"
#include "views/board/CoinStack.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QtTest>

// The board on a real display whose GL renderer is Mesa's software one: it
// draws with QPainter on its own widget, and never makes a GL surface.
class TestRasterBoard : public QObject
{
    Q_OBJECT
    TemporaryProfile m_profile;

private slots:
    void initTestCase()
    {
        BoardTestArt::useDevice();
        BoardTestArt::installWithBackground();
    }
    void cleanupTestCase() { ProfileDataManager::resetForTests(); }

    void softwareGlDrawsOnARasterSurface()
    {
        QVERIFY(BoardGLSurface::isSoftwareRenderer(BoardGLSurface::rendererName()));
        QVERIFY(!ZaviruDorIroz3O::useGpuSurface());
        // Must stand before the board is made, as the message may come as early as its
        // constructor. Qt Test also fails the function if the message never arrives, so this
        // checks the stated reason too.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(QStringLiteral("^board draws with QPainter on a raster surface: GL "
                                                               "renderer \".*llvmpipe.*\" is a software one$")));
        ZaviruDorIroz3O board;
        board.setBoardHeight(0.6);
        board.resize(960, 640);
        BoardEventLog events(board);
        BoardPaintCounter frames(&board);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QTRY_COMPARE(events.inits, 1);
        QVERIFY(!board.findChild<BoardGLSurface *>());

        auto model = BoardTestModel::full(3, {QStringLiteral("look"), QStringLiteral("up"), QStringLiteral("give")});
        model->pushLetter(QString(QChar(0x00D7)) + QLatin1Char('2'), 2, 0);
        board.setData(model.get());
        board.addToPath(QPoint(4, 2));
        auto *frameTimer = board.findChild<QTimer *>(QStringLiteral("frameTimer"));
        QVERIFY(frameTimer);
        QTRY_VERIFY(!frameTimer->isActive());
        QVERIFY(frames.paints > 0);

        // What the window shows is the board's own frame, as on the GPU surface.
        const QImage picture = board.grab().toImage();
        keepPicture(picture, QStringLiteral("raster-board-960x640.png"));
        const QStringList offColour = BoardTestArt::stacksOffColour(board, picture);
        QVERIFY2(offColour.isEmpty(), qPrintable(offColour.join(QStringLiteral(", "))));

        // Still, it draws nothing; a burst draws until it has played out.
        frames.paints = 0;
        QTest::qWait(300);
        QCOMPARE(frames.paints, 0);
        board.addJucierFeedbackOnLastWordLetter(QPoint(6, 2));
        QTRY_VERIFY(frames.paints >= 10);
        QTRY_VERIFY_WITH_TIMEOUT(!frameTimer->isActive(), 5000);

        QTest::mousePress(&board, Qt::LeftButton, {}, board.getCoinstackAt(4, 2)->position());
        QTest::mouseMove(&board, board.getCoinstackAt(5, 3)->position());
        QTest::mouseRelease(&board, Qt::LeftButton, {}, board.getCoinstackAt(5, 3)->position());
        // A drag from one stack to another logs both, in the order touched.
        QCOMPARE(events.clicks, (QStringList{"4,2", "5,3"}));
        // The model was declared after the board, so it is destroyed first; detaching it keeps the
        // board from holding a dead pointer.
        board.setData(nullptr);
    }
};

QTEST_MAIN(TestRasterBoard)
#include "tst_gl_rasterboard.moc"
