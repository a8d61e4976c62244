/*
 * Asks the list for the rectangle of a row's tick box or view button and sends a left click to its
 * centre.
 */
#include "support/RowTaps.h"

#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QTest>

namespace {
void clickAt(TermSetListView *list, int row, QRect (TermSetListView::*part)(int) const)
{
    // The rectangle is read only after this scroll, since a row's place in the viewport changes
    // with it.
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, (list->*part)(row).center());
}
} // namespace

void clickTermSetTick(TermSetListView *list, int row)
{
    clickAt(list, row, &TermSetListView::checkBoxRect);
}

void clickTermSetView(TermSetListView *list, int row)
{
    clickAt(list, row, &TermSetListView::viewButtonRect);
}

void tickTermSets(TermSetListView *list, int count)
{
    for (int row = 0; row < count; ++row) {
        if (!list->model()->index(row, 0).data(TermSetListModel::CheckedRole).toBool())
            clickTermSetTick(list, row);
    }
}
