/*
 * Maps coin names to their art through one static table, from which the name list is built once on
 * first use. Unknown names are resolved to the default before art is looked up.
 */
#include "resources/Coins.h"

#include <QList>

namespace {
struct Row
{
    QString name;
    VectorArt (*art)();
};

const QList<Row> &rows()
{
    // "bonus" and "lucky" are separate names that share one picture.
    static const QList<Row> table = {
        {QStringLiteral("bone"), &VectorArt::coin_bone_clean_64x64},
        {QStringLiteral("gold"), &VectorArt::coin_gold_clean_64x64},
        {QStringLiteral("silver"), &VectorArt::coin_silver_clean_64x64},
        {QStringLiteral("bonus"), &VectorArt::coin_lucky_64x64},
        {QStringLiteral("lucky"), &VectorArt::coin_lucky_64x64},
    };
    return table;
}
} // namespace

const QStringList &Coins::names()
{
    static const QStringList list = [] {
        QStringList names;
        for (const Row &row : rows())
            names.append(row.name);
        return names;
    }();
    return list;
}

bool Coins::contains(const QString &name)
{
    return names().contains(name);
}

QString Coins::resolveName(const QString &name)
{
    return contains(name) ? name : DEFAULT_COIN;
}

VectorArt Coins::art(const QString &name)
{
    const QString resolved = resolveName(name);
    for (const Row &row : rows()) {
        if (row.name == resolved)
            return row.art();
    }
    // Not reached while DEFAULT_COIN is in the table, since resolveName returns a name that has a
    // row.
    return {};
}
