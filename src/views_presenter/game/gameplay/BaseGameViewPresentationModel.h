#pragma once

#include "model/data/RoundResult.h"
#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>
#include <memory>

class BoogleGridEvent;
class GameView;
class ScoreSet;

// What the play phases of both modes share: starts the round once the screen
// is in the mode's play state, keeps the score box, the hint box and the star
// strips in step with the round controller, turns a tap on the hint box into
// a hint request, moves the round on when a term is complete, and records the
// end of a round in the profile before leading to the next phase. The lists
// button and the back key return to the home screen.
class BaseGameViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
    ~BaseGameViewPresentationModel() override;

    std::optional<QVariantMap> viewData() override;
    void setupEventBindings() override;
    void removeEventBindings() override;
    void uiReady() override;
    void stateReady() override;

    // The record of the round now ending; an unfinished current term is
    // appended to the controller's found terms.
    virtual RoundResultPtr roundResult();
    // The candidate for today's best.
    virtual int getTotalCoins(const RoundResult &result) const = 0;
    virtual void handleRoundOver() = 0;

    void updateHintBox();
    void handleHintClick();
    // The lists button, or the back key when `backKey` is given.
    void handleListsButtonClick(Event *backKey = nullptr);
    void handleMutechange(bool muted);
    void handleWordComplete();
    void handleStarRemoveAnimationRequest();
    // The screen prepares and plays the labels over the x2 tiles beside a found term.
    void handleShowLuckyPointsForBonusTilesRequested(const BoogleGridEvent &e);
    void onAllWordsCompletedDuringGame();

    // The review request waiting out the game-over delay, if any.
    bool isReviewPending() const;

    // The ratings of the selected sets' terms, counted per level. Ids of sets
    // no longer saved leave the selection.
    static std::shared_ptr<ScoreSet> selectionSummary();
    // The payload of the game screen during and after the play phase.
    static QVariantMap roundPayload(GameController *controller);

protected:
    GameView *view() const;
    virtual QString playState() const = 0;
    virtual void stopModeTimer() {}

    // True for the first end of the round only: a later one is ignored.
    bool claimRoundEnd();
    void raiseTodaysBest(int candidate);
    void addCoins(int coins);
    void fadeDeselectButton();
    void goToFadeIn(const RoundResultPtr &result);
    // The review follows once the particles of the last moves have played.
    void goToReviewAfterDelay(const RoundResultPtr &result);

    ListenerGroup m_listeners;
    QList<QMetaObject::Connection> m_connections;

private:
    void cancelPendingReview();

    bool m_roundEnded = false;
    Clock::CallId m_pendingReview = 0;
};
