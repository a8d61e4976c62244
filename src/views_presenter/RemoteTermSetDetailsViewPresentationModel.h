#pragma once

#include "views_presenter/termset_details/TermSetDetailsPresentationModel.h"

// The downloaded-set details screen's model.
class RemoteTermSetDetailsViewPresentationModel : public TermSetDetailsPresentationModel
{
    Q_OBJECT
public:
    using TermSetDetailsPresentationModel::TermSetDetailsPresentationModel;

protected:
    bool savedRows() const override { return false; }
    bool &rowsExpandingFlag() const override;
};
