#include "support/RowTaps.h"

#include "views/components/itemrenderers/TermSetListView.h"

#include <QTest>

void clickTermSetTick(TermSetListView *list, int row)
{
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->checkBoxRect(row).center());
}
