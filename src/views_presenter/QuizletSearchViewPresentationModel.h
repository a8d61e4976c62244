#pragma once

#include "controller/QuizletSearchManager.h"
#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>
#include <memory>

class QuizletSearchView;
class NoticePopup;

// The online search screen's model: searches the flash-card service, keeps
// the ticked results as its own selection list and saves them.
class QuizletSearchViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
    ~QuizletSearchViewPresentationModel() override;

    void onPostConstruct() override;
    void BecomeActive(const QVariant &data = {}) override;
    void setupEventBindings() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;

    void search(const QString &text);
    void save();
    // The checked results, sent with "ApplicationEvent.SAVE_REMOTE_SETS".
    const QuizletSearchManager::ResultListPtr &selection() const { return m_selection; }

private:
    QuizletSearchView *view() const;
    void showState(const QString &state);
    void showResults();
    void openTooFewTermsNotice();

    QuizletSearchManager m_manager;
    QuizletSearchManager::ResultListPtr m_results;
    QuizletSearchManager::ResultListPtr m_selection = std::make_shared<QuizletSearchManager::ResultList>();
    ListenerGroup m_busListeners;
    ListenerGroup m_searchListeners;
    QList<QMetaObject::Connection> m_connections;
    ListenerGroup m_navBarListeners;
    ListenerGroup m_rowListeners;
    NoticePopup *m_notice = nullptr;
};
