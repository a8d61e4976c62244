#pragma once

#include "platform/Event.h"

// The tutorial pager's event: the index (from 0) of the page that now shows.
class PagedGroupEvent : public EventOf<PagedGroupEvent>
{
public:
    static inline const QString POSITION_CHANGED = QStringLiteral("POSITION_CHANGED");
    static inline const QString ITEM_VIDEO_PLAYBACK_COMPLETED = QStringLiteral("ITEM_VIDEO_PLAYBACK_COMPLETED");

    explicit PagedGroupEvent(const QString &type, qint32 position = 0) : EventOf(type), position(position) {}

    qint32 position = 0;
};
