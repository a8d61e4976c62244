#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events a widget receives: the frames a board draws.
class BoardPaintCounter : public QObject
{
public:
    explicit BoardPaintCounter(QObject *target) { target->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
