/*
 * Builds a word board in one attempt: terms are chosen, then put one by one on random paths and
 * checked for a second way to trace them. generateGrid returns null when the choice or a placement
 * fails, and the half-filled board is dropped. m_draws is shared: chooseTerms uses it to pick
 * terms, and in phrase mode distractingPool then sets it up again to deal filler words, so those
 * steps must keep their order and each must leave it reset or set up for the next. Bonus and
 * distracting tiles go down with the first term only.
 */
#include "services/HexGridGenerator.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/QuizletTermSet.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "model/TermSetsGroupByColor.h"
#include "services/HexPathManager.h"

#include <QSet>

namespace {

using Path = QList<QPoint>;

// Two words that both start with the same character and have the same length
// read alike once their middle letters are hidden.
bool hasLookAlikeWords(const QStringList &words)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const QString &a = words.at(i);
            const QString &b = words.at(j);
            // "take" and "turn" match, both having four letters and a leading "t"; "get" and "go"
            // differ in length. The isEmpty test guards front(), which needs a character.
            if (a.size() == b.size() && !a.isEmpty() && a.front() == b.front())
                return true;
        }
    }
    return false;
}

} // namespace

// The state of one attempt.
struct HexGridGenerator::Attempt {
    std::shared_ptr<DevedaHexGridStack> board;
    bool phraseMode = false;
    bool hiddenLetters = false;
    // Set while the player has few coins; placeTerm then also rejects conflicts found by the
    // prefix search, in letter mode only.
    bool restrictStarts = false;
    int level = 1;
    QString modeName;
    QStringList pool;
    // Counts terms dealt with, including a first term that was given up. Zero marks the placement
    // that brings the bonus and distracting tiles.
    int placementIndex = 0;
    // Shared by all terms of the attempt, so a hard term uses up retries that later ones might
    // need.
    int rejections = 0;
};

HexGridGenerator::HexGridGenerator()
    : HexGridGenerator(RandomSource::unseeded(), HexPathManager::instance())
{
}

HexGridGenerator::HexGridGenerator(RandomFunction random, const HexPathManager &paths)
    : m_random(random), m_paths(paths), m_draws(random)
{
}

HexGridGenerator::~HexGridGenerator() = default;

// Flattens the sets into m_entries, skipping null sets and entries. An equal list returns early
// and keeps the entries as they are.
void HexGridGenerator::setTermSets(const TermSetList &termSets)
{
    if (termSets == m_termSets)
        return;
    m_termSets = termSets;
    m_entries.clear();
    for (const auto &set : termSets) {
        if (!set)
            continue;
        for (const Entry &entry : set->entries().values()) {
            if (entry)
                m_entries.append(entry);
        }
    }
}

PlayerProfile &HexGridGenerator::playerProfile() const
{
    return ProfileDataManager::instance().currentProfile();
}

Settings &HexGridGenerator::settingsProfile() const
{
    return playerProfile().settings();
}

// Counts the thresholds already reached. If the list held 3 and 8, level 5 would give 1 and level
// 8 would give 2.
int HexGridGenerator::bonusTilesForLevel(int level)
{
    return int(std::ranges::count_if(bonusTilesIncrentLevels, [level](int from) { return from <= level; }));
}

QString HexGridGenerator::getRandomBonusTileLetter(const QString &) const
{
    return Constants::BONUS_TILES_LIST.first();
}

void HexGridGenerator::insertBonusTiles(DevedaHexGridStack &board, int level, const QString &modeName) const
{
    for (int i = bonusTilesForLevel(level); i > 0; --i)
        board.addBonusTile(getRandomBonusTileLetter(modeName));
}

