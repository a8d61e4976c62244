/*
 * Describes the device from Qt's system information, unless an override is set, which then
 * replaces the whole profile. Fields that Qt cannot fill keep the defaults of the struct.
 */
#include "platform/DeviceProfile.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <optional>

namespace {
std::optional<DeviceProfile> &overridden()
{
    static std::optional<DeviceProfile> profile;
    return profile;
}
} // namespace

DeviceProfile DeviceProfile::current() { return overridden() ? *overridden() : fromSystem(); }

void DeviceProfile::setOverride(const DeviceProfile &profile) { overridden() = profile; }

void DeviceProfile::clearOverride() { overridden().reset(); }

DeviceProfile DeviceProfile::fromSystem()
{
    DeviceProfile p;
    p.os = QSysInfo::productType() == QLatin1String("windows")
               ? QStringLiteral("Windows %1").arg(QSysInfo::productVersion())
               : QStringLiteral("%1 %2").arg(QSysInfo::kernelType() == QLatin1String("linux")
                                                  ? QStringLiteral("Linux")
                                                  : QSysInfo::prettyProductName(),
                                              QSysInfo::kernelVersion());
    // Screens are known only once the application object exists; without it the DPI stays 96 and
    // the resolution 1280x800.
    if (QGuiApplication::instance()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            p.dpi = qRound(screen->physicalDotsPerInch());
            // Qt gives the size in device-independent pixels: 1280x800 at a ratio of 2 becomes
            // 2560x1600.
            p.resolution = screen->size() * screen->devicePixelRatio();
        }
    }
    const QStringList langs = QLocale::system().uiLanguages();
    // An empty list would leave no preferred language, so the default stays.
    if (!langs.isEmpty())
        p.languages = langs;
    return p;
}
