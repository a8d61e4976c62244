#pragma once

#include "platform/EventDispatcher.h"
#include "platform/scene/SceneMaterial.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <functional>

class Clock;
class DevedaHexGridStack;

// What the round controller and the game modes need of the board component.
// ZaviruDorIroz3O implements it; the round's tests put a recording fake in its
// place, so a whole round runs without a GPU surface. Events go out on the
// component itself (it is the dispatcher) with the type texts below.
class IGridDisplay : public EventDispatcher
{
public:
    inline static const QString INIT_COMPLETE = QStringLiteral("initComplete");
    // A GridCellEvent whose cell is the tapped cell.
    inline static const QString CELL_CLICKED = QStringLiteral("cellClicked");
    inline static const QString WORD_SELECT_COMPLETE = QStringLiteral("wordSelectComplete");
    inline static const QString FLASH_COMPLETED = QStringLiteral("flashCompleted");
    inline static const QString FADE_COMPLETED = QStringLiteral("fadeCompleted");
    inline static const QString BONUS_TILES_FADE_COMPLETED = QStringLiteral("BONUS_TILES_FADE_COMPLETED");
    inline static const QString UNUSED_BONUS_TILES_FADE_COMPLETED =
        QStringLiteral("UNUSED_BONUS_TILES_FADE_COMPLETED");
    // Sent on the component by the game screen's deselect button, never by the component.
    inline static const QString DESELECT_ACTIVE_TILE_REQUEST = QStringLiteral("DESELECT_ACTIVE_TILE_REQUEST");
    inline static const QString DESELECT_ALL_TILES_REQUEST = QStringLiteral("DESELECT_ALL_TILES_REQUEST");

    ~IGridDisplay() override = default;

    // The board model shown; setting a different one rebuilds the coins.
    virtual DevedaHexGridStack *data() const = 0;
    virtual void setData(DevedaHexGridStack *model) = 0;

    // While set, no "cellClicked" is sent; takes effect at once.
    virtual bool ignoreInput() const = 0;
    virtual void setIgnoreInput(bool ignore) = 0;

    // The selected path itself, not a copy: the controller removes cells from
    // its end and appends bonus tiles and covers without telling the component.
    virtual QList<QPoint> &selectedPath() = 0;
    // Appends the cell and draws its stack as selected.
    virtual void addToPath(const QPoint &cell) = 0;
    // Draws the cell's stack as not selected; leaves the path to the caller.
    virtual void removeFromPath(const QPoint &cell) = 0;
    // A new, empty path; every stack drawn as not selected.
    virtual void resetPath() = 0;
    // Asks for the display-list update in a later frame.
    virtual void invalidateDisplayList() = 0;

    // Error flash of the cells' top coins, then exactly one "flashCompleted".
    virtual void flashPath(quint32 colour, const QList<QPoint> &cells, int onTimeMs = 200, int offTimeMs = 200,
                           int repetitions = 4) = 0;
    // Fades the cells' top coins over the duration, then one "fadeCompleted".
    virtual void fadePath(const QList<QPoint> &cells, int durationMs) = 0;
    // The same fade, then one "BONUS_TILES_FADE_COMPLETED"; replaces a running one.
    virtual void fadeBonusTiles(const QList<QPoint> &cells, int durationMs) = 0;
    // The same fade, then one "UNUSED_BONUS_TILES_FADE_COMPLETED"; replaces a running one.
    virtual void fadeUnusedBonusTiles(const QList<QPoint> &cells, int durationMs) = 0;
    // Explodes the cells' top coins one after another on the 2D clock, then
    // calls `completed` once.
    virtual void removeDistractingTiles(const QList<QPoint> &cells, std::function<void()> completed) = 0;
    // A small particle burst on the cell's top coin.
    virtual void addJucierFeedbackOnLastWordLetter(const QPoint &cell) = 0;

    // The position in the board view of the object that holds the cell's top
    // coin (the coin stack of getCoinstackAt): where a bonus label shows.
    virtual QPointF getCoinstackPositionAt(const QPoint &cell) const = 0;

    // The board background; class-wide in the component.
    virtual void setBackgroundMaterial(SceneMaterialPtr material) = 0;

    // The 2D particle layer's clock: it advances only while the board is
    // active, so what waits on it waits while the board is off screen.
    virtual Clock &particlesClock() = 0;
};
