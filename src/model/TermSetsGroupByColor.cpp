/*
 * Sorts entries by the rating they have at construction into three lists of shared pointers, then
 * serves them through a cursor that runs from 0 to 2 and returns to 0 on reset.
 */
#include "model/TermSetsGroupByColor.h"

#include "model/Scores.h"

TermSetsGroupByColor::TermSetsGroupByColor(const QList<Entry> &entries)
{
    for (const Entry &entry : entries) {
        switch (entry->score()) {
        case Scores::RED:
            red.append(entry);
            break;
        case Scores::ORANGE:
        case Scores::YELLOW:
            orange_plus_yellow.append(entry);
            break;
        case Scores::GREEN:
            green.append(entry);
            break;
        // An entry with any other rating lands in no group.
        default:
            break;
        }
    }
}

const QList<TermSetsGroupByColor::Entry> &TermSetsGroupByColor::currentGroup() const
{
    switch (m_current) {
    case 0:
        return red;
    case 1:
        return orange_plus_yellow;
    default:
        return green;
    }
}

int TermSetsGroupByColor::currentScoreGroupLength() const { return int(currentGroup().size()); }

TermSetsGroupByColor::Entry TermSetsGroupByColor::getCurrentScoreGroupItemByIndex(int i) const
{
    return currentGroup().at(i);
}

bool TermSetsGroupByColor::moveToNextScoreGroup()
{
    // 2 is the green group, the last; stopping here keeps the cursor within the three groups.
    if (m_current >= 2)
        return false;
    ++m_current;
    return true;
}
