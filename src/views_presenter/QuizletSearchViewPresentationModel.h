#pragma once

#include "controller/QuizletSearchManager.h"
#include "platform/EventDispatcher.h"
#include "utils/FilterSelector.h"
#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>

class QuizletSearchView;

// The online search screen's model: searches the flash-card service, keeps
// the results and the ticked ones (the selection) across screen objects,
// asks for previews and saves the selection.
class QuizletSearchViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using TermSetPtr = std::shared_ptr<QuizletTermSet>;

    using PresentationModelBase::PresentationModelBase;
    ~QuizletSearchViewPresentationModel() override;

    void onPostConstruct() override;
    void BecomeActive(const QVariant &data = {}) override;
    void setupEventBindings() override;
    void uiReady() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;
    std::optional<QVariantMap> viewData() override;

    void handleSearchClick();
    void handleTermsetCheckboxClick(const TermSetPtr &set);
    void handleWordListView(const TermSetPtr &set);
    void handleSaveButtonClick();
    void applyExcludingTermSetsFilter();
    QList<int> excludedTermSets() const;

    const QuizletSearchManager::ResultList &selectedQts() const { return m_selectedQts; }
    const QuizletSearchManager::ResultListPtr &quizletList() const { return m_quizletList; }

private:
    QuizletSearchView *view() const;
    void handleSearchReturned();
    void handleListsButtonClick(Event &event);
    void onQuizletSetLoadingFailed();
    void onRemoteSetSavingFailed();
    void showTermSetsDetailsErrorPopup();
    void showState(const QString &state);
    void showChoosingOrReady();
    void updateSaveButtonState();
    void dropStaleSelection();
    // The results that pass the exclusion filter.
    QuizletSearchManager::ResultList listedSets() const;
    // Fills the screen's result list; the only place that knows its rows.
    void fillResultList();

    QuizletSearchManager m_qsm;
    QuizletSearchManager::ResultListPtr m_quizletList = std::make_shared<QuizletSearchManager::ResultList>();
    QuizletSearchManager::ResultList m_selectedQts;
    FilterSelector m_excludingFilter{QStringLiteral("quizletID")};
    FilterSelector::Predicate m_listFilter;
    QVariant m_data;
    QString m_lastQuery;
    bool m_showFailedOnReturn = false;
    ListenerGroup m_busListeners;
    ListenerGroup m_screenListeners;
    QList<QMetaObject::Connection> m_connections;
};
