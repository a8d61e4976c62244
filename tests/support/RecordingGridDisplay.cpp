/*
 * Acts as a board without drawing: each call is noted as text in operations, and the fades also
 * keep their cells in lists. An animation is only a delayed call on clock, which sends the
 * completion event once that time has passed. Input runs the other way, with click() and the
 * deselect methods sending the events a player's taps would.
 */
#include "support/RecordingGridDisplay.h"

#include "events/GridCellEvent.h"

QString cellsText(const QList<QPoint> &cells)
{
    QStringList parts;
    for (const QPoint &c : cells)
        parts << QStringLiteral("(%1,%2)").arg(c.x()).arg(c.y());
    return parts.join(u' ');
}

void RecordingGridDisplay::setData(DevedaHexGridStack *model)
{
    // Setting the same model again changes nothing and is not recorded.
    if (model == m_data)
        return;
    m_data = model;
    operations << QStringLiteral("setData");
}

void RecordingGridDisplay::addToPath(const QPoint &cell)
{
    m_selectedPath.append(cell);
    operations << QStringLiteral("addToPath ") + cellsText({cell});
}

void RecordingGridDisplay::removeFromPath(const QPoint &cell)
{
    operations << QStringLiteral("removeFromPath ") + cellsText({cell});
}

void RecordingGridDisplay::resetPath()
{
    m_selectedPath = QList<QPoint>();
    operations << QStringLiteral("resetPath");
}

// Each effect has one slot, so starting it again cancels the earlier run and only the latest sends
// its completion event.
void RecordingGridDisplay::replace(Clock::CallId &slot, qint64 ms, const QString &completionType)
{
    clock.cancel(slot);
    slot = clock.delayedCall(ms, [this, completionType] { dispatchEvent(Event(completionType)); });
}

void RecordingGridDisplay::flashPath(quint32 colour, const QList<QPoint> &cells, int onTimeMs, int offTimeMs,
                                     int repetitions)
{
    operations << QStringLiteral("flashPath %1 ").arg(colour, 6, 16, QLatin1Char('0')) + cellsText(cells);
    // One flash, then an off and an on time per repetition: 100 on, 50 off and 2 repetitions end
    // after 100 + 2 * 150 = 400 ms.
    replace(m_flash, onTimeMs + repetitions * (offTimeMs + onTimeMs), FLASH_COMPLETED);
}

void RecordingGridDisplay::fadePath(const QList<QPoint> &cells, int durationMs)
{
    operations << QStringLiteral("fadePath ") + cellsText(cells);
    fadedPaths << cells;
    replace(m_fade, durationMs, FADE_COMPLETED);
}

void RecordingGridDisplay::fadeBonusTiles(const QList<QPoint> &cells, int durationMs)
{
    operations << QStringLiteral("fadeBonusTiles ") + cellsText(cells);
    fadedBonusTiles << cells;
    replace(m_bonusFade, durationMs, BONUS_TILES_FADE_COMPLETED);
}

void RecordingGridDisplay::fadeUnusedBonusTiles(const QList<QPoint> &cells, int durationMs)
{
    operations << QStringLiteral("fadeUnusedBonusTiles ") + cellsText(cells);
    fadedUnusedBonusTiles << cells;
    replace(m_unusedFade, durationMs, UNUSED_BONUS_TILES_FADE_COMPLETED);
}

void RecordingGridDisplay::removeDistractingTiles(const QList<QPoint> &cells, std::function<void()> completed)
{
    operations << QStringLiteral("removeDistractingTiles ") + cellsText(cells);
    // 3 cells take 900 + 400 = 1300 ms; 6 cells pass the limit and take 1800 + 400 + 400 = 2600
    // ms.
    qint64 delay = 300 * cells.size() + 2 * 200;
    if (cells.size() > 5)
        delay += 400;
    // No slot is used, so a second call does not cancel the first and both callbacks run.
    clock.delayedCall(delay, std::move(completed));
}

void RecordingGridDisplay::addJucierFeedbackOnLastWordLetter(const QPoint &cell)
{
    operations << QStringLiteral("burst ") + cellsText({cell});
}

QPointF RecordingGridDisplay::getCoinstackPositionAt(const QPoint &cell) const
{
    return QPointF(cell.x() * 100, cell.y() * 50);
}

void RecordingGridDisplay::click(const QPoint &cell)
{
    // Only clicks are held back here; the deselect requests below go out regardless.
    if (m_ignoreInput)
        return;
    GridCellEvent event(CELL_CLICKED, cell.x(), cell.y());
    dispatchEvent(event);
}

void RecordingGridDisplay::deselectLast()
{
    dispatchEvent(Event(DESELECT_ACTIVE_TILE_REQUEST));
}

void RecordingGridDisplay::deselectAll()
{
    dispatchEvent(Event(DESELECT_ALL_TILES_REQUEST));
}
