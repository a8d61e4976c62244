#pragma once

#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"

class TimedPlusLivesMode;

// The play phase of a Timed + Lives round: the shared phase plus the round's
// clock on the timer bar and the lives on the hearts. A round over is always
// passed; the run ends with the mode's "gameOver" (time out, or a mistake
// with no life left). Whichever of the two comes first ends the round.
class TimedPlusLivesGameViewPresentationModel : public BaseGameViewPresentationModel
{
    Q_OBJECT
public:
    using BaseGameViewPresentationModel::BaseGameViewPresentationModel;

    static constexpr double START_LAST_SECONDS_TIME_SECONDS_REMAIN = 5;

    void setupEventBindings() override;
    void uiReady() override;
    RoundResultPtr roundResult() override;
    int getTotalCoins(const RoundResult &result) const override;
    void handleRoundOver() override;
    void handleGameOver();
    void handleGameTimer();
    void handleLifeLost();

protected:
    QString playState() const override;
    void stopModeTimer() override;

private:
    TimedPlusLivesMode *mode() const;
    void showTimeLeft();

    qint64 m_tickStartTime = 0;
};
