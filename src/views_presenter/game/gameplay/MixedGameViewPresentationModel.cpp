/*
 * Ends a Train round and picks the way on. The shared phase calls handleRoundOver, which claims
 * the end, completes the record, books it in the profile and then branches on gameOver.
 */
#include "views_presenter/game/gameplay/MixedGameViewPresentationModel.h"

#include "controller/GameController.h"
#include "views/GameView.h"

QString MixedGameViewPresentationModel::playState() const { return GameView::MIXED_STATE; }

// For example, 300 total and 50 bonus coins give a candidate of 350.
int MixedGameViewPresentationModel::getTotalCoins(const RoundResult &result) const
{
    return result.totalCoins + result.bonusCoins;
}

void MixedGameViewPresentationModel::handleRoundOver()
{
    if (!claimRoundEnd())
        return;
    RoundResultPtr result = roundResult();
    // Must be settled before the branch below; with no board the record keeps its initial flag.
    if (controller->bgd() && !controller->isRoundPassed())
        result->gameOver = true;
    raiseTodaysBest(getTotalCoins(*result));
    addCoins(result->totalRoundCoins());
    fadeDeselectButton();
    if (result->gameOver)
        goToReviewAfterDelay(result);
    else
        goToFadeIn(result);
}
