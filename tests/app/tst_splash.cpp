/*
 * Checks the splash screen's arithmetic and timing, and the loading view's handling of the back
 * key. The picture placement and image choice are tested as plain calls with numbers in and a
 * transform or class name out. The splash widget itself runs on a hand-driven Clock, so a test
 * decides when each frame happens and counts the complete signals after each step. Nothing here
 * sleeps or depends on the speed of the machine.
 */
#include "app/CustomizedSplashScreen.h"
#include "app/EmbeddedImages.h"
#include "app/VekSplashScreen_TQ.h"
#include "platform/ViewNavigator.h"
#include "views/LoadingView.h"

#include <QtTest>

class TestSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaling_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("fromSet");
        QTest::addColumn<QRectF>("expected"); // where the 1024x768 picture lands on a 960x640 stage
        // Letterbox takes the smaller of 960/1024 = 0.9375 and 640/768 = 0.8333, so the width
        // becomes 853.333 and half of the spare 106.667 lies on each side.
        QTest::newRow("letterbox") << "letterbox" << true << QRectF(53.333, 0, 853.333, 640);
        // Zoom takes the larger factor, 0.9375: the height becomes 720 and the 80 that do not fit
        // are split, giving y = -40.
        QTest::newRow("zoom") << "zoom" << true << QRectF(0, -40, 960, 720);
        QTest::newRow("stretch") << "stretch" << true << QRectF(0, 0, 960, 640);
        // Unscaled but still centred: (960 - 1024) / 2 = -32 and (640 - 768) / 2 = -64.
        QTest::newRow("none") << "none" << false << QRectF(-32, -64, 1024, 768);
    }
    void scaling()
    {
        QFETCH(QString, mode);
        QFETCH(bool, fromSet);
        QFETCH(QRectF, expected);
        const QTransform t =
            CustomizedSplashScreen::pictureTransform(mode, QSizeF(960, 640), 1.0, QSizeF(1024, 768), fromSet);
        const QRectF placed = t.mapRect(QRectF(0, 0, 1024, 768));
        // The expected values are rounded to three decimals, so an exact QRectF comparison would
        // fail on 53.333.
        QVERIFY2(qAbs(placed.x() - expected.x()) < 0.01 && qAbs(placed.y() - expected.y()) < 0.01 &&
                     qAbs(placed.width() - expected.width()) < 0.01 &&
                     qAbs(placed.height() - expected.height()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
    }

    void noneUnderRootScaleUndoesIt()
    {
        const QTransform t = CustomizedSplashScreen::pictureTransform("none", QSizeF(960, 640), 2.0, QSizeF(480, 320), true);
        // A root scale of 2 is cancelled by 1/2, which keeps one picture pixel on one screen
        // pixel.
        QCOMPARE(t.m11(), 0.5);
    }

    void imageSetPicksByOrientationDpiAndResolution()
    {
        VekSplashScreen_TQ set;
        QCOMPARE(set.getImageClass("landscape", 160, 480), QStringLiteral("splash_480x320"));
        QCOMPARE(set.getImageClass("landscape", 320, 1280), QStringLiteral("splash_1024x768"));
        QCOMPARE(set.getImageClass("portrait", 320, 1136), QStringLiteral("splash_640x1136"));
        QCOMPARE(set.picture("splash_720x480").size(), QSize(720, 480));
    }

    void holdsForTheMinimumTime()
    {
        Clock clock;
        SplashConfiguration config;
        config.imageSet = std::make_shared<VekSplashScreen_TQ>();
        config.scaleMode = QStringLiteral("letterbox");
        // A fixed 320 keeps the picture choice independent of the screen the test runs on.
        config.dpiProvider = [] { return 320; };
        CustomizedSplashScreen splash(config, clock);
        QSignalSpy completed(&splash, &CustomizedSplashScreen::complete);
        splash.resize(1280, 800);
        splash.show();
        QCOMPARE(splash.currentPictureClass(), QStringLiteral("splash_1024x768"));
        QCOMPARE(EmbeddedImages::SPLASH_SCREEN_IMAGE_CLASS, QStringLiteral("splash_1024x768"));
        splash.initializationComplete(); // before the display start is recorded: waits
        QCOMPARE(completed.count(), 0);
        clock.advance(16); // the start is recorded at this frame
        clock.advance(600);
        QCOMPARE(completed.count(), 0);
        clock.advance(400); // display time is exactly 1000: not yet over it
        QCOMPARE(completed.count(), 0);
        // Brings the display time to 600 + 400 + 16 = 1016, the first frame past the minimum,
        // where the earlier request is finally honoured.
        clock.advance(16);
        QCOMPARE(completed.count(), 1);
        const QImage shot = splash.grab().toImage();
        QVERIFY(shot.pixelColor(640, 400) != QColor(Qt::black));
    }

    void withoutConfigurationEndsAtOnce()
    {
        Clock clock;
        CustomizedSplashScreen splash(std::nullopt, clock);
        QSignalSpy completed(&splash, &CustomizedSplashScreen::complete);
        splash.initializationComplete();
        QCOMPARE(completed.count(), 1);
    }

    void loadingViewSwallowsTheBackKey()
    {
        Clock clock;
        ViewNavigator nav(clock);
        nav.pushView([] { return new LoadingView; });
        // With a second view on the stack, a back key that got through would show as a length of
        // 1.
        nav.pushView([] { return new LoadingView; });
        bool heardByOthers = false;
        nav.activeView()->events().addEventListener(View::BACK_KEY_PRESSED, [&](Event &) { heardByOthers = true; });
        QVERIFY(nav.handleBackKey());
        QCOMPARE(nav.length(), 2);
        QVERIFY(!heardByOthers);
        QCOMPARE(nav.activeView()->currentState(), LoadingView::LOADING_STATE);
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
