/*
 * Looks a key up in an in-memory table of overrides before going to QSettings; the table lasts
 * until it is cleared or the process ends.
 */
#include "platform/AppSettings.h"

#include <QHash>
#include <QSettings>

namespace {
QHash<QString, QVariant> &overrides()
{
    static QHash<QString, QVariant> values;
    return values;
}
} // namespace

QVariant AppSettings::value(const QString &key, const QVariant &defaultValue)
{
    const auto it = overrides().constFind(key);
    // Testing for presence, not content, lets an override holding an invalid QVariant win too.
    if (it != overrides().cend())
        return *it;
    return QSettings().value(key, defaultValue);
}

void AppSettings::setOverride(const QString &key, const QVariant &value) { overrides().insert(key, value); }

void AppSettings::clearOverrides() { overrides().clear(); }
