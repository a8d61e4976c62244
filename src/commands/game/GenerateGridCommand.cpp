/*
 * Turns a board request into a change of view. The shared generator is given the request's term
 * sets and the controller, then asked again and again for a board until one comes back or the
 * attempts run out. That result decides between a view change carrying the board and a pop of the
 * waiting views.
 */
#include "commands/game/GenerateGridCommand.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/PopViewEvent.h"
#include "model/AbstractGameMode.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "services/HexGridGenerator.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcGenerateGrid, "tallow.commands")
constexpr int kBoardSize = 5;
}

void GenerateGridCommand::execute()
{
    auto &controller = injector().getInstance<GameController>();
    auto &generator = injector().getInstance<HexGridGenerator>();
    // The generator is a singleton shared between requests, so this request's term sets and
    // controller must be in place before the first attempt.
    generator.setTermSets(event->termsets);
    generator.setController(&controller);

    const Settings &settings = ProfileDataManager::instance().currentProfile().settings();
    const bool phraseMode = controller.useSentences();
    // Without a game mode the level falls back to 1.
    const int level = controller.mode() ? controller.mode()->level() : 1;

    std::shared_ptr<DevedaHexGridStack> board;
    // A null board is a failed attempt; the first non-null one ends the loop.
    for (int attempt = 0; !board && attempt < HexGridGenerator::MAX_FULL_ATTEMPTS_TO_CREATE_GRID_COUNT; ++attempt)
        board = generator.generateGrid(kBoardSize, event->termcount, level, settings.gameplayMode(), phraseMode);

    if (board) {
        // Popping one view first takes the loading screen away.
        ChangeViewEvent change(ChangeViewEvent::CHANGE_VIEW, Constants::GameIntroStateName,
                               QVariant::fromValue(board), 1);
        dispatch(change);
        return;
    }
    qCInfo(lcGenerateGrid) << "No board of" << event->termcount << "terms after"
                           << HexGridGenerator::MAX_FULL_ATTEMPTS_TO_CREATE_GRID_COUNT << "attempts";
    PopViewEvent pop(0, true);
    dispatch(pop);
}
