#pragma once

#include "platform/Event.h"

#include <QList>
#include <QPointF>
#include <memory>

// The points and board positions of the "×2" tiles a found term collected,
// for the labels the game screen shows above them. Copies share the lists.
class BoogleGridEvent : public EventOf<BoogleGridEvent>
{
public:
    inline static const QString SHOW_LUCKY_POINTS_FOR_BONUS_TILES = QStringLiteral("showLuckyPointsForBonusTiles");

    explicit BoogleGridEvent(const QString &type, bool bubbles = false, bool cancelable = false);

    QList<int> &luckyPoints() { return *m_luckyPoints; }
    const QList<int> &luckyPoints() const { return *m_luckyPoints; }
    QList<QPointF> &bonusTileCoordinates() { return *m_bonusTileCoordinates; }
    const QList<QPointF> &bonusTileCoordinates() const { return *m_bonusTileCoordinates; }

    std::shared_ptr<Event> clone() const override;

private:
    std::shared_ptr<QList<int>> m_luckyPoints = std::make_shared<QList<int>>();
    std::shared_ptr<QList<QPointF>> m_bonusTileCoordinates = std::make_shared<QList<QPointF>>();
};
