#include "utils/RandomSource.h"

#include <QRandomGenerator>
#include <algorithm>
#include <memory>

RandomFunction RandomSource::unseeded()
{
    return [] { return QRandomGenerator::global()->generateDouble(); };
}

RandomFunction RandomSource::seeded(quint32 seed)
{
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator] { return generator->generateDouble(); };
}

int RandomSource::index(const RandomFunction &random, int n)
{
    // A source that returned exactly 1 would give n; keep it inside the range.
    return std::min(int(random() * n), n - 1);
}
