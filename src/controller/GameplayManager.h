#pragma once

#include "events/GameEvent.h"

#include <QLoggingCategory>
#include <memory>

class AbstractGameMode;
class EventDispatcher;
class GameController;
class Injector;
class PlayerProfile;

Q_DECLARE_LOGGING_CATEGORY(lcGameplay)

// Starts a run or plays it on: picks the stored game mode, makes or steps it,
// and asks for a board whose number of terms grows with the level. The run's
// state lives in the round controller; the manager owns the mode objects.
class GameplayManager
{
public:
    GameplayManager();
    ~GameplayManager();

    void inject(Injector &injector);
    void setBus(EventDispatcher *bus) { m_bus = bus; }
    void setController(GameController *controller) { m_controller = controller; }

    PlayerProfile &profile() const;

    // Raises std::logic_error "Unrecognized gameplay mode: <id>" for a stored
    // mode it does not know, before anything changes.
    void playAgain(const GameEvent::TermSetList &termSets, bool proceed);

    static int termCountForLevel(int level);

private:
    EventDispatcher *m_bus = nullptr;
    GameController *m_controller = nullptr;
    std::unique_ptr<AbstractGameMode> m_mode;
};
