#pragma once

#include "views_presenter/termset_details/TermSetDetailsPresentationModel.h"

#include <QMetaObject>

// The preview of a downloaded search result: its name and terms. A set of
// fewer than Quizlet::MIN_TERMS_COUNT terms is refused: it is excluded from
// later results and a notice says so; closing the notice leaves the preview.
class RemoteTermSetDetailsViewPresentationModel : public TermSetDetailsPresentationModel
{
    Q_OBJECT
public:
    using TermSetDetailsPresentationModel::TermSetDetailsPresentationModel;
    ~RemoteTermSetDetailsViewPresentationModel() override;

    void BecomeActive(const QVariant &data = {}) override;
    void setupEventBindings() override;
    void uiReady() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;

protected:
    bool &rowsExpandingFlag() const override;

private:
    void handleBack(Event *event = nullptr);

    // Set once this preview has asked to be left: the back key and the
    // notice's close may both come, and only the first pops.
    bool m_leaving = false;
    ListenerGroup m_screenListeners;
    QMetaObject::Connection m_backButton;
};
