#pragma once

#include "model/DevedaHexGridStack.h"
#include "utils/ControlledRandomHelper.h"
#include "utils/RandomSource.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class GameController;
class HexPathManager;
class PlayerProfile;
class QuizletTermSet;
class Settings;
class TermEntry;

// Builds the board of one round from the selected term sets: chooses the
// terms, the worst-rated first; lays them one after another along random paths
// of the path table so that each can be traced one way only when its turn
// comes; adds the "×2" tiles and the distracting tiles around the first term;
// covers duplicated words; and sets the round's target score. One call of
// generateGrid() is one attempt; it gives null when the attempt fails.
class HexGridGenerator
{
public:
    using Entry = std::shared_ptr<TermEntry>;
    using TermSetList = QList<std::shared_ptr<QuizletTermSet>>;

    static constexpr int MAX_GAME_GENERATE_ATTEMPTS = 100;
    static constexpr int MAX_FULL_ATTEMPTS_TO_CREATE_GRID_COUNT = 50;
    static constexpr int CONTROLLED_RANDOM_ALGORITHM_SWITCH_TRIGGER_ITEMS_COUNT = 15;
    static constexpr int generateBonusTilesaxAttemptsCount = 25;
    static inline const QList<int> bonusTilesIncrentLevels{1, 4, 7};

    // The game's generator: unseeded draws from the process's path table.
    HexGridGenerator();
    // Draws from `random` over `paths`; tests pass a seeded source.
    HexGridGenerator(RandomFunction random, const HexPathManager &paths);
    ~HexGridGenerator();

    // A different list of sets rebuilds the working entries; the same list keeps them.
    void setTermSets(const TermSetList &termSets);
    const TermSetList &termSets() const { return m_termSets; }
    const QList<Entry> &workingEntries() const { return m_entries; }

    // The round controller gives the hint text, non-Roman test and vowels of
    // the target score; without one the term as entered is the hint text.
    void setController(GameController *controller) { m_controller = controller; }
    GameController *controller() const { return m_controller; }

    std::shared_ptr<DevedaHexGridStack> generateGrid(int size, int termCount = 15, int level = 1,
                                                     const QString &modeName = QStringLiteral("Mixed"),
                                                     bool phraseMode = false);

    void insertBonusTiles(DevedaHexGridStack &board, int level = 1,
                          const QString &modeName = QStringLiteral("Mixed")) const;
    QString getRandomBonusTileLetter(const QString &modeName = QStringLiteral("Mixed")) const;
    // The number of "×2" tiles a board of this level gets.
    static int bonusTilesForLevel(int level);

    PlayerProfile &playerProfile() const;
    Settings &settingsProfile() const;

private:
    struct Attempt;

    bool chooseTerms(int count, bool phraseMode, QList<Entry> &chosen);
    bool canEverBePlaced(const TermEntry &entry, bool phraseMode) const;
    QStringList distractingPool(const QList<Entry> &source, bool phraseMode, bool hiddenLetters);
    bool placeTerm(Attempt &attempt, const Entry &entry);
    void placeDistractingTiles(Attempt &attempt, int count);
    bool coverDuplicates(Attempt &attempt, const TermEntry &entry, const QList<QPoint> &duplicates);
    int targetScore(const TermEntry &entry, bool phraseMode, bool extraHints) const;
    int pick(int n) const { return RandomSource::index(m_random, n); }

    RandomFunction m_random;
    const HexPathManager &m_paths;
    ControlledRandomHelper m_draws;
    TermSetList m_termSets;
    QList<Entry> m_entries;
    GameController *m_controller = nullptr;
};
