/*
 * Handles presses and clicks on term-set rows and reports them as bubbled events that carry the
 * row's set. rowPressed() marks the held part and fires the view button at once, while
 * rowClicked() handles the tick box. The delegate decides which part a point hits, and
 * mouseReleaseEvent() clears its pressed mark.
 */
#include "views/components/itemrenderers/TermSetListView.h"

#include "views/components/itemrenderers/RemoteTermSetItem.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/events/TermSetRowEvent.h"

TermSetListView::TermSetListView(Rows rows, QWidget *parent)
    : RowListView(parent), m_model(new TermSetListModel(this)),
      m_delegate(rows == Rows::Saved ? new TermSetItem(this) : new RemoteTermSetItem(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
}

// visualRect() follows scrolling, so the result holds only until the list scrolls or is laid out
// again.
QRect TermSetListView::checkBoxRect(int row) const { return m_delegate->checkBoxRect(visualRect(m_model->index(row))); }

QRect TermSetListView::viewButtonRect(int row) const
{
    return m_delegate->viewButtonRect(visualRect(m_model->index(row)));
}

void TermSetListView::rowPressed(const QModelIndex &index, const QPoint &point)
{
    const TermSetItem::Part part = m_delegate->partAt(visualRect(index), point);
    // The mark is set before the repaint is requested, so the row is drawn with its down look.
    m_delegate->setPressed(index, part);
    update(index);
    if (part == TermSetItem::Part::ViewButton)
        send(TermSetItem::LIST_VIEW_CLICK, index);
}

void TermSetListView::rowClicked(const QModelIndex &index, const QPoint &point, const QPoint &pressPoint)
{
    const QRect row = visualRect(index);
    // Press and release must both land on the box, so a drag onto or off it leaves the tick alone.
    if (m_delegate->partAt(row, point) != TermSetItem::Part::CheckBox ||
        m_delegate->partAt(row, pressPoint) != TermSetItem::Part::CheckBox)
        return;
    // The tick is flipped before the event goes out, so receivers already read the new state from
    // the set.
    m_model->setData(index, !index.data(TermSetListModel::CheckedRole).toBool(), TermSetListModel::CheckedRole);
    send(TermSetItem::LIST_SELECTED, index);
}

void TermSetListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The mark is cleared on any release, wherever the pointer is, and before the base class
    // handles the event. The whole viewport is repainted because the view does not keep which row
    // was held.
    m_delegate->setPressed({}, TermSetItem::Part::None);
    viewport()->update();
    RowListView::mouseReleaseEvent(event);
}

void TermSetListView::send(const QString &type, const QModelIndex &index)
{
    TermSetRowEvent event(type, m_model->setAt(index.row()));
    bubble(event);
}
