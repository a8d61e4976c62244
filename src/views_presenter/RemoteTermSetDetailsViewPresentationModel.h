#pragma once

#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>
#include <memory>

class QuizletTermSet;
class TermSetDetailsView;

// The preview of a downloaded search result: its name and terms. A set of
// fewer than Quizlet::MIN_TERMS_COUNT terms is refused: it is excluded from
// later results and a notice says so; closing the notice leaves the preview.
class RemoteTermSetDetailsViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
    ~RemoteTermSetDetailsViewPresentationModel() override;

    void BecomeActive(const QVariant &data = {}) override;
    void setupEventBindings() override;
    void uiReady() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;

    const std::shared_ptr<QuizletTermSet> &words() const { return m_words; }

private:
    TermSetDetailsView *view() const;
    void handleBack(Event *event = nullptr);

    std::shared_ptr<QuizletTermSet> m_words;
    // Set once this preview has asked to be left: the back key and the
    // notice's close may both come, and only the first pops.
    bool m_leaving = false;
    ListenerGroup m_screenListeners;
    QMetaObject::Connection m_backButton;
};
