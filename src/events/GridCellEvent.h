#pragma once

#include "platform/Event.h"

#include <QPoint>

// One board cell: "cellPopped" from the board model, "cellClicked" from the
// board component. Neither bubbles nor can be cancelled.
class GridCellEvent : public EventOf<GridCellEvent>
{
public:
    GridCellEvent(const QString &type, int column, int row);

    QPoint cell() const { return m_cell; }

private:
    QPoint m_cell;
};
