#pragma once

#include "assets/vector/VectorArt.h"

#include <QList>
#include <QString>
#include <optional>

// One entry of the background choice: the label shown and the name stored.
struct BackgroundEntry
{
    QString data;
    QString value;
};

// The board backgrounds in their fixed order, their art, and the background
// of each level.
class Backgrounds
{
public:
    static inline const QString DEFAULT_BACKGROUND = QStringLiteral("darkBlue");

    static const QList<BackgroundEntry> &backgroundsTemplate();
    // Names cycle through the table; a negative index names nothing.
    static std::optional<QString> getCorrespondingToStageBG(int index);

    static bool contains(const QString &name);
    // A stored name that is not in the table (an older or damaged profile)
    // falls back to the default background.
    static QString resolveName(const QString &name);
    static VectorArt art(const QString &name);
};
