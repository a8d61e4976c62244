#pragma once

#include "controller/TermsetDataManager.h"
#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>

class MainListsView;
class QuizletTermSet;

// The home screen's model: the saved sets with the player's selection, the
// high-score bar of that selection, Play, and the rate prompt and the first
// help once they are due. Every return to the screen rebuilds the selection,
// the bar and the list; a set saved while the screen shows joins the list.
class MainListsViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using TermSetPtr = TermsetDataManager::TermSetPtr;
    using TermSetList = TermsetDataManager::TermSetList;

    using PresentationModelBase::PresentationModelBase;

    void BecomeActive(const QVariant &data = {}) override;
    void uiReady() override;
    void afterTransition() override;
    void setupEventBindings() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;
    std::optional<QVariantMap> viewData() override;

    // The ticked sets. It is the term-set store's last selection itself and
    // is only ever changed in place, so the review screen's Play starts from it.
    const TermSetList &selectedTermSets() const { return *m_selectedTermSets; }
    // Writes the pictures of the ticked sets that the shared cache holds as
    // files, so later starts need not download them again.
    void saveCachedQuizletImagesData();

private:
    MainListsView *view() const;
    void chechRateBoxConditions();
    void loadCachedImages();
    // The ratings of the ticked sets, today's best for them and the points.
    void populateHighScoreBar();
    void showTodaysBest();
    void populateList();
    void updateUIState();
    void showHelpViewOnFirstLaunch();
    void setupBHG3D();

    void handleTermSetCheckboxClick(const TermSetPtr &set);
    void handleViewTermSetDetail(const TermSetPtr &set);
    // Starts a game with the selection; a second Play while one is on its
    // way does nothing.
    void handlePlayClick();
    void requestPlayGame();
    // Deletes the ticked sets from the store, without asking.
    void handleDeleteButtonClick();

    bool isSelected(const QuizletTermSet &set) const;
    void queuePictures(const QuizletTermSet &set) const;
    void setRowPictureLoaders() const;

    std::shared_ptr<TermSetList> m_selectedTermSets = std::make_shared<TermSetList>();
    QList<QMetaObject::Connection> m_connections;
    ListenerGroup m_listeners;
    bool m_gameStartPending = false;
};
