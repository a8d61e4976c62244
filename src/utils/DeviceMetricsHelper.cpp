/*
 * Sorts the device into an operating system, a density bucket and a known model, and derives scale
 * factors from the bucket and the screen width. The results sit in one shared Metrics object and
 * are filled in on demand, with the composite factors calling the simpler ones. The model and its
 * two flags come from a single detection run, so their getters call initialize() first. Screen
 * size and operating system are read from the profile on each call, but factors already computed
 * do not follow them.
 */
#include "utils/DeviceMetricsHelper.h"

#include "platform/DeviceProfile.h"

namespace {

// Everything detected or computed, 0 (or unset) until first use. No factor
// can be 0, so 0 marks "not computed yet".
struct Metrics
{
    QString lastDeviceType;
    // Guards the detection alone; the numeric slots use 0 as their own marker.
    bool initialized = false;
    int lastRuntimeDPI = 0;
    double lastUIScaleFactor = 0;
    bool isAndroid = false;
    bool isIPhone5 = false;
    double totalScaleFactor = 0;
    double totalFixedDPIScaleFactor = 0;
    double lastRealUIScaleFactor = 0;
    double realUIMultiplier = 0;
    double roundedUIMultiplier = 0;
    double particlesScaleFactor = 0;
};

Metrics &metrics()
{
    static Metrics m;
    return m;
}

// The runtime's version text begins with a platform code ("IOS", "QNX",
// "AND"); the profile carries the OS text, whose iOS forms name the device.
QString versionPlatformCode(const QString &os)
{
    if (os.startsWith(QLatin1String("iPhone OS")) || os.startsWith(QLatin1String("iPad OS"))
        || os.startsWith(QLatin1String("iOS"), Qt::CaseInsensitive))
        return QStringLiteral("IOS");
    // Other systems are known by their first three letters: "Android 13" gives "AND".
    return os.left(3).toUpper();
}

template <class Compute>
double cached(double &slot, Compute compute)
{
    // The slot is a reference into the shared metrics, so the computation runs once and later
    // calls return the stored value.
    if (slot == 0)
        slot = compute();
    return slot;
}

// Screens wider than the 320-pixel design width scale with their width.
double designWidthScale() { return DeviceMetricsHelper::screenResolutionX() / 320.0; }
// Compares the width in density-independent units: 640 pixels at scale 2 make exactly 320 and are
// not wider, while 750 make 375 and are.
bool widerThanDesign(double uiScale) { return DeviceMetricsHelper::screenResolutionX() / uiScale > 320; }

} // namespace

QString DeviceMetricsHelper::getOS()
{
    const QString code = versionPlatformCode(DeviceProfile::current().os);
    if (code.startsWith(QLatin1String("IOS")))
        return OSTypes::IOS;
    if (code.startsWith(QLatin1String("QNX")))
        return OSTypes::BB;
    if (code.startsWith(QLatin1String("AND")))
        return OSTypes::ANDROID;
    return OSTypes::UNKNOWN_OS;
}

QString DeviceMetricsHelper::getDeviceType()
{
    initialize();
    return metrics().lastDeviceType;
}

void DeviceMetricsHelper::initialize()
{
    Metrics &m = metrics();
    // Detection runs once, until reset() clears the flag.
    if (m.initialized)
        return;
    m.lastDeviceType = determineDeviceType();
    m.initialized = true;
}

QString DeviceMetricsHelper::determineDeviceType()
{
    // Besides returning the model, this sets the isAndroid and isIPhone5 flags. Sizes must match
    // exactly and in portrait: 640 × 1136 is recognised, 1136 × 640 is not.
    const QString os = getOS();
    const int dpi = runtimeDPI();
    const int w = screenResolutionX();
    const int h = screenResolutionY();
    if (os == OSTypes::IOS) {
        if (dpi == 320) {
            if (w == 640 && h == 960)
                return MobileDeviceTypes::IPHONE_4;
            if (w == 640 && h == 1136) {
                metrics().isIPhone5 = true;
                return MobileDeviceTypes::IPHONE_5;
            }
        } else if (dpi == 240) {
            if (w == 1536 && h == 2048)
                return MobileDeviceTypes::IPAD3;
        } else if (dpi == 160) {
            if (w == 320 && h == 480)
                return MobileDeviceTypes::IPHONE_3;
            if (w == 768 && h == 1024)
                return MobileDeviceTypes::IPAD;
        }
    } else if (os == OSTypes::ANDROID) {
        // Android devices are only flagged; their type remains the unknown one.
        metrics().isAndroid = true;
    }
    return MobileDeviceTypes::UNKNOWN_DEVICE_TYPE;
}

int DeviceMetricsHelper::runtimeDPI()
{
    Metrics &m = metrics();
    if (m.lastRuntimeDPI == 0)
        m.lastRuntimeDPI = roundRuntimeDPI(DeviceProfile::current().dpi);
    return m.lastRuntimeDPI;
}

