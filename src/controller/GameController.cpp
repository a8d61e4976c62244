/*
 * Runs a round of the word puzzle: it takes the board's placed words one at a time, checks each
 * tap against the letter due next, and keeps hint, points and rating. A tap on the grid display
 * ends in acceptSymbol or wrongSymbol. A complete word fades out and WORD_COMPLETE is sent; a
 * later nextWord settles the term and starts another, or leads to roundEnd and ROUND_OVER. Delayed
 * calls, listeners and the round serial tie pending work to its round, and cancelRoundWork drops
 * it before the board changes. A mode must be set before startGame.
 */
#include "controller/GameController.h"

#include "controller/CachedImagesManager.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/BoogleGridEvent.h"
#include "events/GridCellEvent.h"
#include "model/AbstractGameMode.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/QuizletTermSet.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "model/TimedPlusLivesMode.h"
#include "platform/Injector.h"
#include "platform/QueuedImageCache.h"
#include "platform/Speech.h"
#include "platform/UiScale.h"
#include "platform/ViewNavigator.h"
#include "resources/Backgrounds.h"
#include "services/BonusPointIncrementor.h"
#include "services/SoundManager.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/IGridDisplay.h"
#include "views/components/TermPictureView.h"
#include "views/skins/embeds/ChromeButtonSkinEmbeds.h"

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>

Q_LOGGING_CATEGORY(lcController, "tallow.controller")

const QString GameController::vowels = HintMask::vowels();

