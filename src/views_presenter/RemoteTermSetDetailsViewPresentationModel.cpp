#include "views_presenter/RemoteTermSetDetailsViewPresentationModel.h"

#include "views/components/itemrenderers/RemoteTermEntryItem.h"

bool &RemoteTermSetDetailsViewPresentationModel::rowsExpandingFlag() const
{
    return RemoteTermEntryItem::imageExpandingInProgress;
}
