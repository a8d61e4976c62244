#pragma once

#include <QString>

// Only its event type is used: the timed mode sends life changes under it.
class LivesMode
{
public:
    LivesMode() = delete;
    inline static const QString LIFE_LOST = QStringLiteral("lifeLost");
};
