#pragma once

#include "utils/RandomSource.h"

#include <QList>
#include <optional>

// Draws indexes 0 to n - 1 so that each comes up once before any comes up
// again. Either draws until an unused index comes up (cheap for large ranges)
// or picks among the unused ones; once all are drawn it either answers -1 for
// ever or starts a new cycle.
class ControlledRandomHelper
{
public:
    explicit ControlledRandomHelper(RandomFunction random = RandomSource::unseeded());

    void setup(int n, bool useRandomUntilDesired = false, bool recreateRandomListWhenNoMoreRandomItemsAvailable = false);
    // The next index, or -1 once all are drawn with the stop flag set.
    int getControlledRandomNumber();
    // One unused index by the chosen way, recorded as drawn. Needs an unused index.
    int getDesirableRandomNumber();
    void addControlledRandomNumber(int index, int n = -1);
    QList<int> getRandomNumbersList() const { return m_drawn.value_or(QList<int>()); }
    // Only setup() makes the helper usable again.
    void reset();

    bool useRandomUntilDesired() const { return m_useRandomUntilDesired; }
    bool recreateRandomListWhenNoMoreRandomItemsAvailable() const
    {
        return m_recreateRandomListWhenNoMoreRandomItemsAvailable;
    }

private:
    const QList<int> &drawn() const;
    int basicDraw(int base) const { return RandomSource::index(m_random, base); }

    RandomFunction m_random;
    std::optional<QList<int>> m_drawn;
    int m_n = -1;
    bool m_useRandomUntilDesired = false;
    // Named as the game names it; true means stop with -1 when all are drawn.
    bool m_recreateRandomListWhenNoMoreRandomItemsAvailable = false;
};
