/*
 * Shows a search result's count as the bare number held under TermCountRole.
 */
#include "views/components/itemrenderers/RemoteTermSetItem.h"

#include "views/components/itemrenderers/TermSetListModel.h"

QString RemoteTermSetItem::countsText(const QModelIndex &index) const
{
    return QString::number(index.data(TermSetListModel::TermCountRole).toInt());
}
