/*
 * Keeps one ordered table of backgrounds and answers lookups by stored name or level index from
 * it. The choice list is copied from the same table, so a new row reaches both.
 */
#include "resources/Backgrounds.h"

namespace {
struct Row
{
    BackgroundEntry entry;
    // A function pointer, so art is built only when it is asked for.
    VectorArt (*art)();
};

const QList<Row> &rows()
{
    static const QList<Row> table = {
        {{QStringLiteral("Red"), QStringLiteral("red")}, &VectorArt::vector_bg_2},
        {{QStringLiteral("Dark Blue"), QStringLiteral("darkBlue")}, &VectorArt::vector_bg_6},
        {{QStringLiteral("Yellow"), QStringLiteral("yellow")}, &VectorArt::vector_bg_3},
        {{QStringLiteral("Purple"), QStringLiteral("purple")}, &VectorArt::vector_bg_4},
        {{QStringLiteral("Green"), QStringLiteral("green")}, &VectorArt::vector_bg_5},
        {{QStringLiteral("Orange"), QStringLiteral("orange")}, &VectorArt::vector_bg_8},
        {{QStringLiteral("Lime Green"), QStringLiteral("limeGreen")}, &VectorArt::vector_bg_9},
    };
    return table;
}

// Matches the stored name, not the label, and case counts. The pointer stays valid because the
// table is static and constant.
const Row *find(const QString &name)
{
    for (const Row &row : rows()) {
        if (row.entry.value == name)
            return &row;
    }
    return nullptr;
}
} // namespace

const QList<BackgroundEntry> &Backgrounds::backgroundsTemplate()
{
    static const QList<BackgroundEntry> entries = [] {
        QList<BackgroundEntry> list;
        for (const Row &row : rows())
            list.append(row.entry);
        return list;
    }();
    return entries;
}

std::optional<QString> Backgrounds::getCorrespondingToStageBG(int index)
{
    if (index < 0)
        return std::nullopt;
    // With seven rows, index 9 gives 9 % 7 = 2, "yellow"; index 7 starts again at "red".
    return rows()[index % rows().size()].entry.value;
}

bool Backgrounds::contains(const QString &name)
{
    return find(name) != nullptr;
}

QString Backgrounds::resolveName(const QString &name)
{
    return contains(name) ? name : DEFAULT_BACKGROUND;
}

VectorArt Backgrounds::art(const QString &name)
{
    // find cannot return null here as long as DEFAULT_BACKGROUND names a row of the table.
    return find(resolveName(name))->art();
}
