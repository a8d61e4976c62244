#include "events/BoogleGridEvent.h"

BoogleGridEvent::BoogleGridEvent(const QString &type, bool bubbles, bool cancelable)
    : EventOf(type, bubbles, cancelable)
{
}

std::shared_ptr<Event> BoogleGridEvent::clone() const
{
    // A copy always announces the labels, whatever type the original had.
    auto copy = std::make_shared<BoogleGridEvent>(SHOW_LUCKY_POINTS_FOR_BONUS_TILES);
    copy->m_luckyPoints = m_luckyPoints;
    copy->m_bonusTileCoordinates = m_bonusTileCoordinates;
    return copy;
}
