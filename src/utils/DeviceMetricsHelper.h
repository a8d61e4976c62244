#pragma once

#include <QString>

// Operating systems as the device metrics tell them.
struct OSTypes
{
    static inline const QString IOS = QStringLiteral("IOS");
    static inline const QString ANDROID = QStringLiteral("Android");
    static inline const QString BB = QStringLiteral("BB");
    static inline const QString UNKNOWN_OS = QStringLiteral("UNKNOWN_OS");
};

// The few device classes that layouts tell apart.
struct MobileDeviceTypes
{
    static inline const QString IPHONE_5 = QStringLiteral("iphone5");
    static inline const QString IPHONE_4 = QStringLiteral("iphone4");
    static inline const QString IPHONE_3 = QStringLiteral("iphone3");
    static inline const QString IPAD = QStringLiteral("ipad");
    static inline const QString IPAD3 = QStringLiteral("ipad3");
    static inline const QString UNKNOWN_DEVICE_TYPE;
};

// What device the game runs on, and the factors that size the UI (authored
// for 320 dpi and a 320-pixel design width), the board and its particles.
// Read from the DeviceProfile on first use and kept for the process: a change
// of screen or density later on is not seen.
class DeviceMetricsHelper
{
public:
    DeviceMetricsHelper() = delete;

    static QString getOS();
    static QString getDeviceType();

    // The density bucket: 160, 240 or 320.
    static int runtimeDPI();
    // Read from the device on every call.
    static int screenResolutionX();
    static int screenResolutionY();

    // Both run the device detection when it has not run yet.
    static bool isAndroid();
    static bool isIPhone5();

    static double getUIScaleFactor();
    static double getDPIFixedUIScaleFactor();
    static double getDPI320FixedUIScaleFactor();
    static double getRealUIScaleFactor();
    static double getTotalScaleFactor();
    static double getFixedDPITotalScaleFactor();
    static double getRealUIMultiplier();
    static double getRoundedUIMultiplier();
    static double getParticlesScaleFactor();

    static int roundRuntimeDPI(double screenDPI);

    // Forgets everything detected, so that the next call reads the (changed)
    // DeviceProfile again. For tests.
    static void reset();

private:
    static void initialize();
    static QString determineDeviceType();
};