std::shared_ptr<DevedaHexGridStack> HexGridGenerator::generateGrid(int size, int termCount, int level,
                                                                   const QString &modeName, bool phraseMode)
{
    QList<Entry> chosen;
    if (!chooseTerms(termCount, phraseMode, chosen))
        return nullptr;

    const Settings &settings = settingsProfile();
    Attempt attempt;
    attempt.board = std::make_shared<DevedaHexGridStack>(size, size, m_random);
    attempt.phraseMode = phraseMode;
    attempt.hiddenLetters = settings.useLandscapeFirstLetterOnlyGameMode();
    attempt.restrictStarts = playerProfile().coins() < Constants::ALTERNATIVE_PATHS_RESTRICTION_SCORE_LIMIT;
    attempt.level = level;
    attempt.modeName = modeName;
    // Phrase mode takes filler words from every loaded entry, letter mode only letters of the
    // chosen terms. This must follow chooseTerms, whose closing reset would wipe the draws set up
    // here.
    attempt.pool = distractingPool(phraseMode ? m_entries : chosen, phraseMode, attempt.hiddenLetters);

    QList<Entry> remaining = chosen;
    while (!remaining.isEmpty()) {
        // The placing order is random too, so the term chosen first is not always the one that
        // gets the bonus tiles.
        const Entry entry = remaining.takeAt(pick(int(remaining.size())));
        if (!placeTerm(attempt, entry)) {
            m_draws.reset();
            return nullptr;
        }
    }
    m_draws.reset();

    DevedaHexGridStack &board = *attempt.board;
    // Taken from the board and not from termCount, since a first term that placeTerm gave up is
    // missing from placedPaths.
    board.setTotalPlacedWords(int(board.placedPaths().size()));
    int target = 0;
    for (const PlacedWord &placed : board.placedPaths())
        target += targetScore(*placed.word(), phraseMode, settings.giveHintAtLowerRatings());
    board.setTotalScore(target);
    return attempt.board;
}

bool HexGridGenerator::canEverBePlaced(const TermEntry &entry, bool phraseMode) const
{
    // A term without tiles, or with more than the board's cells, has no path
    // in the table either; a one-word phrase can go on any single cell.
    const int symbols = entry.symbolsCount();
    if (symbols < 1)
        return false;
    return m_paths.getPathsOfSize(symbols) || (phraseMode && symbols == 1);
}

// Picks terms group by group as TermSetsGroupByColor orders them, moving on when the draws for a
// group run out. For five terms from groups of three and four, three come from the first and two
// from the second. On failure chosen may be partly filled, and the caller discards it.
bool HexGridGenerator::chooseTerms(int count, bool phraseMode, QList<Entry> &chosen)
{
    if (phraseMode) {
        // Removes from m_entries itself, so the phrase pool built later from that list leaves
        // these entries out as well.
        m_entries.removeIf([](const Entry &entry) {
            const QStringList words = entry->gridTermSentence();
            return words.size() > Constants::MAX_NUMBER_OF_WORDS_IN_SENTENCE || hasLookAlikeWords(words);
        });
    }
    // Terms that no attempt could place would only fail attempts.
    QList<Entry> placeable;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (canEverBePlaced(*entry, phraseMode))
            placeable.append(entry);
    }
    if (placeable.size() < count)
        return false;

    TermSetsGroupByColor groups(placeable);
    auto setUpGroup = [&] {
        const int n = groups.currentScoreGroupLength();
        // The drawn numbers index the current group, so the draws must be set up again after each
        // move to another group.
        m_draws.setup(n, n > CONTROLLED_RANDOM_ALGORITHM_SWITCH_TRIGGER_ITEMS_COUNT, true);
    };
    setUpGroup();
    for (int i = 0; i < count; ++i) {
        int index = m_draws.getControlledRandomNumber();
        // A loop and not a single test, because the next group may yield no index either.
        while (index < 0) {
            if (!groups.moveToNextScoreGroup()) {
                m_draws.reset();
                return false;
            }
            setUpGroup();
            index = m_draws.getControlledRandomNumber();
        }
        chosen.append(groups.getCurrentScoreGroupItemByIndex(index));
    }
    m_draws.reset();
    return true;
}

// Collects distinct lower-case words or letters, without spaces and hyphens. In phrase mode the
// texts "give up" and "get up" give the pool "give", "up", "get".
QStringList HexGridGenerator::distractingPool(const QList<Entry> &source, bool phraseMode, bool hiddenLetters)
{
    QStringList pool;
    QSet<QString> seen;
    auto add = [&](const QString &item) {
        if (item.isEmpty() || item == QLatin1String(" ") || item == QLatin1String("-") || seen.contains(item))
            return;
        seen.insert(item);
        pool.append(item);
    };
    for (const Entry &entry : source) {
        const QString text = entry->gridTerm().toLower();
        if (phraseMode) {
            for (const QString &word : text.split(QLatin1Char(' ')))
                add(word);
        } else {
            for (const QChar c : text)
                add(QString(c));
        }
    }
    if (hiddenLetters) {
        const QStringList items = std::exchange(pool, {});
        // Different items can have the same hidden form, so duplicates are filtered a second time.
        // seen is emptied first, or a form equal to some earlier plain item would be dropped.
        seen.clear();
        for (const QString &item : items)
            add(DevedaHexGridStack::hiddenLettersForm(item));
    }
    if (phraseMode) {
        // The size is taken after all filtering, since later draws are used directly as indexes
        // into this pool.
        const int n = int(pool.size());
        m_draws.setup(n, n > CONTROLLED_RANDOM_ALGORITHM_SWITCH_TRIGGER_ITEMS_COUNT, true);
    }
    return pool;
}

