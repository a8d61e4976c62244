#pragma once

#include "model/RoundResult.h"
#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

#include <QMetaObject>
#include <functional>
#include <memory>

class GameView;
class ScoreSet;

// The play phase of a Train round: starts the round once the screen is in its
// play state, keeps the heads-up display in step with the round controller,
// moves the round on when a term is complete and, when the round is over,
// records today's best and the coins and leads to the next phase. The back
// key and the lists button return to the home screen. The Timed + Lives
// model builds on this one.
class MixedGameViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
    ~MixedGameViewPresentationModel() override;

    std::optional<QVariantMap> viewData() override;
    void setupEventBindings() override;
    void removeEventBindings() override;
    void uiReady() override;
    void stateReady() override;

    // The record of the round now ending; an unfinished current term is
    // appended to the controller's found terms.
    virtual RoundResultPtr roundResult();
    // The candidate for today's best.
    virtual int getTotalCoins(const RoundResult &result) const;
    virtual void handleRoundOver();

    void updateHintBox();
    // The lists button, or the back key when `backKey` is given.
    void handleListsButtonClick(Event *backKey = nullptr);
    void handleMutechange(bool muted);

    // The ratings of the selected sets' terms, counted per level. Ids of sets
    // no longer saved leave the selection.
    static std::shared_ptr<ScoreSet> selectionSummary();
    // Sends the review screen with the record after the game-over delay.
    static constexpr qint64 REVIEW_DELAY_MS = 800;
    // The payload of the game screen during and after the play phase.
    static QVariantMap roundPayload(GameController *controller);

protected:
    GameView *view() const;
    virtual QString playState() const;
    virtual void stopModeTimer() {}
    void raiseTodaysBest(int candidate);
    void nextState(const QString &viewName, const RoundResultPtr &result, bool swap);

    ListenerGroup m_listeners;
    QList<QMetaObject::Connection> m_connections;
};
