#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What the device tells about itself: the OS text (as the runtime gives it,
// e.g. "Linux 6.1", "iPhone OS 17", "Android"), its DPI, its screen resolution
// in pixels and the user's preferred languages, first the most preferred.
// Filled from Qt on the desktop; tests override it.
struct DeviceProfile
{
    QString os;
    int dpi = 96;
    QSize resolution{1280, 800};
    QStringList languages{QStringLiteral("en-US")};

    static DeviceProfile current();
    static void setOverride(const DeviceProfile &profile);
    static void clearOverride();
    static DeviceProfile fromSystem();
};
