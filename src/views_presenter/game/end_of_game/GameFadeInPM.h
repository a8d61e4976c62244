#pragma once

#include "views_presenter/game/end_of_game/EndOfRoundPM.h"

// The fade-in phase of a passed round: shows the stage-complete overlay,
// counts a played game, starts the large burst and then hands over to the
// bonus count-out.
class GameFadeInPM : public EndOfRoundPM
{
    Q_OBJECT
public:
    using EndOfRoundPM::EndOfRoundPM;

    static constexpr qint64 FADE_IN_MS = 500;
    static constexpr qint64 BURST_DELAY_MS = 100;

    void uiReady() override;

private:
    void fillOverlay();
    void handleEffectEnd();
};
