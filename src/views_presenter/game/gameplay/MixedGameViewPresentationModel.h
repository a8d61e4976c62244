#pragma once

#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"

// The play phase of a Train round. A round whose score reaches the board's
// full points goes on to the fade-in at once; any other goes to the review
// after the game-over delay.
class MixedGameViewPresentationModel : public BaseGameViewPresentationModel
{
    Q_OBJECT
public:
    using BaseGameViewPresentationModel::BaseGameViewPresentationModel;

    int getTotalCoins(const RoundResult &result) const override;
    void handleRoundOver() override;

protected:
    QString playState() const override;
};
