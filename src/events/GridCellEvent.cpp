/*
 * Packs the cell into a point: column 3, row 1 becomes x 3, y 1.
 */
#include "events/GridCellEvent.h"

GridCellEvent::GridCellEvent(const QString &type, int column, int row)
    : EventOf(type, false, false), m_cell(column, row)
{
}