// Tries random paths until one is accepted. False means the whole attempt has failed, not just
// this path. True usually means the term is placed, but also covers a first term that was given up
// for lack of bonus space.
bool HexGridGenerator::placeTerm(Attempt &attempt, const Entry &entry)
{
    DevedaHexGridStack &board = *attempt.board;
    const int symbols = entry->symbolsCount();
    QList<Path> singleCell;
    const QList<Path> *paths = m_paths.getPathsOfSize(symbols);
    if (!paths || paths->isEmpty()) {
        if (!attempt.phraseMode || symbols != 1)
            return false;
        // Drawn once, so every retry of this term uses the same cell.
        singleCell.append(Path{board.getRandomAvailablePoint()});
        paths = &singleCell;
    }

    const QString text = entry->gridTerm();
    const bool first = attempt.placementIndex == 0;
    int shortfalls = 0;
    for (;;) {
        const Path &path = paths->at(pick(int(paths->size())));
        // The word goes on the board before it is checked, because the searches below must see it
        // among its neighbours. Each retry therefore has to take it off again.
        board.pushWord(*entry, path, attempt.phraseMode);

        bool shortfall = false;
        if (first) {
            if (!board.enoughCellsForAllBonusTiles(bonusTilesForLevel(attempt.level))) {
                shortfall = true;
                ++shortfalls;
            } else {
                // These tiles go down before the search, so an extra way to trace the term through
                // them is caught as well.
                insertBonusTiles(board, attempt.level, attempt.modeName);
                placeDistractingTiles(attempt, symbols < 3 ? Constants::DISTRACTING_TILES_NUMBER_FOR_SHORT_WORDS
                                                           : Constants::DISTRACTING_TILES_NUMBER);
            }
        }

        // The placement itself accounts for one occurrence, so two or more mean the term can be
        // traced another way.
        const qsizetype occurrences =
            board.findWordOccurences(text, attempt.phraseMode, attempt.phraseMode ? symbols : -1).size();
        bool prefixConflict = false;
        bool uncoverable = false;
        // A placement already rejected for a shortfall is taken back whole, so
        // it gets no covers that would outlive it in the board's cover lists.
        if (attempt.phraseMode && occurrences < 2 && !shortfall) {
            const QList<QPoint> duplicates =
                board.findDuplicates(text, path, true, symbols, attempt.hiddenLetters);
            if (!duplicates.isEmpty()) {
                // From the fifth term on, duplicates are not covered: that
                // path is rejected and another one tried, since words such as
                // "up" recur in most phrasal verbs and failing the whole
                // attempt here would fail nearly every board of twelve terms.
                if (attempt.placementIndex > 3)
                    uncoverable = true;
                else if (!coverDuplicates(attempt, *entry, duplicates))
                    return false;
            }
        }
        if (!attempt.phraseMode && occurrences < 2 && attempt.restrictStarts)
            prefixConflict = board.findWordOccurences(text, false, -1, true).size() > 1;

        if (occurrences < 2 && !shortfall && !prefixConflict && !uncoverable) {
            // The newest word goes to the front of the list. This happens after coverDuplicates,
            // which relies on the number of words placed before this one.
            board.placedPaths().insert(0, PlacedWord(entry, path));
            ++attempt.placementIndex;
            return true;
        }

        // The attempt survives exactly MAX_GAME_GENERATE_ATTEMPTS rejections and fails on the
        // next. The word is not taken off then, since the caller drops the board.
        if (++attempt.rejections > MAX_GAME_GENERATE_ATTEMPTS)
            return false;
        board.popWordPath(path);
        // The first placement also laid bonus and distracting tiles around its path, so they must
        // go with it before another path is tried.
        if (first) {
            if (!board.placedDistractingTiles().isEmpty())
                board.removeAllDistractingTiles();
            if (board.placedBonusTiles() && !board.placedBonusTiles()->isEmpty())
                board.removeAllBonusTiles();
        }
        // Gives up only if missing bonus space is the sole objection to this path; with another
        // conflict the loop continues. The word has already been popped and is not recorded in
        // placedPaths.
        if (shortfall && occurrences < 2 && !prefixConflict && shortfalls >= generateBonusTilesaxAttemptsCount) {
            // Given up: the next term is not the first, so the board gets no
            // "×2" and no distracting tiles.
            ++attempt.placementIndex;
            return true;
        }
    }
}

