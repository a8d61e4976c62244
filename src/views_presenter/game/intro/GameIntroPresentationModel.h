#pragma once

#include "platform/EventDispatcher.h"
#include "views_presenter/PresentationModelBase.h"

#include <QPointer>
#include <memory>

class DevedaHexGridStack;
class GameView;
class ZaviruDorIroz3O;

// The intro phase of a round: puts the application's board component on the
// new game screen, hands the board model and the component to the round
// controller once both the banner state and the component are ready, shows
// the level banner and then gives the screen the play phase's model.
class GameIntroPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    bool offersModelData() const override { return true; }
    void setModelData(const QVariant &data) override;
    std::optional<QVariantMap> viewData() override;

    void BecomeActive(const QVariant &data = {}) override;
    void setupEventBindings() override;
    void removeEventBindings() override;
    void stateReady() override;
    void afterTransition() override;

    // The round's time in Timed + Lives: the base time plus the length of
    // every placed term's tile text, joined with nothing between them.
    int getTimerValue() const;
    int getWordsLengths() const;

    DevedaHexGridStack *board() const { return m_bgd.get(); }
    bool handedOver() const { return m_handedOver; }

private:
    GameView *view() const;
    void continueProcesing();
    void switchToPlayWhenReady();

    // The board of the coming round, and the one the controller plays now:
    // the controller and the board component keep raw pointers to the
    // latter until the next hand-over, so it must outlive them.
    std::shared_ptr<DevedaHexGridStack> m_bgd;
    std::shared_ptr<DevedaHexGridStack> m_played;
    QPointer<ZaviruDorIroz3O> m_bhg3d;
    bool m_isTimedPlusLivesMode = false;
    bool m_stateChangeCompleted = false;
    bool m_handedOver = false;
    bool m_bannerFaded = false;
    double m_boardHeight = 0.6;
    ScopedListener m_initComplete;
};
