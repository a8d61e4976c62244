#pragma once

#include "model/TileTextGameModes.h"

#include <QList>
#include <QString>

// The cue choices of the options screen; the ids are the stored hints modes.
class CueWithModes
{
public:
    CueWithModes() = delete;

    static inline const QString RESOURCE_BUNDLE = QStringLiteral("VekLocale");

    // A new list each call, with labels looked up now.
    static QList<OptionItem> getList();
    static QString getLocalizedString(const QString &key);
};
