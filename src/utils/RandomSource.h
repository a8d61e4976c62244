#pragma once

#include <QtGlobal>
#include <functional>

// The one source of random numbers of the board code: a function giving
// uniform numbers in [0, 1). The game uses the unseeded source; tests pass a
// seeded one so that a board can be made again.
using RandomFunction = std::function<double()>;

class RandomSource
{
public:
    static RandomFunction unseeded();
    static RandomFunction seeded(quint32 seed);

    // A random index among n items: the whole part of n times a draw.
    static int index(const RandomFunction &random, int n);
};
