#pragma once

#include "model/data/RoundResult.h"
#include "views_presenter/PresentationModelBase.h"

class GameView;

// The fade-in phase of a passed round: shows the stage-complete overlay,
// counts a played game, starts the large burst and then hands over to the
// bonus count-out.
class GameFadeInPM : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    static constexpr qint64 FADE_IN_MS = 500;
    static constexpr qint64 BURST_DELAY_MS = 100;

    std::optional<QVariantMap> viewData() override;
    void BecomeActive(const QVariant &data = {}) override;
    void uiReady() override;

private:
    GameView *view() const;

    RoundResultPtr m_result;
};
