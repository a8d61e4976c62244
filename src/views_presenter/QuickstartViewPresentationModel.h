#pragma once

#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>

// The tutorial's model: the box against showing it again, and the exit, which
// goes back to where the tutorial was opened from.
class QuickstartViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    std::optional<QVariantMap> viewData() override;
    void setupEventBindings() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;

    void handeExitEvent(Event &event);
    void handleDontShowAganCheckboxClick(bool checked);

private:
    QMetaObject::Connection m_checkboxChange;
    ListenerGroup m_screenListeners;
};
