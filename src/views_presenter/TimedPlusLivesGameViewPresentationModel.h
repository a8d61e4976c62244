#pragma once

#include "views_presenter/MixedGameViewPresentationModel.h"

class TimedPlusLivesMode;

// The play phase of a Timed + Lives round: the Train phase plus the round's
// clock and lives. A round over is always passed; the run ends with the
// mode's "gameOver" (time out, or a mistake with no life left).
class TimedPlusLivesGameViewPresentationModel : public MixedGameViewPresentationModel
{
    Q_OBJECT
public:
    using MixedGameViewPresentationModel::MixedGameViewPresentationModel;

    static constexpr double START_LAST_SECONDS_TIME_SECONDS_REMAIN = 5;

    void setupEventBindings() override;
    void uiReady() override;
    RoundResultPtr roundResult() override;
    int getTotalCoins(const RoundResult &result) const override;
    void handleRoundOver() override;
    void handleGameOver();
    void handleGameTimer();

protected:
    QString playState() const override;
    void stopModeTimer() override;

private:
    TimedPlusLivesMode *mode() const;
    void showLives();

    qint64 m_tickStartTime = 0;
};