namespace {

const QString SOUND_CLINK = QStringLiteral("sounds/clink");
const QString SOUND_WRONG_TILE = QStringLiteral("sounds/wrongTileTapped");
const QString SOUND_MISTAKE = QStringLiteral("sounds/c2wrong");
const QString SOUND_FOUND_WORD = QStringLiteral("sounds/FoundWord1");
const QString SOUND_BONUS_TILE_WON = QStringLiteral("sounds/bonusTileWon");
const QString SOUND_STAGE_NOT_PASSED = QStringLiteral("sounds/stageNotPassed");

// Rounds to the nearest whole number, halves up; the values are never negative.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

GameController::GameController(Clock &clock)
    : m_clock(clock), m_bonusScoresIncrementor(std::make_unique<BonusPointIncrementor>(clock)), m_roundCalls(clock)
{
}

// Defined where the types held by the unique pointers are complete, as deleting them requires.
GameController::~GameController() = default;

void GameController::inject(Injector &injector)
{
    // Without a mapping the navigator stays as it was; the activity indicator accepts a null one
    // and then follows nothing.
    if (injector.hasMapping<ViewNavigator>())
        m_navigator = &injector.getInstance<ViewNavigator>();
}

void GameController::initGameControllerClass()
{
    // Uses the navigator known by now, so inject belongs before this call. A navigator set later
    // through setViewNavigator is followed from then on.
    setupActivityIndicator();
    showActivityIndicator();
    initializeImagePreloader();
    initTTS();
    detectLanguage();
    ChromeButtonSkinEmbeds::initializeBitmapData();
}

void GameController::setSpeech(std::unique_ptr<Speech> speech)
{
    m_tts.setSpeech(std::move(speech));
}

void GameController::setViewNavigator(ViewNavigator *navigator)
{
    m_navigator = navigator;
    setupActivityIndicator();
}

void GameController::setupActivityIndicator()
{
    m_activityIndicator.follow(m_navigator);
}

// ---- Services --------------------------------------------------------------

void GameController::initializeImagePreloader()
{
    // A second call keeps the existing cache with its pictures and does not connect to the scale
    // again.
    if (!m_imagePreloader) {
        m_imagePreloader = std::make_unique<QueuedImageCache>(true, true, 20, 1000);
        // Pictures are kept at the size the screens show them, which follows the window.
        QueuedImageCache *cache = m_imagePreloader.get();
        TermPictureView::fitToShownSize(*cache);
        // The cache is also the connection's context object, so Qt drops the connection when the
        // cache is destroyed and the captured pointer is not used after that.
        connect(&UiScale::instance(), &UiScale::factorChanged, cache,
                [cache] { TermPictureView::fitToShownSize(*cache); });
    }
    if (!m_cachedImagesManger)
        m_cachedImagesManger = std::make_unique<CachedImagesManager>();
}

void GameController::loadQuizletImage(const QString &url)
{
    // A request made before initializeImagePreloader is dropped, not queued.
    if (m_imagePreloader)
        m_imagePreloader->loadImage(url);
}

void GameController::addExcludedRemoteTermSet(int setId)
{
    if (!m_excludedRemoteTermSets.contains(setId))
        m_excludedRemoteTermSets.append(setId);
}

Settings &GameController::currentProfileSettings()
{
    // Looked up on each call, so a change of profile takes effect at the next use.
    return ProfileDataManager::instance().currentProfile().settings();
}

bool GameController::useSentences() const
{
    return PhraseMode::isOn(currentProfileSettings());
}

int GameController::storedLives() const
{
    return currentProfileSettings().lives();
}

void GameController::startGC()
{
#ifdef __GLIBC__
    // Hands free heap memory back to the system; the call exists in glibc only, so elsewhere this
    // method does nothing.
    malloc_trim(0);
#endif
}

// ---- Hand-over -------------------------------------------------------------

Clock &GameController::boardClock()
{
    // The delay before a found word fades runs on the display's clock when there is one.
    // setGridDisplay resets m_boardCalls, so no such call stays pending on the clock of a display
    // that was replaced.
    return m_gridDisplay ? m_gridDisplay->particlesClock() : m_clock;
}

// Drops what could still fire for the round being left. Callbacks already handed out, such as the
// one roundEnd gives to removeDistractingTiles, hold the old serial, see that it differs and do
// nothing; new callbacks of this kind need the same check.
void GameController::cancelRoundWork()
{
    ++m_roundSerial;
    m_roundCalls.cancelAll();
    m_boardCalls.reset();
    m_bonusScoresIncrementor->cancel();
    m_fadeCompletedListener.reset();
    m_strandedFadeListener.reset();
    m_unusedFadeListener.reset();
    m_fadingStrandedBonusTiles.clear();
    m_fadingUnusedBonusTiles.clear();
    m_flashPending = false;
    if (m_mode)
        m_mode->cancelPendingCalls();
}

void GameController::leaveRound()
{
    cancelRoundWork();
    setRunning(false);
}

void GameController::setBgd(DevedaHexGridStack *board)
{
    if (board == m_bgd)
        return;
    // Has to come before the swap: pending fades and calls work on m_bgd and would otherwise take
    // tiles off the new board.
    cancelRoundWork();
    m_bgd = board;
    // With no current word, the following nextWord starts on the new board's first word and does
    // not settle a term of the old board.
    setCurrentWord(std::nullopt);
    m_foundWords.clear();
    if (m_gridDisplay)
        m_gridDisplay->setData(m_bgd);
}

void GameController::setGridDisplay(IGridDisplay *display)
{
    // Setting the same display again must not drop its listeners or the pending start of a fade.
    if (display == m_gridDisplay)
        return;
    m_displayListeners.clear();
    m_boardCalls.reset();
    m_gridDisplay = display;
    if (!m_gridDisplay)
        return;
    m_gridDisplay->setData(m_bgd);
    // changeBackgroundCheck may have chosen a background while there was no display; it is applied
    // here.
    if (m_backgroundMaterial)
        m_gridDisplay->setBackgroundMaterial(m_backgroundMaterial);
    m_displayListeners.listen<GridCellEvent>(*m_gridDisplay, IGridDisplay::CELL_CLICKED, [this](GridCellEvent &e) {
        handleCellClicked(e.cell());
    });
    m_displayListeners.listen(*m_gridDisplay, IGridDisplay::FLASH_COMPLETED, [this](Event &) {
        handleFlashCompleted();
    });
    m_displayListeners.listen(*m_gridDisplay, IGridDisplay::DESELECT_ACTIVE_TILE_REQUEST, [this](Event &) {
        takeBackLastTile();
    });
    m_displayListeners.listen(*m_gridDisplay, IGridDisplay::DESELECT_ALL_TILES_REQUEST, [this](Event &) {
        takeBackAllTiles();
    });
}

void GameController::setMode(AbstractGameMode *mode)
{
    if (mode == m_mode)
        return;
    // The mode being replaced must not act on the game later through calls it had scheduled.
    if (m_mode)
        m_mode->cancelPendingCalls();
    m_mode = mode;
}

QString GameController::hint() const
{
    return m_currentWord ? m_currentWord->word()->definition() : QStringLiteral("No Word!");
}

QString GameController::currentTermEntryImage() const
{
    return m_currentWord ? m_currentWord->word()->image() : QString();
}

void GameController::setTotalScore(int score)
{
    if (score == m_totalScore)
        return;
    m_totalScore = score;
    emit totalScoreChanged(score);
}

void GameController::setRunning(bool running)
{
    m_running = running;
}

void GameController::setIgnoreInput(bool ignore)
{
    if (m_gridDisplay)
        m_gridDisplay->setIgnoreInput(ignore);
}

// ---- Start of a term and the masked text -----------------------------------

HintMask::Term GameController::hintTermOf(const TermEntry &entry) const
{
    // Built anew from the entry and the settings at each use, so a changed setting or rating
    // counts from the next hint step.
    return {entry.term(), useSentences() ? HintMask::Tiles::Words : HintMask::Tiles::Letters, entry.score(),
            currentProfileSettings().giveHintAtLowerRatings()};
}

HintMask::Term GameController::currentHintTerm() const
{
    return hintTermOf(*m_currentWord->word());
}

QString GameController::getHintTerm(const TermEntry &entry) const
{
    return hintTermOf(entry).tileText();
}

QString GameController::getFullHintTerm(const TermEntry &entry)
{
    return entry.term();
}

void GameController::setCurrentWord(const std::optional<PlacedWord> &word)
{
    if (!word && !m_currentWord)
        return;
    // Only the same entry on the same path is skipped, which keeps the progress made in it. The
    // same entry on another path is a new term.
    if (word && m_currentWord && word->word() == m_currentWord->word() && word->path() == m_currentWord->path())
        return;

    m_currentWord = word;
    m_currentWordFinished = false;
    m_letterIdx = 0;
    // The listeners go together with their lists, so a fade begun under the previous term pops
    // nothing once this one has started.
    m_strandedFadeListener.reset();
    m_unusedFadeListener.reset();
    m_fadingStrandedBonusTiles.clear();
    m_fadingUnusedBonusTiles.clear();
    if (m_gridDisplay)
        m_gridDisplay->resetPath();
    if (!m_currentWord) {
        m_hint = {};
        dispatchEvent(Event(WORD_CHANGED));
        return;
    }

    // The mask must be ready before WORD_CHANGED is sent, since listeners may read the new hint at
    // once.
    m_hint = HintMask::start(currentHintTerm());
    const QString hintsMode = currentProfileSettings().hintsMode();
    // A cue that cannot be heard would leave no clue at all: the definition shows instead.
    const bool spokenCue = hintsMode != Constants::JUST_TEXT_HINT_MODE && cueCanBeHeard();
    // Stays hidden until the first mistake in this term, when advanceHint shows the definition
    // again.
    m_hideHintDescription = spokenCue;

    dispatchEvent(Event(WORD_CHANGED));

    // Runs on the round's calls, so leaving the round cancels it. It judges the board as it stands
    // when the delay is over.
    m_roundCalls.delayedCall(STRANDED_BONUS_TILES_CHECK_DELAY_MS, [this] { checkStrandedBonusTiles(); });

    if (!spokenCue)
        return;
    if (hintsMode == Constants::TARGET_WORD_AUDIO_CUE_HINT_MODE)
        speakTargetWordThroughTTS();
    else if (hintsMode == Constants::DEFINITION_AUDIO_CUE_HINT_MODE)
        speakDefinitionThroughTTS();
}

bool GameController::cueCanBeHeard()
{
    const QString why = m_tts.whySilent();
    // The reason is logged once per controller, as the question comes up again with each term that
    // wants a spoken cue.
    if (!why.isEmpty() && !m_silentCueLogged) {
        qCInfo(lcController).noquote()
            << QStringLiteral("spoken cues cannot be heard (%1): the definition shows instead").arg(why);
        m_silentCueLogged = true;
    }
    return why.isEmpty();
}

void GameController::speakTargetWordThroughTTS()
{
    if (!m_currentWord)
        return;
    const TermEntry &entry = *m_currentWord->word();
    speakThroughTTS(entry.term(), entry.owner() ? entry.owner()->lang_terms() : QStringLiteral("empty"));
}

void GameController::speakDefinitionThroughTTS()
{
    if (!m_currentWord)
        return;
    const TermEntry &entry = *m_currentWord->word();
    speakThroughTTS(entry.definition(), entry.owner() ? entry.owner()->lang_definitions() : QStringLiteral("empty"));
}

bool GameController::revealSelectedLetter(int index)
{
    if (!m_currentWord)
        return false;
    // The old mask is moved into the call and replaced by the result, so the flag returned below
    // belongs to this tap. acceptSymbol uses it to decide whether the letter scores.
    m_hint = HintMask::revealed(currentHintTerm(), std::move(m_hint), index);
    dispatchEvent(Event(HINT_LEVEL_CHANGED));
    return m_hint.tapWasShown;
}

// ---- Mistakes and hint levels ----------------------------------------------

void GameController::decreaseScore()
{
    // A mistake once the term is complete (its fade, or the time before the
    // screen reacts to the round's end) would charge the next term or the run.
    if (!m_currentWord || m_currentWordFinished || m_letterIdx >= m_currentWord->path().size())
        return;
    playSound(SOUND_MISTAKE);
    if (m_mode)
        m_mode->handleUserMistake();
    advanceHint();
    // In letter mode a mistake also costs the bonus tiles around the term's last planned cell,
    // where collectBonusTiles would have looked for them.
    if (!useSentences())
        fadeUnusedBonusTilesBeside(m_currentWord->path().last());
    // Sent last, so listeners see the advanced mask and the definition shown again together.
    dispatchEvent(Event(HINT_LEVEL_CHANGED));
}

void GameController::advanceHint()
{
    m_hint = HintMask::advanced(currentHintTerm(), std::move(m_hint), m_random);
    if (currentProfileSettings().hintsMode() != Constants::JUST_TEXT_HINT_MODE)
        m_hideHintDescription = false;
}

void GameController::fadeUnusedBonusTilesBeside(const QPoint &cell)
{
    if (!m_bgd || !m_gridDisplay)
        return;
    QList<QPoint> collected;
    // Tiles already fading for either reason are left out, so no tile is put into two fades.
    for (const QPoint &n : m_bgd->getAdjacency(cell.x(), cell.y())) {
        if (DevedaHexGridStack::isBonusTile(m_bgd->getLetter(n.x(), n.y())) && !m_fadingUnusedBonusTiles.contains(n)
            && !m_fadingStrandedBonusTiles.contains(n))
            collected << n;
    }
    if (collected.isEmpty())
        return;
    // The list adds up over several mistakes, and the display is given the whole of it each time.
    m_fadingUnusedBonusTiles << collected;
    m_gridDisplay->fadeUnusedBonusTiles(m_fadingUnusedBonusTiles, BONUS_TILES_FADE_OUT_TIME);
    // A further mistake during the fade relies on the listener already there, which pops whatever
    // the list holds when the fade completes. With one tile from a first mistake and two from a
    // second, it pops three.
    if (m_unusedFadeListener.isActive())
        return;
    m_unusedFadeListener = ScopedListener(*m_gridDisplay, IGridDisplay::UNUSED_BONUS_TILES_FADE_COMPLETED,
                                          [this](Event &) {
                                              const QList<QPoint> cells = std::exchange(m_fadingUnusedBonusTiles, {});
                                              m_unusedFadeListener.reset();
                                              popBonusTiles(cells);
                                          });
}

void GameController::popBonusTiles(const QList<QPoint> &cells)
{
    if (!m_bgd)
        return;
    for (const QPoint &cell : cells) {
        // A cell already emptied (its tile left with a term) is not popped again.
        if (DevedaHexGridStack::isBonusTile(m_bgd->getLetter(cell.x(), cell.y())))
            m_bgd->popLetter(cell.x(), cell.y());
    }
}

void GameController::checkStrandedBonusTiles()
{
    if (!m_bgd || !m_gridDisplay)
        return;
    // No result and an empty list both mean that nothing is stranded.
    const auto stranded = m_bgd->checkAllAvailableBonusTilesForAdjacency(currentProfileSettings().gameplayMode());
    if (!stranded || stranded->isEmpty())
        return;
    QList<QPoint> cells;
    // A tile already fading after a mistake is left to that fade and its own listener.
    for (const QPoint &cell : *stranded) {
        if (!m_fadingUnusedBonusTiles.contains(cell))
            cells << cell;
    }
    if (cells.isEmpty())
        return;
    m_fadingStrandedBonusTiles = cells;
    m_gridDisplay->fadeBonusTiles(cells, BONUS_TILES_FADE_OUT_TIME);
    m_strandedFadeListener = ScopedListener(*m_gridDisplay, IGridDisplay::BONUS_TILES_FADE_COMPLETED, [this](Event &) {
        const QList<QPoint> faded = std::exchange(m_fadingStrandedBonusTiles, {});
        m_strandedFadeListener.reset();
        popBonusTiles(faded);
    });
}

// ---- Tap rules -------------------------------------------------------------

void GameController::handleCellClicked(const QPoint &cell)
{
    if (!m_gridDisplay || m_gridDisplay->ignoreInput() || !m_bgd)
        return;
    // A second tap on a selected tile is ignored, not counted as a mistake.
    if (m_gridDisplay->selectedPath().contains(cell))
        return;
    // Once the last letter is accepted the index equals the path's size, so this also covers the
    // time between completion and the end of the fade, and keeps the path lookup below in range.
    if (!m_currentWord || m_currentWordFinished || m_letterIdx >= m_currentWord->path().size())
        return;
    const QString top = m_bgd->getLetter(cell.x(), cell.y());
    // A bonus tile is won by finishing a term beside it; tapping it is neither right nor wrong.
    if (DevedaHexGridStack::isBonusTile(top))
        return;
    // Letters are compared, not cells. If E is due and the board shows two, a tap on either passes
    // here; the adjacency check in acceptSymbol and the path check in completeWord then deal with
    // where it lies.
    const QPoint planned = m_currentWord->path().at(m_letterIdx);
    const QString needed = m_bgd->getLetter(planned.x(), planned.y());
    // Two null strings compare equal, so without the first test a cell with no letter could pass
    // when the planned cell has none either.
    if (!top.isNull() && top == needed)
        acceptSymbol(cell);
    else
        wrongSymbol(cell);
}

void GameController::acceptSymbol(const QPoint &cell)
{
    const int index = m_letterIdx;
    // Comes before the adjacency check, so the letter is revealed even when the tap is then
    // refused for its place.
    const bool alreadyVisible = revealSelectedLetter(index);
    QList<QPoint> &path = m_gridDisplay->selectedPath();
    // The right letter away from the last selected tile counts as a mistake. The index does not
    // move, so the same letter is still due after the flash.
    if (!path.isEmpty() && !m_bgd->pointsAreAdjacent(path.last(), cell)) {
        setIgnoreInput(true);
        decreaseScore();
        setRunning(false);
        playSound(SOUND_WRONG_TILE);
        // Must be set before the flash starts: handleFlashCompleted ignores a completion without
        // it, and input would stay locked.
        m_flashPending = true;
        m_gridDisplay->flashPath(ERROR_FLASH_COLOUR, {cell});
        return;
    }
    m_gridDisplay->addToPath(cell);
    ++m_letterIdx;
    playSound(SOUND_CLINK);
    // A letter a hint showed first scores nothing; one the player's own
    // earlier tap showed scores again after it was taken back.
    const bool letterScores = !alreadyVisible || m_hint.tappedLetters.contains(index);
    // The closing letter is scored inside completeWord; scoring it here as well would count it
    // twice.
    if (m_gridDisplay->selectedPath().size() == m_currentWord->word()->symbolsCount()) {
        completeWord(cell, index, letterScores);
    } else if (useSentences()) {
        // Past the end of the list value() gives 0, so an index without a worth adds nothing.
        incrementCurrentScores(m_hint.wordWorths.value(index));
    } else if (letterScores) {
        incrementCurrentScores();
    }
    m_gridDisplay->invalidateDisplayList();
}

void GameController::wrongSymbol(const QPoint &cell)
{
    playSound(SOUND_WRONG_TILE);
    setIgnoreInput(true);
    // While not running, Update passes no time to the mode; handleFlashCompleted starts it again
    // unless the game was paused meanwhile.
    setRunning(false);
    decreaseScore();
    m_flashPending = true;
    m_gridDisplay->flashPath(ERROR_FLASH_COLOUR, {cell});
}

void GameController::handleFlashCompleted()
{
    // cancelRoundWork clears the flag, so a flash that outlives its round cannot unlock input or
    // start time running in the next one.
    if (!m_flashPending)
        return;
    m_flashPending = false;
    // Help opened during the flash: the round stays paused until it resumes.
    if (m_paused)
        return;
    setIgnoreInput(false);
    setRunning(true);
}

void GameController::completeWord(const QPoint &lastCell, int index, bool letterScores)
{
    // Taken before collectBonusTiles, which appends the bonus cells to the same selected path and
    // would make the comparison fail.
    const QList<QPoint> selected = m_gridDisplay->selectedPath();
    const QList<QPoint> &planned = m_currentWord->path();
    // finishCurrentTerm pops the planned path, so the tiles tapped have to be those, or a path
    // that palindromePaths accepts as its equal.
    if (selected != planned && !AbstractDevedaGridStack::palindromePaths(planned, selected))
        throw std::logic_error("Paths not equal! This means the generation code has failed to prevent collisions!");

    m_hint.text = getFullHintTerm(*m_currentWord->word());
    // Blocks taking tiles back until nextWord starts another term. After the round's last term it
    // stays set.
    m_wordWasJustFound = true;
    dispatchEvent(Event(HINT_LEVEL_CHANGED));

    m_gridDisplay->addJucierFeedbackOnLastWordLetter(lastCell);
    if (useSentences())
        incrementCurrentScores(m_hint.wordWorths.value(index));
    else if (letterScores)
        incrementCurrentScores();

    collectBonusTiles(lastCell);
    playSound(SOUND_FOUND_WORD);
    // The current word was already taken from placedPaths, so an empty list means this was the
    // round's last term. The timer stops here, before the fade, not after it.
    if (auto *timed = qobject_cast<TimedPlusLivesMode *>(m_mode); timed && m_bgd->placedPaths().isEmpty())
        timed->setTimerStopped(true);

    // The constant is in seconds and the call takes milliseconds: 0.5 would become 500.
    m_boardCalls.on(boardClock()).delayedCall(qint64(FADE_OUT_FOUND_WORD_ANIMATION_START_DELAY * 1000), [this] {
        startFoundWordFade();
    });
    // Input stays locked through the delay and the fade, until handleFoundWordFadeCompleted.
    setIgnoreInput(true);
}

void GameController::collectBonusTiles(const QPoint &lastCell)
{
    m_currentBonusTiles.clear();
    int multiplier = 0;
    const int termPoints = currentWordScore();
    BoogleGridEvent labels(BoogleGridEvent::SHOW_LUCKY_POINTS_FOR_BONUS_TILES);
    for (const QPoint &n : m_bgd->getAdjacency(lastCell.x(), lastCell.y())) {
        if (!DevedaHexGridStack::isBonusTile(m_bgd->getLetter(n.x(), n.y())))
            continue;
        // A tile already fading out is on its way off the board.
        if (m_fadingStrandedBonusTiles.contains(n) || m_fadingUnusedBonusTiles.contains(n))
            continue;
        // One tile gives 2, two give 4 and three give 6. scoreFinishedTerm pays a quarter of term
        // points times this, that is half the term's points per tile: 6 points with two tiles earn
        // 6 extra, shown as two labels of 3.
        multiplier += 2;
        m_currentBonusTiles.append(n);
        // Being on the selected path makes the bonus tiles fade together with the word.
        m_gridDisplay->selectedPath().append(n);
        labels.luckyPoints().append(roundHalfUp(termPoints / 2.0));
        labels.bonusTileCoordinates().append(m_gridDisplay->getCoinstackPositionAt(n));
        m_gridDisplay->addJucierFeedbackOnLastWordLetter(n);
    }
    // A multiplier of 1 means no bonus; the sound here and the payment in scoreFinishedTerm both
    // test for more than 1.
    if (multiplier == 0)
        multiplier = 1;
    if (multiplier > 1)
        playSound(SOUND_BONUS_TILE_WON);
    m_currentBonusMultiplierValue = multiplier;
    if (!m_currentBonusTiles.isEmpty())
        dispatchEvent(labels);
}

void GameController::startFoundWordFade()
{
    const Settings &settings = currentProfileSettings();
    if (settings.autoPlayInGameTTS() && !SoundManager::instance().muted())
        speakTargetWordThroughTTS();

    // Covers are keyed by the number of terms still to come. The current one is no longer in the
    // list, so k is 2 when two more follow.
    const int k = int(m_bgd->placedPaths().size());
    const auto &covers = m_bgd->distractiongTilesForDuplicates();
    m_currentDistractingTilesForDuplicates.clear();
    if (covers && covers->contains(k)) {
        QList<QPoint> remaining = m_bgd->placedDistractingTiles();
        for (const QPoint &cell : covers->value(k)) {
            m_gridDisplay->selectedPath().append(cell);
            // Removes one listing per cover, from the end, as a cell may be listed more than once:
            // A, B, A without one cover at A leaves A, B.
            const qsizetype at = remaining.lastIndexOf(cell);
            if (at >= 0)
                remaining.removeAt(at);
        }
        // The board's list is rebuilt without these covers; otherwise roundEnd would still count
        // them among the leftovers to remove.
        m_bgd->resetDistractingTilesList();
        for (const QPoint &cell : std::as_const(remaining))
            m_bgd->addDistractingTile(cell);
        // Kept for finishCurrentTerm, which pops these cells once the term is settled.
        m_currentDistractingTilesForDuplicates = covers->value(k);
    }
    // By now the path holds the word, its bonus tiles and the covers, so all of them fade in one
    // go.
    m_gridDisplay->fadePath(m_gridDisplay->selectedPath(), 1000);
    m_fadeCompletedListener = ScopedListener(*m_gridDisplay, IGridDisplay::FADE_COMPLETED, [this](Event &) {
        handleFoundWordFadeCompleted();
    });
    dispatchEvent(Event(START_STAR_REMOVE_ANIMATION));
}

void GameController::handleFoundWordFadeCompleted()
{
    m_fadeCompletedListener.reset();
    // Unlocked before the event, so a listener that locks input in answer to WORD_COMPLETE is not
    // overruled.
    setIgnoreInput(false);
    dispatchEvent(Event(WORD_COMPLETE));
}

void GameController::popTile(int letterIndex)
{
    // Takes back what the tap had earned. In letter mode that is a point only for letters the
    // player's own tap uncovered; a letter shown by a hint gave none, so none is taken.
    if (useSentences())
        decrementCurrentScores(m_hint.wordWorths.value(letterIndex));
    else if (m_hint.tappedLetters.contains(letterIndex))
        decrementCurrentScores();
}

void GameController::takeBackLastTile()
{
    // Once the term is complete the path also holds its bonus tiles and
    // covers, which are not the player's to take back.
    if (!m_gridDisplay || m_wordWasJustFound || m_gridDisplay->selectedPath().isEmpty())
        return;
    QList<QPoint> &path = m_gridDisplay->selectedPath();
    m_gridDisplay->removeFromPath(path.last());
    path.removeLast();
    m_gridDisplay->invalidateDisplayList();
    // Lowered before popTile, which needs the index of the tile just removed: after three tiles
    // the index goes from 3 to 2, and letter 2 is the third.
    m_letterIdx = std::max(0, m_letterIdx - 1);
    playSound(SOUND_CLINK);
    popTile(m_letterIdx);
}

void GameController::takeBackAllTiles()
{
    if (!m_gridDisplay || m_wordWasJustFound || m_gridDisplay->selectedPath().isEmpty())
        return;
    playSound(SOUND_CLINK);
    QList<QPoint> &path = m_gridDisplay->selectedPath();
    // Works from the back so that each index is handed to popTile once: after three tiles 2, 1,
    // then 0. The redraw waits until the path is empty.
    while (!path.isEmpty()) {
        m_gridDisplay->removeFromPath(path.last());
        path.removeLast();
        m_letterIdx = std::max(0, m_letterIdx - 1);
        popTile(m_letterIdx);
    }
    m_gridDisplay->invalidateDisplayList();
}

// ---- Points and the round --------------------------------------------------

int GameController::currentWordScore() const
{
    if (useSentences()) {
        int sum = 0;
        for (int worth : m_hint.wordWorths)
            sum += worth;
        return sum;
    }
    return m_currentWord ? m_hint.scoredLetters : 0;
}

void GameController::incrementCurrentScores(int worth)
{
    // The worth counts in sentence mode only; in letter mode each letter is one point whatever is
    // passed.
    setTotalScore(m_totalScore + (useSentences() ? worth : 1));
}

void GameController::decrementCurrentScores(int worth)
{
    setTotalScore(m_totalScore - (useSentences() ? worth : 1));
}

bool GameController::anyImperfect(const QList<std::shared_ptr<QuizletTermSet>> &sets)
{
    // No sets at all, like a null set below, counts as imperfect, so finishCurrentTerm does not
    // announce that all words are complete when there is nothing to judge.
    if (sets.isEmpty())
        return true;
    return std::any_of(sets.begin(), sets.end(), [](const auto &set) { return !set || set->anyImperfect(); });
}

bool GameController::isRoundPassed() const
{
    // The target is cut to a whole number: a share of 0.5 of 25 points asks for 12. Without a
    // board the target is 0, which any score from 0 up passes.
    const int target = m_bgd ? int(m_bgd->totalScore() * Constants::TARGET_SCORE_PERC) : 0;
    return m_roundScore >= target;
}

void GameController::nextWord()
{
    // The round's last term was finished already: its round has ended.
    if (m_currentWord && m_currentWordFinished)
        return;
    // At the start of a round there is no current word and nothing is settled. True means the
    // bonus count will call roundEnd when it is done.
    const bool bonusCountEndsRound = m_currentWord && finishCurrentTerm();
    if (m_bgd && !m_bgd->placedPaths().isEmpty()) {
        m_wordWasJustFound = false;
        const PlacedWord next = m_bgd->placedPaths().takeFirst();
        setCurrentWord(next);
        return;
    }
    if (qobject_cast<TimedPlusLivesMode *>(m_mode))
        setRunning(false);
    // Calling roundEnd here as well would end the round twice, the first time while the bonus is
    // still being counted.
    if (!bonusCountEndsRound)
        roundEnd();
}

bool GameController::finishCurrentTerm()
{
    // Set first, as it turns away further taps, mistakes and a repeated nextWord for this term;
    // setCurrentWord clears it for the next one.
    m_currentWordFinished = true;
    TermEntry &entry = *m_currentWord->word();
    m_bgd->popWordPath(m_currentWord->path());
    popBonusTiles(std::exchange(m_currentBonusTiles, {}));
    for (const QPoint &cell : std::exchange(m_currentDistractingTilesForDuplicates, {}))
        m_bgd->popLetter(cell.x(), cell.y());

    // Must come before the check below: this term's new rating may be the one that makes the sets
    // perfect.
    updateRating(entry);
    if (!m_allWordsCompletedPopupWasShown
        && !anyImperfect(TermsetDataManager::getInstance().lastSelectedTermSetsList())) {
        m_allWordsCompletedPopupWasShown = true;
        dispatchEvent(Event(ALL_WORDS_COMPLETED_DURING_GAME));
    }
    // Reads the multiplier, the scored letters and the word worths, so it has to run before they
    // are reset below.
    const bool bonusCountEndsRound = scoreFinishedTerm();

    m_currentBonusMultiplierValue = 1;
    m_hint.scoredLetters = 0;
    m_foundWords.append(m_currentWord->word());
    m_hint.tappedLetters.clear();
    std::fill(m_hint.wordWorths.begin(), m_hint.wordWorths.end(), 0);
    return bonusCountEndsRound;
}

void GameController::updateRating(TermEntry &entry) const
{
    const int rating = entry.score();
    int newRating = rating;
    // Levels above 3 are charged like 3.
    switch (std::min(m_hint.level, 3)) {
    case 0: newRating = rating + 1; break;
    case 1: newRating = rating - 1; break;
    case 2: break;
    default: newRating = rating - 2; break;
    }
    // Keeps the rating in range: 1 after a drop of 2 would be -1 and is stored as 0, and a rating
    // already at SCORE_GREEN does not rise further.
    entry.setScore(std::clamp(newRating, 0, Constants::SCORE_GREEN));
}

bool GameController::scoreFinishedTerm()
{
    const int termPoints = currentWordScore();
    // The bonus is for terms solved at hint level 0; with a higher level only the term's own
    // points count.
    if (termPoints == 0 || m_hint.level != 0) {
        m_roundScore += termPoints;
        return false;
    }
    const bool multiplied = m_currentBonusMultiplierValue > 1;
    // 7 points with one tile make 7 * 2 / 4.0 = 3.5, rounded to 4. The smallest case, 1 point and
    // one tile, makes 0.5 and still pays 1.
    const int bonus = multiplied ? roundHalfUp(termPoints * m_currentBonusMultiplierValue / 4.0) : 0;
    // The round score takes the bonus at once, so isRoundPassed is right even before the visible
    // count has finished.
    m_roundScore += termPoints + bonus;
    if (!multiplied)
        return false;
    // The run score counts the bonus in point by point; after the round's
    // last term the round ends when the count does.
    const bool endsRound = m_bgd->placedPaths().isEmpty();
    // Ties the end of the count to this round; if the round is left meanwhile the serial has moved
    // on and roundEnd is not called.
    const quint64 serial = m_roundSerial;
    std::function<void()> completed;
    if (endsRound) {
        completed = [this, serial] {
            if (serial == m_roundSerial)
                roundEnd();
        };
    }
    m_bonusScoresIncrementor->setup(bonus, [this] { setTotalScore(m_totalScore + 1); }, std::move(completed));
    return endsRound;
}

void GameController::roundEnd()
{
    if (!m_bgd)
        return;
    // Only the "×2" tiles still on the board: the list also names the cells
    // of tiles that left with their terms.
    QList<QPoint> remainingBonusTiles;
    if (m_bgd->placedBonusTiles()) {
        for (const QPoint &cell : *m_bgd->placedBonusTiles()) {
            if (DevedaHexGridStack::isBonusTile(m_bgd->getLetter(cell.x(), cell.y())))
                remainingBonusTiles << cell;
        }
    }
    if (!remainingBonusTiles.isEmpty() && m_gridDisplay)
        m_gridDisplay->fadeBonusTiles(remainingBonusTiles, BONUS_TILES_FADE_OUT_TIME);
    m_bgd->resetBonusTilesList();
    qCDebug(lcController) << "Round over:" << m_roundScore << "points of a target of" << m_bgd->totalScore();
    // The timed mode gets no failure sound here, whatever the score.
    if (!isRoundPassed() && !qobject_cast<TimedPlusLivesMode *>(m_mode))
        playStageNotPassedSound(false);
    setRunning(false);

    const QList<QPoint> leftovers = m_bgd->placedDistractingTiles();
    if (leftovers.isEmpty() || !m_gridDisplay) {
        dispatchEvent(Event(ROUND_OVER));
        return;
    }
    const quint64 serial = m_roundSerial;
    // ROUND_OVER waits until the leftover tiles are gone, and is not sent if the round was left
    // during their removal.
    m_gridDisplay->removeDistractingTiles(leftovers, [this, serial] {
        if (serial == m_roundSerial)
            dispatchEvent(Event(ROUND_OVER));
    });
}

void GameController::startGame()
{
    if (!m_mode)
        throw std::logic_error("Set game mode first!");
    // Only the round's own points start again; the total score is kept from round to round.
    m_roundScore = 0;
    m_allWordsCompletedPopupWasShown = false;
    m_paused = false;
    // Called before time and input are turned on, so the first term is in place when the mode
    // starts to receive time.
    nextWord();
    setRunning(true);
    setIgnoreInput(false);
}

void GameController::pauseGame()
{
    m_paused = true;
    setRunning(false);
    setIgnoreInput(true);
}

void GameController::resumeGame()
{
    m_paused = false;
    setRunning(true);
    setIgnoreInput(false);
}

void GameController::Update(double elapsedMs)
{
    if (m_running && m_mode)
        m_mode->Update(elapsedMs);
}

void GameController::changeBackgroundCheck()
{
    // Levels count from 1 and backgrounds from 0, so level 1 asks for 0; without a mode the
    // request is for -1.
    const int level = m_mode ? m_mode->level() : 0;
    const std::optional<QString> name = Backgrounds::getCorrespondingToStageBG(level - 1);
    if (!name || *name == m_lastRenderedBackground)
        return;
    const QString key = QStringLiteral("backgrounds.") + *name;
    BitmapTextureCache &cache = BitmapTextureCache::instance();
    // The art is fetched once per name; later visits to the same background reuse the cached
    // texture.
    if (!cache.textureExists(key)) {
        cache.addTexture(key, Backgrounds::art(*name));
    }
    m_backgroundMaterial = cache.getTextureMaterialByKey(key, false, false);
    if (m_gridDisplay)
        m_gridDisplay->setBackgroundMaterial(m_backgroundMaterial);
    m_lastRenderedBackground = *name;
}

void GameController::playStageNotPassedSound(bool instantly)
{
    // Even with no delay the sound goes through the round's calls, so it can still be cancelled
    // when the round is left.
    m_roundCalls.delayedCall(instantly ? 0 : STAGE_NOT_PASSED_SOUND_DELAY_MS, [this] {
        playSound(SOUND_STAGE_NOT_PASSED);
    });
}