int DeviceMetricsHelper::roundRuntimeDPI(double screenDPI)
{
    // The limits give 199 → 160, 264 → 240 and 280 → 320. The third test is written out because a
    // NaN fails every comparison and must reach the last return.
    if (screenDPI < 200)
        return 160;
    if (screenDPI < 280)
        return 240;
    if (screenDPI >= 280)
        return 320;
    return 160; // not a number
}

int DeviceMetricsHelper::screenResolutionX() { return DeviceProfile::current().resolution.width(); }

int DeviceMetricsHelper::screenResolutionY() { return DeviceProfile::current().resolution.height(); }

bool DeviceMetricsHelper::isAndroid()
{
    initialize();
    return metrics().isAndroid;
}

bool DeviceMetricsHelper::isIPhone5()
{
    initialize();
    return metrics().isIPhone5;
}

double DeviceMetricsHelper::getUIScaleFactor()
{
    return cached(metrics().lastUIScaleFactor, [] {
        switch (runtimeDPI()) {
        case 320:
            return 2.0;
        case 240:
            return 1.5;
        default:
            return 1.0;
        }
    });
}

double DeviceMetricsHelper::getDPIFixedUIScaleFactor()
{
    // Exact comparison works because getUIScaleFactor returns only the literals 1, 1.5 and 2. The
    // buckets 160, 240 and 320 thus give 2, 3 and 2.
    const double u = getUIScaleFactor();
    if (u == 1)
        return 2;
    if (u == 1.5)
        return 3;
    return u;
}

double DeviceMetricsHelper::getDPI320FixedUIScaleFactor()
{
    // For the buckets 160, 240 and 320 this gives 2, about 1.33 and 1.
    const double u = getUIScaleFactor();
    if (u == 1)
        return 2;
    if (u == 1.5)
        return 1.3333333333333;
    return 1;
}

double DeviceMetricsHelper::getRealUIScaleFactor()
{
    return cached(metrics().lastRealUIScaleFactor, [] {
        switch (runtimeDPI()) {
        case 320:
            return 2.0;
        case 240:
            // About 1.33, where getUIScaleFactor has 1.5 for the same bucket; the two agree for
            // the others.
            return 320.0 / 240.0;
        default:
            return 1.0;
        }
    });
}

double DeviceMetricsHelper::getTotalScaleFactor()
{
    return cached(metrics().totalScaleFactor, [] {
        const double u = getUIScaleFactor();
        // A wide screen scales by width alone, a narrow one by density: at 320 dpi, 640 pixels
        // give 2 and 750 give about 2.34.
        const double total = widerThanDesign(u) ? designWidthScale() : u;
        // The lowest density is doubled on top: 768 pixels at 160 dpi give 2.4 × 2 = 4.8.
        return u == 1 ? total * 2 : total;
    });
}

double DeviceMetricsHelper::getFixedDPITotalScaleFactor()
{
    return cached(metrics().totalFixedDPIScaleFactor, [] {
        const double u = getUIScaleFactor();
        // Differs from getTotalScaleFactor only on screens that are not wider than the design,
        // where the density is left out: 640 pixels at 320 dpi give 1 instead of 2.
        const double total = widerThanDesign(u) ? designWidthScale() : 1.0;
        return u == 1 ? total * 2 : total;
    });
}

double DeviceMetricsHelper::getRealUIMultiplier()
{
    // At 240 dpi and 1536 pixels this is 4.8 × 1.33 = 6.4; getRoundedUIMultiplier multiplies by
    // 1.5 instead and gives 7.2.
    return cached(metrics().realUIMultiplier, [] { return getFixedDPITotalScaleFactor() * getRealUIScaleFactor(); });
}

double DeviceMetricsHelper::getRoundedUIMultiplier()
{
    return cached(metrics().roundedUIMultiplier, [] { return getFixedDPITotalScaleFactor() * getUIScaleFactor(); });
}

double DeviceMetricsHelper::getParticlesScaleFactor()
{
    return cached(metrics().particlesScaleFactor, [] {
        const double u = getUIScaleFactor();
        if (!widerThanDesign(u))
            return u;
        // Large tablets at the lowest density get bigger explosions.
        const bool largeLowDensity = u == 1 && screenResolutionX() > 767;
        // 768 pixels at 160 dpi give 2.4 × 1.23 = 2.952. Unlike the total factors, this one is not
        // doubled at the lowest density.
        return largeLowDensity ? designWidthScale() * 1.23 : designWidthScale();
    });
}

// Replacing the whole struct clears the flags and every slot together, so no factor outlives the
// values it was computed from.
void DeviceMetricsHelper::reset() { metrics() = Metrics(); }
