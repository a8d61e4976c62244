/*
 * Counts the round's bonus coins into the shown score and then asks for the fade-out phase.
 * BecomeActive keeps the round result, uiReady starts the ticking through countOut, and finish
 * hands the same result on with a model change, so the screen stays. countOut is also the timer
 * for the Timed + Lives count-out.
 */
#include "views_presenter/BonusCountOutPM.h"

#include "controller/GameController.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "services/SoundManager.h"
#include "views/GameView.h"
#include "views/components/StageCompleteOverlayMixed.h"
#include "views_presenter/MixedGameViewPresentationModel.h"

GameView *BonusCountOutPM::view() const { return qobject_cast<GameView *>(viewObject()); }

std::optional<QVariantMap> BonusCountOutPM::viewData()
{
    return MixedGameViewPresentationModel::roundPayload(controller);
}

void BonusCountOutPM::BecomeActive(const QVariant &data) { m_result = data.value<RoundResultPtr>(); }

void BonusCountOutPM::countOut(qint64 intervalMs, int count, std::function<void(int)> tick, std::function<void()> done)
{
    GameView *screen = view();
    if (!screen)
        return;
    // At least one tick runs, so a count of 0 still reaches done.
    const int ticks = std::max(count, 1);
    // The counter is shared because the closure is const and may be copied; a count held by value
    // could not advance.
    auto ticked = std::make_shared<int>(0);
    screen->uiCalls().repeat(
        intervalMs,
        [ticks, ticked, tick = std::move(tick), done = std::move(done)] {
            ++*ticked;
            if (tick)
                tick(*ticked);
            // done runs within the last tick, after that tick's own work.
            if (*ticked == ticks && done)
                done();
        },
        ticks);
}

void BonusCountOutPM::finish()
{
    dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_MODEL, Constants::GameView_FadeOutName,
                             QVariant::fromValue(m_result)));
}

void BonusCountOutPM::uiReady()
{
    GameView *screen = view();
    if (!screen || !m_result || !controller || !screen->beginPhase(QStringLiteral("countOut")))
        return;
    const int b = m_result->bonusCoins;
    countOut(
        COUNT_OUT_TIMER_TICK_INTERVAL, b,
        [screen, b](int) {
            if (b <= 0)
                return;
            screen->setScore(screen->score() + 1);
            screen->overlayBonus()->setBonus(screen->overlayBonus()->bonus() - 1);
            SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("clink")));
        },
        [this] { finish(); });
    // Booked in one go, so the total does not depend on how many ticks have run.
    if (b > 0)
        controller->setTotalScore(controller->totalScore() + b);
}
