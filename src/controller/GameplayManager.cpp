/*
 * Turns a play request into the next level of a run: it reads the stored mode name, starts a fresh
 * mode at level 1 or judges the last round and steps the existing mode, then dispatches a request
 * for a grid. The mode object is owned here, and the controller holds a plain pointer to it. A
 * controller must be set before playing, whereas without a bus the grid request is simply not
 * sent.
 */
#include "controller/GameplayManager.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/GridGeneratorEvent.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/MixedMode.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "model/TimedPlusLivesMode.h"
#include "platform/EventDispatcher.h"
#include "platform/Injector.h"

#include <stdexcept>

Q_LOGGING_CATEGORY(lcGameplay, "tallow.controller.gameplay")

GameplayManager::GameplayManager() = default;

GameplayManager::~GameplayManager()
{
    // Clears the controller's plain pointer before m_mode is destroyed, but leaves a mode set from
    // elsewhere in place.
    if (m_controller && m_mode && m_controller->mode() == m_mode.get())
        m_controller->setMode(nullptr);
}

void GameplayManager::inject(Injector &injector)
{
    m_bus = &injector.getInstance<EventDispatcher>();
    m_controller = &injector.getInstance<GameController>();
}

PlayerProfile &GameplayManager::profile() const
{
    return ProfileDataManager::instance().currentProfile();
}

int GameplayManager::termCountForLevel(int level)
{
    // The count grows by one term per level until WORD_COUNT_LIMIT caps it.
    return std::min(Constants::WORD_COUNT_LIMIT, Settings::BASE_WORD_COUNT + level);
}

void GameplayManager::playAgain(const GameEvent::TermSetList &termSets, bool proceed)
{
    const Settings &settings = profile().settings();
    const QString modeName = settings.gameplayMode();
    bool timed;
    if (modeName == Constants::TRAIN_GAMEPLAY_MODE)
        timed = false;
    else if (modeName == Constants::TIMED_AND_LIVES_GAMEPLAY_MODE)
        timed = true;
    else
        throw std::logic_error("Unrecognized gameplay mode: " + modeName.toStdString());

    GameController &controller = *m_controller;
    if (controller.mode() && controller.mode()->gameModeName() != modeName)
        controller.setMode(nullptr);

    if (!controller.mode() || !proceed) {
        // A new run, also when the stored mode changed just before playing
        // on: the new mode starts at level 1 rather than being stepped.
        controller.setTotalScore(0);
        std::unique_ptr<AbstractGameMode> mode;
        if (timed)
            mode = std::make_unique<TimedPlusLivesMode>(settings.timeLimit(), 0);
        else
            mode = std::make_unique<MixedMode>();
        // The controller moves to the new mode first, because the assignment below destroys the
        // old one it may still point to.
        controller.setMode(mode.get());
        m_mode = std::move(mode);
        m_mode->setLevel(1);
        m_mode->setController(&controller);
    } else {
        AbstractGameMode &mode = *controller.mode();
        bool passed;
        if (timed) {
            passed = !mode.gameOver();
        } else {
            // The cast drops the fraction, and without a board the target is 0, so a score of 0
            // already passes.
            const int target = controller.bgd() ? int(controller.bgd()->totalScore() * Constants::TARGET_SCORE_PERC)
                                                : 0;
            passed = controller.roundScore() >= target;
        }
        if (passed) {
            mode.setLevel(mode.level() + 1);
        } else {
            mode.setLevel(1);
            controller.setTotalScore(0);
            mode.setGameOver(false);
        }
        mode.reset();
    }

    GridGeneratorEvent request(GridGeneratorEvent::GENERATE_GRID);
    request.termsets = termSets;
    // Read after the level was set or stepped, so the board fits the level about to be played.
    request.termcount = termCountForLevel(controller.mode()->level());
    if (m_bus)
        m_bus->dispatchEvent(request);
}
