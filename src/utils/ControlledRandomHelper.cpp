/*
 * Hands out indexes without repeats by keeping a list of those already used. The list is optional:
 * unset means setup() has not run, and drawn() then throws, while an empty list means a fresh
 * cycle. Each drawing path appends its result, since the list's size decides whether the cycle
 * goes on, has one index left or is used up.
 */
#include "utils/ControlledRandomHelper.h"

#include <stdexcept>

ControlledRandomHelper::ControlledRandomHelper(RandomFunction random)
    : m_random(std::move(random))
{
}

void ControlledRandomHelper::setup(int n, bool useRandomUntilDesired,
                                   bool recreateRandomListWhenNoMoreRandomItemsAvailable)
{
    m_n = n;
    m_useRandomUntilDesired = useRandomUntilDesired;
    m_recreateRandomListWhenNoMoreRandomItemsAvailable = recreateRandomListWhenNoMoreRandomItemsAvailable;
    m_drawn.emplace();
}

const QList<int> &ControlledRandomHelper::drawn() const
{
    if (!m_drawn)
        throw std::logic_error("ControlledRandomHelper used before setup");
    return *m_drawn;
}

int ControlledRandomHelper::getControlledRandomNumber()
{
    const qsizetype d = drawn().size();
    // The last index needs no random draw: with n = 4 and 2, 0, 3 used, the scan from 0 finds 1.
    if (m_n - d == 1) {
        int index = 0;
        while (m_drawn->contains(index))
            ++index;
        m_drawn->append(index);
        return index;
    }
    if (m_n <= d) {
        if (m_recreateRandomListWhenNoMoreRandomItemsAvailable)
            return -1;
        if (m_n < 1)
            throw std::logic_error("ControlledRandomHelper needs a range of at least one index");
        // A new cycle forgets the old one entirely, so its first index may equal the last one of
        // the cycle before.
        m_drawn->clear();
        const int index = basicDraw(m_n);
        m_drawn->append(index);
        return index;
    }
    return getDesirableRandomNumber();
}

int ControlledRandomHelper::getDesirableRandomNumber()
{
    const QList<int> &used = drawn();
    // Without an unused index the redraw loop below would never end.
    if (used.size() >= m_n)
        throw std::logic_error("ControlledRandomHelper has no unused index left");
    int index;
    if (m_useRandomUntilDesired) {
        do {
            index = basicDraw(m_n);
        } while (used.contains(index));
    } else {
        QList<int> unused;
        unused.reserve(m_n - used.size());
        for (int i = 0; i < m_n; ++i) {
            if (!used.contains(i))
                unused.append(i);
        }
        // Draws a position, not an index: with n = 5 and 1, 3 used, the unused ones are 0, 2, 4,
        // and position 1 gives 2.
        index = unused.at(basicDraw(int(unused.size())));
    }
    m_drawn->append(index);
    return index;
}

void ControlledRandomHelper::addControlledRandomNumber(int index, int)
{
    // A duplicate entry would inflate the size and end the cycle early.
    if (!drawn().contains(index))
        m_drawn->append(index);
}

void ControlledRandomHelper::reset()
{
    m_drawn.reset();
    m_n = -1;
}
