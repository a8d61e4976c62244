#pragma once

#include "model/data/RoundResult.h"
#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

#include <memory>

class ReviewView;
class TermEntryRowRequests;

// The review screen's model: builds the screen's payload from the round's
// record, writes the profile whenever the screen becomes active, plays on
// (the next round of the run, or a new run after a failed one), returns to
// the home screen, opens the options and the store pages, and recounts the
// bar's ratings when a row's star changes one.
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
    // The lists button, or the back key, whose own handling it cancels.
    void handleGoToLists(Event &event);
    void handleScoreChanged();
    bool isGameStartPending() const { return m_gameStartPending; }
    const RoundResultPtr &result() const { return m_result; }
    // Speech and picture zoom of the found terms' rows.
    TermEntryRowRequests &rowRequests();

private:
    ReviewView *view() const;

    RoundResultPtr m_result;
    ListenerGroup m_listeners;
    bool m_gameStartPending = false;
    std::unique_ptr<TermEntryRowRequests> m_rowRequests;
};
