#pragma once

#include "views_presenter/game/end_of_game/EndOfRoundPM.h"

// The finalize phase of a passed round: fades the stage-complete overlay out
// and, without waiting for the fade, pushes the review screen with the record.
class GameCompleteFinalizePM : public EndOfRoundPM
{
    Q_OBJECT
public:
    using EndOfRoundPM::EndOfRoundPM;

    static constexpr qint64 OVERLAY_FADE_OUT_MS = 400;

    void uiReady() override;
};
