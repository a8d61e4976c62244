/*
 * Checks the scale factors, device type and system that are worked out from a device's name,
 * resolution and dpi. Each test puts a made-up device in place through DeviceProfile's override
 * and then reads the static getters of DeviceMetricsHelper. The helper keeps what it has worked
 * out, so a new device counts only after a reset; useDevice and cleanup both do this. The
 * resolution getters are the exception and follow the override at once.
 */
#include "platform/DeviceProfile.h"
#include "utils/DeviceMetricsHelper.h"

#include <QtTest>

namespace {

// The reset is needed after the override, or the getters would go on answering for the device of
// an earlier row.
void useDevice(const QString &os, int width, int height, int dpi)
{
    DeviceProfile profile;
    profile.os = os;
    profile.resolution = QSize(width, height);
    profile.dpi = dpi;
    DeviceProfile::setOverride(profile);
    DeviceMetricsHelper::reset();
}

const QString kIOS = QStringLiteral("iPhone OS 6.1");
const QString kAndroid = QStringLiteral("Android 4.4");

} // namespace

class TestDeviceMetrics : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, so that no made-up device
    // reaches the next one.
    void cleanup()
    {
        DeviceProfile::clearOverride();
        DeviceMetricsHelper::reset();
    }

    void devices_data();
    void devices();
    void buckets_data();
    void buckets();
    void operatingSystems_data();
    void operatingSystems();
    void detectedOnceAndKept();
};

// The columns hang together in these rows. The ui factor is the bucket over 160, so 240 gives 1.5,
// and dpi320Fixed is 320 over the bucket. The fixed total is 1 where the total equals the ui
// factor, as for 480 pixels at 240 dpi, and otherwise the total itself. The real multiplier is
// realUI times the fixed total, and the rounded one is ui times the fixed total.
void TestDeviceMetrics::devices_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("bucket");
    QTest::addColumn<double>("ui");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("fixedTotal");
    QTest::addColumn<double>("realUI");
    QTest::addColumn<double>("realMultiplier");
    QTest::addColumn<double>("roundedMultiplier");
    QTest::addColumn<double>("particles");
    QTest::addColumn<double>("dpiFixed");
    QTest::addColumn<double>("dpi320Fixed");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("android");
    QTest::addColumn<bool>("iphone5");

    // This is 4/3, the real factor of the 240 bucket, where the rounded one is 1.5.
    const double third = 320.0 / 240.0;
    // clang-format off
    QTest::newRow("iphone3") << kIOS << 320 << 480 << 163 << 160 << 1.0 << 2.0 << 2.0 << 1.0 << 2.0 << 2.0 << 1.0
                             << 2.0 << 2.0 << "iphone3" << false << false;
    QTest::newRow("iphone4") << kIOS << 640 << 960 << 326 << 320 << 2.0 << 2.0 << 1.0 << 2.0 << 2.0 << 2.0 << 2.0
                             << 2.0 << 1.0 << "iphone4" << false << false;
    // Only the height differs from the iphone4 row; it alone changes the type and sets the iphone5
    // flag, while the factors stay the same.
    QTest::newRow("iphone5") << kIOS << 640 << 1136 << 326 << 320 << 2.0 << 2.0 << 1.0 << 2.0 << 2.0 << 2.0 << 2.0
                             << 2.0 << 1.0 << "iphone5" << false << true;
    QTest::newRow("ipad") << kIOS << 768 << 1024 << 132 << 160 << 1.0 << 4.8 << 4.8 << 1.0 << 4.8 << 4.8 << 2.952
                          << 2.0 << 2.0 << "ipad" << false << false;
    QTest::newRow("ipad3") << QStringLiteral("iPad OS 7") << 1536 << 2048 << 264 << 240 << 1.5 << 4.8 << 4.8 << third
                           << 6.4 << 7.2 << 4.8 << 3.0 << 1.3333333333333 << "ipad3" << false << false;
    // 264 dpi falls in the 240 bucket, so the two multipliers part: 4/3 times 4.8 is 6.4, and 1.5
    // times 4.8 is 7.2.
    QTest::newRow("android 480") << kAndroid << 480 << 800 << 240 << 240 << 1.5 << 1.5 << 1.0 << third << third
                                 << 1.5 << 1.5 << 3.0 << 1.3333333333333 << "" << true << false;
    // The total is 540 / 320 = 1.6875. It differs from the ui factor of 1.5, so the fixed total
    // keeps it instead of falling to 1.
    QTest::newRow("android 540") << kAndroid << 540 << 960 << 256 << 240 << 1.5 << 1.6875 << 1.6875 << third
                                 << 2.25 << 2.53125 << 1.6875 << 3.0 << 1.3333333333333 << "" << true << false;
    // A resolution that matches no known device gives an empty type, but the factors are still
    // worked out: 750 / 320 = 2.34375.
    QTest::newRow("ios unlisted at 320") << kIOS << 750 << 1334 << 326 << 320 << 2.0 << 2.34375 << 2.34375 << 2.0
                                         << 4.6875 << 4.6875 << 2.34375 << 2.0 << 1.0 << "" << false << false;
    // 96 dpi lands in the lowest bucket, where the total is the width over 160: 1280 / 160 = 8.
    QTest::newRow("desktop") << QStringLiteral("Linux 6.1") << 1280 << 800 << 96 << 160 << 1.0 << 8.0 << 8.0 << 1.0
                             << 8.0 << 8.0 << 4.92 << 2.0 << 2.0 << "" << false << false;
    // clang-format on
}

