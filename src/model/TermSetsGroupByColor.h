#pragma once

#include "model/TermEntry.h"

#include <QList>
#include <memory>

// Term entries sorted once into three rating groups, worst first, with a
// cursor on one group: the board generator draws a round's terms from the
// current group and moves on when it runs out. Each group keeps the order of
// the input; later rating changes do not move entries between groups.
class TermSetsGroupByColor
{
public:
    using Entry = std::shared_ptr<TermEntry>;

    explicit TermSetsGroupByColor(const QList<Entry> &entries);

    QList<Entry> red;
    QList<Entry> orange_plus_yellow;
    QList<Entry> green;

    int currentScoreGroupLength() const;
    // The caller keeps i below currentScoreGroupLength().
    Entry getCurrentScoreGroupItemByIndex(int i) const;
    // False, with the cursor left on green, when it is there already.
    bool moveToNextScoreGroup();
    void resetScoreGroup() { m_current = 0; }

private:
    const QList<Entry> &currentGroup() const;

    int m_current = 0;
};
