#pragma once

#include <QString>
#include <QVariant>

// Settings that belong to the installation rather than the player: store ids,
// links, service keys. They are read from the user's QSettings with built-in
// defaults, so a deployment can change them without a rebuild. Values read
// here may be secrets: never log them.
class AppSettings
{
public:
    AppSettings() = delete;

    // The override for `key` if a test set one, else the QSettings value, else `defaultValue`.
    static QVariant value(const QString &key, const QVariant &defaultValue);

    static void setOverride(const QString &key, const QVariant &value);
    static void clearOverrides();
};
