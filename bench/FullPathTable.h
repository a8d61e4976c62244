#pragma once

#include "platform/Clock.h"
#include "resources/Paths.h"
#include "services/HexPathManager.h"
#include "utils/EmbeddedDataUtil.h"

// The embedded path table, read in full once on a clock of its own.
inline const HexPathManager &fullPathTable()
{
    static Clock clock;
    static HexPathManager table(clock);
    static bool read = false;
    if (!read) {
        table.readPathData(EmbeddedDataUtil::getEmbeddedByteArray<Paths>(QStringLiteral("paths")), [] { read = true; });
        while (!read)
            clock.advance(150);
    }
    return table;
}
