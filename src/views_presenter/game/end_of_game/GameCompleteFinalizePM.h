#pragma once

#include "model/data/RoundResult.h"
#include "views_presenter/PresentationModelBase.h"

class GameView;

// The finalize phase of a passed round: fades the stage-complete overlay out
// and, without waiting for the fade, pushes the review screen with the record.
class GameCompleteFinalizePM : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    static constexpr qint64 OVERLAY_FADE_OUT_MS = 400;

    std::optional<QVariantMap> viewData() override;
    void BecomeActive(const QVariant &data = {}) override;
    void uiReady() override;

private:
    GameView *view() const;

    RoundResultPtr m_result;
};
