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

    void BecomeActive(const QVariant &data = {}) override;
    void setupEventBindings() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;

    void exitQuickstart();
    void setDontShowAgain(bool dontShow);

private:
    QList<QMetaObject::Connection> m_connections;
    ScopedListener m_backKey;
};