void TestDeviceMetrics::devices()
{
    QFETCH(QString, os);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dpi);
    useDevice(os, width, height, dpi);

    // QTEST compares with the column of that name in the current row. Doubles are compared with a
    // small tolerance, so 1.3333333333333 is close enough to 4/3.
    QTEST(DeviceMetricsHelper::getDeviceType(), "deviceType");
    QTEST(DeviceMetricsHelper::isAndroid(), "android");
    QTEST(DeviceMetricsHelper::isIPhone5(), "iphone5");
    QTEST(DeviceMetricsHelper::runtimeDPI(), "bucket");
    QTEST(DeviceMetricsHelper::getUIScaleFactor(), "ui");
    QTEST(DeviceMetricsHelper::getTotalScaleFactor(), "total");
    QTEST(DeviceMetricsHelper::getFixedDPITotalScaleFactor(), "fixedTotal");
    QTEST(DeviceMetricsHelper::getRealUIScaleFactor(), "realUI");
    QTEST(DeviceMetricsHelper::getRealUIMultiplier(), "realMultiplier");
    QTEST(DeviceMetricsHelper::getRoundedUIMultiplier(), "roundedMultiplier");
    QTEST(DeviceMetricsHelper::getParticlesScaleFactor(), "particles");
    QTEST(DeviceMetricsHelper::getDPIFixedUIScaleFactor(), "dpiFixed");
    QTEST(DeviceMetricsHelper::getDPI320FixedUIScaleFactor(), "dpi320Fixed");
    QCOMPARE(DeviceMetricsHelper::screenResolutionX(), width);
    QCOMPARE(DeviceMetricsHelper::screenResolutionY(), height);
}

// The limits are 200 and 280, and each belongs to the bucket above it.
void TestDeviceMetrics::buckets_data()
{
    QTest::addColumn<double>("screenDPI");
    QTest::addColumn<int>("bucket");
    QTest::newRow("low") << 132.0 << 160;
    QTest::newRow("just below 200") << 199.9 << 160;
    QTest::newRow("200") << 200.0 << 240;
    QTest::newRow("just below 280") << 279.9 << 240;
    QTest::newRow("280") << 280.0 << 320;
    QTest::newRow("high") << 458.0 << 320;
    // Comparisons with NaN are false, so it must end in the lowest bucket and not in the highest.
    QTest::newRow("not a number") << qQNaN() << 160;
}

void TestDeviceMetrics::buckets()
{
    QFETCH(double, screenDPI);
    QTEST(DeviceMetricsHelper::roundRuntimeDPI(screenDPI), "bucket");
}

void TestDeviceMetrics::operatingSystems_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("expected");
    QTest::newRow("iphone") << QStringLiteral("iPhone OS 17.1") << OSTypes::IOS;
    QTest::newRow("ios") << QStringLiteral("iOS 17") << OSTypes::IOS;
    QTest::newRow("blackberry") << QStringLiteral("QNX 2.1") << OSTypes::BB;
    QTest::newRow("android") << QStringLiteral("Android") << OSTypes::ANDROID;
    QTest::newRow("linux") << QStringLiteral("Linux 6.1") << OSTypes::UNKNOWN_OS;
    QTest::newRow("windows") << QStringLiteral("Windows 11") << OSTypes::UNKNOWN_OS;
    QTest::newRow("none") << QString() << OSTypes::UNKNOWN_OS;
}

void TestDeviceMetrics::operatingSystems()
{
    QFETCH(QString, os);
    // Only the system's name matters here; the resolution and dpi just complete the profile.
    useDevice(os, 640, 960, 326);
    QTEST(DeviceMetricsHelper::getOS(), "expected");
}

void TestDeviceMetrics::detectedOnceAndKept()
{
    useDevice(kAndroid, 540, 960, 256);
    QCOMPARE(DeviceMetricsHelper::getDeviceType(), QString());
    QCOMPARE(DeviceMetricsHelper::getTotalScaleFactor(), 1.6875);

    // A later change of the device is not seen by what was worked out before.
    DeviceProfile other;
    other.os = kIOS;
    other.resolution = QSize(640, 1136);
    other.dpi = 326;
    // The override is set without useDevice on purpose, since that would also reset the kept
    // values.
    DeviceProfile::setOverride(other);
    QCOMPARE(DeviceMetricsHelper::getDeviceType(), QString());
    // These three are read here for the first time in this test, after the change, and still
    // describe the first device. 256 dpi gave the bucket 240, where the new device would give 320.
    QVERIFY(DeviceMetricsHelper::isAndroid());
    QVERIFY(!DeviceMetricsHelper::isIPhone5());
    QCOMPARE(DeviceMetricsHelper::runtimeDPI(), 240);
    QCOMPARE(DeviceMetricsHelper::getTotalScaleFactor(), 1.6875);
    // The resolution itself is read anew.
    QCOMPARE(DeviceMetricsHelper::screenResolutionX(), 640);
}

QTEST_GUILESS_MAIN(TestDeviceMetrics)
#include "tst_devicemetrics.moc"
