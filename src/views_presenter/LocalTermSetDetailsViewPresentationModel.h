#pragma once

#include "platform/EventDispatcher.h"
#include "views_presenter/termset_details/TermSetDetailsPresentationModel.h"

// The saved-set details screen's model.
class LocalTermSetDetailsViewPresentationModel : public TermSetDetailsPresentationModel
{
    Q_OBJECT
public:
    using TermSetDetailsPresentationModel::TermSetDetailsPresentationModel;

    void setupEventBindings() override;
    void removeEventBindings() override;

protected:
    bool savedRows() const override { return true; }
    bool &rowsExpandingFlag() const override;

private:
    ListenerGroup m_listeners;
};