// Places at most count tiles next to the last word, and fewer when free neighbours or filler words
// run out.
void HexGridGenerator::placeDistractingTiles(Attempt &attempt, int count)
{
    DevedaHexGridStack &board = *attempt.board;
    QList<QPoint> candidates = board.getAllAdjacentTilesToLastWord();
    if (candidates.isEmpty() || attempt.pool.isEmpty())
        return;
    for (int turn = 0; turn < count && !candidates.isEmpty(); ++turn) {
        const int at = pick(int(candidates.size()));
        QString text;
        if (attempt.phraseMode) {
            const int word = m_draws.getControlledRandomNumber();
            if (word >= 0)
                text = attempt.pool.at(word);
        } else {
            text = attempt.pool.at(pick(int(attempt.pool.size())));
        }
        // In phrase mode a negative draw leaves the text null. The turn is then spent without a
        // tile and the cell stays a candidate.
        if (text.isNull())
            continue;
        // Taking the cell out of the list keeps a later turn from using it again.
        const QPoint cell = candidates.takeAt(at);
        board.pushLetter(text, cell.x(), cell.y());
        board.addDistractingTile(cell);
    }
}

// Replaces each duplicate cell with a pool word foreign to the term. If the draws run out it
// returns false and the attempt ends, so covers already laid need no undoing. After true,
// placeTerm accepts the placement at once.
bool HexGridGenerator::coverDuplicates(Attempt &attempt, const TermEntry &entry, const QList<QPoint> &duplicates)
{
    DevedaHexGridStack &board = *attempt.board;
    // A cover that showed one of the term's own words (or its hidden form)
    // would make a second way to trace it, or a look-alike of its tiles.
    QSet<QString> own;
    for (const QString &word : entry.gridTermSentence()) {
        own.insert(word);
        if (attempt.hiddenLetters)
            own.insert(DevedaHexGridStack::hiddenLettersForm(word));
    }
    // The current term is not in placedPaths yet, so covers laid for the third recorded word carry
    // the number 2.
    const int termsPlaced = int(board.placedPaths().size());
    for (const QPoint &cell : duplicates) {
        QString cover;
        while (cover.isNull()) {
            const int word = m_draws.getControlledRandomNumber();
            if (word < 0)
                return false;
            if (!own.contains(attempt.pool.at(word)))
                cover = attempt.pool.at(word);
        }
        board.pushLetter(cover, cell.x(), cell.y());
        board.addDistractingTileForDuplicate(cell, termsPlaced);
    }
    return true;
}

// The points a term adds to the board's target, lowered when extra hints give part of it away.
// With hints on, a six-letter term counts 5 at rating 0; at rating 1 a Roman hint with two listed
// vowels makes it 4. Higher ratings, or hints turned off, count all letters.
int HexGridGenerator::targetScore(const TermEntry &entry, bool phraseMode, bool extraHints) const
{
    const int rating = entry.score();
    // Phrase mode scores by word: at rating 0 with hints on, one word's share is taken off, and
    // rating 1 gets no reduction.
    if (phraseMode)
        return entry.getSentenceTotalScore() - (extraHints && rating == 0 ? entry.getSentencePerWordScore() : 0);
    const int letters = entry.symbolsCount();
    if (extraHints && rating == 0)
        return letters - 1;
    if (extraHints && rating == 1) {
        // Without a controller the term's own text stands in for the hint.
        const QString hint = m_controller ? m_controller->getHintTerm(entry) : entry.term();
        // Vowels are not counted in a non-Roman hint; one letter is taken off, as at rating 0.
        if (GameController::wordIsNonRoman(hint))
            return letters - 1;
        const QString &vowels = GameController::getVowels();
        return letters - int(std::ranges::count_if(hint, [&vowels](QChar c) { return vowels.contains(c); }));
    }
    return letters;
}
