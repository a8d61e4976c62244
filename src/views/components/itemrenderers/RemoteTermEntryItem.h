#pragma once

#include "views/components/itemrenderers/TermEntryItem.h"

// The row of a downloaded set's term being previewed: a saved-set row
// without the rating star.
class RemoteTermEntryItem : public TermEntryItem
{
    Q_OBJECT
public:
    static inline bool imageExpandingInProgress = false;

    using TermEntryItem::TermEntryItem;

    bool hasStar() const override { return false; }
    bool isExpandingImage() const override { return imageExpandingInProgress; }
};
