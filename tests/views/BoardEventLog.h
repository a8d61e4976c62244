#pragma once

#include "events/GridCellEvent.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QStringList>

// What a board tells its listeners: how often it finished its start-up, and
// the cells clicked, as "column,row".
struct BoardEventLog
{
    Q_DISABLE_COPY_MOVE(BoardEventLog) // the listeners hold on to this one

    explicit BoardEventLog(ZaviruDorIroz3O &board)
    {
        board.addEventListener(IGridDisplay::INIT_COMPLETE, [this](Event &) { ++inits; });
        board.addEventListener(IGridDisplay::CELL_CLICKED, [this](Event &e) {
            const QPoint c = static_cast<GridCellEvent &>(e).cell();
            clicks << QStringLiteral("%1,%2").arg(c.x()).arg(c.y());
        });
    }

    int inits = 0;
    QStringList clicks;
};
