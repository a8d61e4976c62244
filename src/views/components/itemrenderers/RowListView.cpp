/*
 * Turns a left press and a release on the same row into one rowClicked() call for the subclass,
 * which can send events upwards with bubble(). The mouse handlers replace those of QListView
 * without calling them, so no selection or drag starts here. The press stores its row and point,
 * and the release reads both.
 */
#include "views/components/itemrenderers/RowListView.h"

#include "platform/View.h"

#include <QMouseEvent>
#include <QScrollBar>

RowListView::RowListView(QWidget *parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row heights follow the width: the texts wrap anew.
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    verticalScrollBar()->setSingleStep(24);
}

int RowListView::count() const { return model() ? model()->rowCount() : 0; }

void RowListView::bubble(Event &event)
{
    for (QWidget *w = parentWidget(); w && !event.isPropagationStopped(); w = w->parentWidget()) {
        if (auto *screen = qobject_cast<View *>(w))
            screen->events().dispatchEvent(event);
    }
}

QModelIndex RowListView::clickedIndex(const QPoint &releasePoint) const
{
    const QModelIndex index = indexAt(releasePoint);
    // The pressed row is a persistent index: it follows its row when others are inserted above,
    // and turns invalid when the row is removed.
    return index.isValid() && index == m_pressed ? index : QModelIndex();
}

void RowListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPoint = event->position().toPoint();
    m_pressed = indexAt(m_pressPoint);
    if (m_pressed.isValid())
        rowPressed(m_pressed, m_pressPoint);
}

void RowListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = clickedIndex(event->position().toPoint());
    m_pressed = QPersistentModelIndex();
    if (index.isValid())
        rowClicked(index, event->position().toPoint(), m_pressPoint);
}

// Rows are tapped, never dragged or selected.
void RowListView::mouseMoveEvent(QMouseEvent *) {}
// The second press of two quick taps arrives as a double click and must count as a press too.
void RowListView::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }
