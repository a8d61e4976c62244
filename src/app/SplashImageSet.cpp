/*
 * Finds the splash picture for a stage in one pass over the entries.
 */
#include "app/SplashImageSet.h"

QString SplashImageSet::getImageClass(const QString &orientation, int dpi, int resolution) const
{
    const Entry *best = nullptr;
    for (const Entry &e : m_entries) {
        if (!e.orientation.isEmpty() && e.orientation != orientation)
            continue;
        if (e.dpi != 0 && e.dpi != dpi)
            continue;
        if (e.minResolution > resolution)
            continue;
        // With minimums 0, 480 and 960, a resolution of 800 picks 480.
        if (!best || e.minResolution > best->minResolution)
            best = &e;
    }
    return best ? best->picture : QString();
}
