/*
 * Fills a list view from option items and keeps each item's id beside its label, so the choice can
 * be read as an index or an id. The view's current index is the only record of the choice, and its
 * changes are passed on as valueCommit().
 */
#include "views/components/SpinnerList.h"

SpinnerList::SpinnerList(QWidget *parent) : QListView(parent)
{
    setModel(&m_items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Connected after setModel(), which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &SpinnerList::valueCommit);
}

void SpinnerList::setItems(const QList<OptionItem> &items)
{
    // Keeps the refill from sending valueCommit(). Clearing leaves nothing chosen, so the caller
    // sets the choice afterwards.
    const QSignalBlocker quiet(selectionModel());
    m_items.clear();
    for (const OptionItem &item : items) {
        auto *row = new QStandardItem(item.label);
        row->setData(item.id, ID_ROLE);
        row->setTextAlignment(Qt::AlignCenter);
        m_items.appendRow(row);
    }
    updateGeometry();
}

int SpinnerList::selectedIndex() const { return currentIndex().row(); }

void SpinnerList::setSelectedIndex(int index)
{
    const QModelIndex row = m_items.index(index, 0);
    // An index outside the list gives an invalid row, which clears the choice.
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    if (row.isValid())
        scrollTo(row, QAbstractItemView::PositionAtCenter);
}

QString SpinnerList::selectedId() const { return currentIndex().data(ID_ROLE).toString(); }

QSize SpinnerList::sizeHint() const
{
    int height = 0;
    // With the scroll bars off the list asks for the height of all its rows: three rows of 40 and
    // a frame of 1 give 122.
    for (int row = 0; row < m_items.rowCount(); ++row)
        height += sizeHintForRow(row);
    if (height <= 0)
        height = fontMetrics().height() + 16;
    const int frame = 2 * frameWidth();
    return {qMax(200, sizeHintForColumn(0) + frame + 24), height + frame};
}
