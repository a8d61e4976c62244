#pragma once

#include "assets/vector/VectorArt.h"

#include <QString>
#include <QStringList>

// The coin skins and their face art. "bonus" and "lucky" are the kinds of the
// special coins; the others are skins of normal coins.
class Coins
{
public:
    static inline const QString DEFAULT_COIN = QStringLiteral("bone");

    static const QStringList &names();
    static bool contains(const QString &name);
    // A stored skin that is not in the table falls back to the default skin.
    static QString resolveName(const QString &name);
    static VectorArt art(const QString &name);
};
