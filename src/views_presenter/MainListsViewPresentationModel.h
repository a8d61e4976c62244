#pragma once

#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>

class MainListsView;

// The home screen's model: the saved sets with the player's selection, Play,
// and the rate prompt once the player has played enough.
class MainListsViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    void BecomeActive(const QVariant &data = {}) override;
    void setupEventBindings() override;
    void removeEventBindings() override;
    void startAnalyticsDurationEvent() override;
    void stopAnalyticsDurationEvent() override;

    void refreshList();
    void setSelected(qint32 termSetId, bool selected);
    // Starts a game with the selection; a second Play while one is on its way
    // does nothing.
    void play();
    bool isGameStartPending() const { return m_gameStartPending; }

private:
    MainListsView *view() const;
    void ensureBoardComponent();
    // The bar shows the ticked sets' ratings, today's best for them and the points.
    void populateHighScoreBar();
    // Deletes the ticked sets from the store, without asking.
    void handleDeleteButtonClick();

    QList<QMetaObject::Connection> m_connections;
    ListenerGroup m_navBarListeners;
    ListenerGroup m_rowListeners;
    bool m_gameStartPending = false;
};
