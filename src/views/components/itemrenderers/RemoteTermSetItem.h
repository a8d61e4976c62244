#pragma once

#include "views/components/itemrenderers/TermSetItem.h"

// The row of a search result: its term count alone, as the service gave it
// until the set is downloaded.
class RemoteTermSetItem : public TermSetItem
{
    Q_OBJECT
public:
    using TermSetItem::TermSetItem;

protected:
    QString countsText(const QModelIndex &index) const override;
};
