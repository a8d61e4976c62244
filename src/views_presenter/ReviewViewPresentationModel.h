#pragma once

#include "model/data/RoundResult.h"
#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>
#include <memory>

class ReviewView;
class TermEntryRowRequests;

// The review screen's model: shows the round's record, writes the profile
// whenever the screen becomes active, plays on (the next round of the run, or
// a new run after a failed one) or returns to the home screen. The back key
// returns to the home screen.
class ReviewViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    explicit ReviewViewPresentationModel(QObject *parent = nullptr);
    ~ReviewViewPresentationModel() override;

    bool offersModelData() const override { return true; }
    void setModelData(const QVariant &data) override;
    std::optional<QVariantMap> viewData() override;

    void BecomeActive(const QVariant &data = {}) override;
    void afterTransition() override;
    void setupEventBindings() override;
    void removeEventBindings() override;

    // Continues the run; a second Play while one is on its way does nothing.
    void handlePlayAgain();
    void handleGoToLists();
    bool isGameStartPending() const { return m_gameStartPending; }
    const RoundResultPtr &result() const { return m_result; }
    // Speech and picture zoom of the found terms' rows.
    TermEntryRowRequests &rowRequests();

private:
    ReviewView *view() const;
    void showResult();

    RoundResultPtr m_result;
    QList<QMetaObject::Connection> m_connections;
    ListenerGroup m_navBarListeners;
    bool m_gameStartPending = false;
    std::unique_ptr<TermEntryRowRequests> m_rowRequests;
};
