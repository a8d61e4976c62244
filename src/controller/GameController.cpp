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
#include "platform/ActivityIndicator.h"
#include "platform/DeviceProfile.h"
#include "platform/Injector.h"
#include "platform/QueuedImageCache.h"
#include "platform/Speech.h"
#include "platform/ViewNavigator.h"
#include "resources/Backgrounds.h"
#include "services/BonusPointIncrementor.h"
#include "services/SoundManager.h"
#include "views/LoadingView.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/IGridDisplay.h"
#include "views/skins/embeds/ChromeButtonSkinEmbeds.h"

#include <algorithm>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcController, "tallow.controller")

const QString GameController::vowels = QStringLiteral(
    "aeiouyAEIOUYàèìòùÀÈÌÒÙáéíóúÁÉÍÓÚâêîôûÂÊÎÔÛãñõÃÑÕäëïöüÄËÏÖÜåÅæÆøØĂăÂâÊêÔôƠơƯưÀàẰằẦầÈèỀềÌìÒòỒồỜờÙùỪừỲỳẢảẲẳẨẩẺẻ"
    "ỂểỈỉỎỏỔổỞởỦủỬửỶỷÃãẴẵẪẫẼẽỄễĨĩÕõỖỗỠỡŨũỮữỸỹÁáẮắẤấÉéẾếÍíÓóỐốỚớÚúỨứÝýẠạẶặẬậẸẹỆệỊịỌọỘộỢợỤụỰựỴỵÁĂẮẶẰẲẴǍÂẤẬẦẨẪÄẠÀẢĀĄÅǺÃ"
    "ÆǼÉĔĚÊẾỆỀỂỄËĖẸÈẺĒĘẼƐƏÍĬǏÎÏİỊÌỈĪĮĨĲÓŎǑÔỐỘỒỔỖÖỌŐÒỎƠỚỢỜỞỠŌƟǪØǾÕŒɶÚŬǓÛÜǗǙǛǕỤŰÙỦƯỨỰỪỬỮŪŲŮŨáăắặằẳẵǎâấậầẩẫäạàảāąåǻã"
    "æǽɑɐɒéĕěêếệềểễëėẹèẻēęẽʒǯʓɘɜɝəɚʚɞíĭǐîïịìỉīįɨĩɩıĳɟóŏǒôốộồổỗöọőòỏơớợờởỡōǫøǿõɛɔɵʘœʉúŭǔûüǘǚǜǖụűùủưứựừửữūųůũʊ");

bool GameController::s_isJapaneseVersion = false;
bool GameController::s_languageWasDetected = false;

namespace {

const QString SOUND_CLINK = QStringLiteral("sounds/clink");
const QString SOUND_WRONG_TILE = QStringLiteral("sounds/wrongTileTapped");
const QString SOUND_MISTAKE = QStringLiteral("sounds/c2wrong");
const QString SOUND_FOUND_WORD = QStringLiteral("sounds/FoundWord1");
const QString SOUND_BONUS_TILE_WON = QStringLiteral("sounds/bonusTileWon");
const QString SOUND_STAGE_NOT_PASSED = QStringLiteral("sounds/stageNotPassed");

const QChar SPACE = u' ';
const QString QUESTION_MARK = QStringLiteral("?");

// Rounds to the nearest whole number, halves up; the values are never negative.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

QString dots(const QString &word)
{
    return GameController::ASTERISK_SYMBOL.repeated(word.size());
}

QString letterMask(const QString &text)
{
    QString mask;
    mask.reserve(text.size());
    for (const QChar c : text)
        mask += c == SPACE ? QString(SPACE) : GameController::ASTERISK_SYMBOL;
    return mask;
}

QString questionMarkForm(const QString &hint)
{
    QStringList marks;
    for (qsizetype i = 0, n = hint.split(SPACE).size(); i < n; ++i)
        marks << QUESTION_MARK;
    return marks.join(GameController::QUESTION_SYMBOLS_SPACES);
}

QString dottedFirstForm(const QString &hint)
{
    const QStringList words = hint.split(SPACE);
    QStringList parts{dots(words.first())};
    for (qsizetype i = 1; i < words.size(); ++i)
        parts << QUESTION_MARK;
    return parts.join(SPACE);
}

QString partialReveal(const QString &mask, const QStringList &words)
{
    QStringList parts = mask.split(SPACE);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] == QUESTION_MARK) {
            if (i < words.size())
                parts[i] = dots(words[i]);
            break;
        }
    }
    return parts.join(SPACE);
}

QString nextDottedWord(const QString &hint, const QString &mask)
{
    const QStringList words = hint.split(SPACE);
    QStringList parts = mask.split(SPACE);
    qsizetype k = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].startsWith(GameController::ASTERISK_SYMBOL)) {
            k = i;
            break;
        }
    }
    if (k < parts.size() && k < words.size())
        parts[k] = words[k];
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] == QUESTION_MARK && i < words.size())
            parts[i] = dots(words[i]);
    }
    return parts.join(SPACE);
}

int firstLetter(const QString &hint, QString &mask)
{
    if (hint.isEmpty() || mask.startsWith(hint.front()))
        return 0;
    mask = hint.front() + mask.mid(1, hint.size() - 1);
    return 1;
}

int firstNonRomanCharacter(const QString &hint, QString &mask)
{
    for (qsizetype j = 0; j < hint.size(); ++j) {
        if (j >= mask.size() || mask[j] != hint[j]) {
            if (j < mask.size())
                mask[j] = hint[j];
            break;
        }
    }
    return 1;
}

int revealVowels(const QString &hint, QString &mask)
{
    int changed = 0;
    for (qsizetype j = 0; j < hint.size() && j < mask.size(); ++j) {
        if (GameController::vowels.contains(hint[j]) && mask[j] != hint[j]) {
            mask[j] = hint[j];
            ++changed;
        }
    }
    return changed;
}

} // namespace

GameController::GameController(Clock &clock)
    : m_clock(clock), m_bonusScoresIncrementor(std::make_unique<BonusPointIncrementor>(clock)), m_roundCalls(clock)
{
}

GameController::~GameController()
{
    for (const auto &connection : std::as_const(m_navigatorConnections))
        disconnect(connection);
}

void GameController::inject(Injector &injector)
{
    if (injector.hasMapping<ViewNavigator>())
        m_navigator = &injector.getInstance<ViewNavigator>();
}

void GameController::initGameControllerClass()
{
    setupActivityIndicator();
    showActivityIndicator();
    initializeImagePreloader();
    initTTS();
    detectLanguage();
    ChromeButtonSkinEmbeds::initializeBitmapData();
}

void GameController::setSpeech(std::unique_ptr<Speech> speech)
{
    m_tts = std::move(speech);
}

void GameController::setViewNavigator(ViewNavigator *navigator)
{
    m_navigator = navigator;
    setupActivityIndicator();
}

// ---- Activity indicator ----------------------------------------------------

void GameController::setupActivityIndicator()
{
    for (const auto &connection : std::as_const(m_navigatorConnections))
        disconnect(connection);
    m_navigatorConnections.clear();
    if (!m_navigator)
        return;
    m_navigatorConnections << connect(m_navigator, &ViewNavigator::transitionStart, this,
                                      [this] { hideActivityIndicator(); });
    m_navigatorConnections << connect(m_navigator, &ViewNavigator::transitionEnd, this, [this] {
        if (m_navigator && qobject_cast<LoadingView *>(m_navigator->activeView()))
            showActivityIndicator();
    });
}

void GameController::showActivityIndicator()
{
    if (m_wasActivityIndicatorShown)
        return;
    ActivityIndicator::instance().show();
    m_wasActivityIndicatorShown = true;
}

void GameController::hideActivityIndicator()
{
    if (!m_wasActivityIndicatorShown)
        return;
    ActivityIndicator::instance().hide();
    m_wasActivityIndicatorShown = false;
}

// ---- Services --------------------------------------------------------------

void GameController::initializeImagePreloader()
{
    if (!m_imagePreloader)
        m_imagePreloader = std::make_unique<QueuedImageCache>(true, true, 20, 1000);
    if (!m_cachedImagesManger)
        m_cachedImagesManger = std::make_unique<CachedImagesManager>();
}

void GameController::initTTS()
{
    if (!m_tts)
        m_tts = Speech::create();
    m_tts->initialize();
}

void GameController::detectLanguage()
{
    const QStringList languages = DeviceProfile::current().languages;
    if (!languages.isEmpty()) {
        const QString tag = languages.first();
        if (tag.size() > 4) {
            m_currentUserLocaleLanguage = tag.left(2);
            m_currentUserLocaleCountry = tag.mid(3, 2);
        } else {
            m_currentUserLocaleLanguage = tag;
        }
        if (m_currentUserLocaleLanguage == u"ja" || m_currentUserLocaleLanguage == u"jp")
            s_isJapaneseVersion = true;
    }
    s_languageWasDetected = true;
}

QString GameController::getCurrentDefaulDataClass()
{
    if (!s_languageWasDetected)
        detectLanguage();
    return s_isJapaneseVersion ? QStringLiteral("DefaultData_TallowRise_PhrasalVerbs_Japanese")
                               : QStringLiteral("DefaultData_TallowRise_PhrasalVerbs_English");
}

void GameController::speakThroughTTS(const QString &text, const QString &language)
{
    if (!m_tts)
        return;
    QString spoken = text;
    for (const auto &rule : Constants::TTS_REPLACE_REGEXPS)
        spoken.replace(rule.pattern, rule.replacement);
    m_tts->speak(spoken, getCorrectTTSLanguage(language), ttsPitch, ttsSpeakRate);
}

QString GameController::getCorrectTTSLanguage(const QString &language) const
{
    if (language == m_currentUserLocaleLanguage)
        return language + u'-' + m_currentUserLocaleCountry.toUpper();
    return language;
}

void GameController::loadQuizletImage(const QString &url)
{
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
    return ProfileDataManager::instance().currentProfile().settings();
}

bool GameController::useSentences() const
{
    return isLandscapePhraseMode && !currentProfileSettings().useSingleLetterModeForLandscape();
}

void GameController::setSoundPlayer(std::function<void(const QString &)> player)
{
    m_soundPlayer = std::move(player);
}

void GameController::playSound(const QString &key)
{
    if (m_soundPlayer)
        m_soundPlayer(key);
    else
        SoundManager::instance().playSound(key);
}

// ---- Hand-over -------------------------------------------------------------

Clock &GameController::boardClock() const
{
    return m_gridDisplay ? m_gridDisplay->particlesClock() : m_clock;
}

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
    cancelRoundWork();
    m_bgd = board;
    setCurrentWord(std::nullopt);
    m_foundWords.clear();
    if (m_gridDisplay)
        m_gridDisplay->setData(m_bgd);
}

void GameController::setGridDisplay(IGridDisplay *display)
{
    if (display == m_gridDisplay)
        return;
    m_displayListeners.clear();
    m_boardCalls.reset();
    m_gridDisplay = display;
    if (!m_gridDisplay)
        return;
    m_gridDisplay->setData(m_bgd);
    if (m_backgroundMaterial)
        m_gridDisplay->setBackgroundMaterial(m_backgroundMaterial);
    m_displayListeners.listen(*m_gridDisplay, IGridDisplay::CELL_CLICKED, [this](Event &e) {
        if (auto *cellEvent = dynamic_cast<GridCellEvent *>(&e))
            handleCellClicked(cellEvent->cell());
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
    const int old = std::exchange(m_totalScore, score);
    emit totalScoreChanged(score);
    emit propertyChanged(QStringLiteral("totalScore"), old, score);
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

QString GameController::getHintTerm(const TermEntry &entry) const
{
    return useSentences() ? entry.gridTerm() : entry.term();
}

QString GameController::getFullHintTerm(const TermEntry &entry)
{
    return entry.term();
}

bool GameController::wordIsNonRoman(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

int GameController::currentRating() const
{
    return m_currentWord ? m_currentWord->word()->score() : 0;
}

bool GameController::extraHintsApply() const
{
    if (!m_currentWord || !currentProfileSettings().giveHintAtLowerRatings())
        return false;
    const int rating = currentRating();
    return rating == 0 || rating == 1;
}

void GameController::setCurrentWord(const std::optional<PlacedWord> &word)
{
    if (!word && !m_currentWord)
        return;
    if (word && m_currentWord && word->word() == m_currentWord->word() && word->path() == m_currentWord->path())
        return;

    m_currentWord = word;
    m_currentWordFinished = false;
    m_letterIdx = 0;
    m_hintsGiven = 0;
    m_strandedFadeListener.reset();
    m_unusedFadeListener.reset();
    m_fadingStrandedBonusTiles.clear();
    m_fadingUnusedBonusTiles.clear();
    if (m_gridDisplay)
        m_gridDisplay->resetPath();
    m_revealedByUserLettersIndexes.clear();
    if (!m_currentWord) {
        m_wordHint.clear();
        m_revealedByUserWordsIndexes.clear();
        m_scoredLetters = 0;
        dispatchEvent(Event(WORD_CHANGED));
        return;
    }

    TermEntry &entry = *m_currentWord->word();
    const QString h = getHintTerm(entry);
    const bool extra = extraHintsApply();
    const int rating = currentRating();
    if (useSentences()) {
        m_extraHintRevealedWordIndex = -1;
        if (extra) {
            m_wordHint = dottedFirstForm(h);
            if (rating == 0) {
                m_wordHint = nextDottedWord(h, m_wordHint);
                m_extraHintRevealedWordIndex = 0;
            }
        } else {
            m_wordHint = questionMarkForm(h);
        }
    } else {
        m_wordHint = letterMask(h);
        if (extra) {
            if (wordIsNonRoman(h))
                firstNonRomanCharacter(h, m_wordHint);
            else if (rating == 0)
                firstLetter(h, m_wordHint);
            else
                revealVowels(h, m_wordHint);
        }
    }
    const Settings &settings = currentProfileSettings();
    m_hideHintDescription = settings.hintsMode() != Constants::JUST_TEXT_HINT_MODE;
    m_revealedByUserWordsIndexes = QList<int>(entry.symbolsCount(), 0);
    m_scoredLetters = entry.getSentenceTotalScore();

    dispatchEvent(Event(WORD_CHANGED));

    m_roundCalls.delayedCall(STRANDED_BONUS_TILES_CHECK_DELAY_MS, [this] { checkStrandedBonusTiles(); });

    if (settings.hintsMode() == Constants::TARGET_WORD_AUDIO_CUE_HINT_MODE)
        speakTargetWordThroughTTS();
    else if (settings.hintsMode() == Constants::DEFINITION_AUDIO_CUE_HINT_MODE)
        speakDefinitionThroughTTS();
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
    const TermEntry &entry = *m_currentWord->word();
    const QString h = getHintTerm(entry);
    const bool extra = extraHintsApply();
    bool alreadyVisible = false;

    // Rebuilds the mask over the positions of h up to the tapped symbol.
    auto rebuild = [&](int q, bool showEarlier) {
        QString rebuilt;
        for (qsizetype j = 0; j < h.size(); ++j) {
            if (h[j] == SPACE && j <= q) {
                rebuilt += SPACE;
                ++q;
            } else if (j == q) {
                rebuilt += h[j];
                alreadyVisible = j < m_wordHint.size() && m_wordHint[j] == h[j];
            } else if (j < q) {
                rebuilt += showEarlier || j >= m_wordHint.size() ? h[j] : m_wordHint[j];
            } else if (j < m_wordHint.size()) {
                rebuilt += m_wordHint[j];
            }
        }
        m_wordHint = rebuilt;
    };

    if (useSentences()) {
        const QStringList words = h.split(SPACE);
        std::optional<int> p;
        if (index >= 0 && index < words.size() && !words[index].isEmpty()) {
            int length = 0;
            for (int w = 0; w <= index; ++w)
                length += int(words[w].size());
            p = length - 1;
        }
        if (m_hintsGiven == 0 && !extra) {
            QString shown = words.mid(0, index + 1).join(SPACE);
            for (qsizetype w = index + 1; w < words.size(); ++w)
                shown += QUESTION_SYMBOLS_SPACES + QUESTION_MARK;
            m_wordHint = shown;
        }
        if (p && index < m_revealedByUserWordsIndexes.size() && m_revealedByUserWordsIndexes[index] < 1) {
            const bool shownInAdvance = extra && currentRating() == 0 && index == m_extraHintRevealedWordIndex;
            m_revealedByUserWordsIndexes[index] =
                shownInAdvance ? 0 : Constants::NORMAL_SCORE_FOR_A_WORD_IN_SENTENCE_TQ_VERSION - m_hintsGiven;
        }
        if (m_hintsGiven > 0 || extra) {
            const QStringList parts = m_wordHint.split(SPACE);
            if (index >= 0 && index < parts.size() && parts[index] == QUESTION_MARK)
                m_wordHint = partialReveal(m_wordHint, words);
            rebuild(p ? *p : index, true);
        }
    } else {
        rebuild(index, false);
        if (!alreadyVisible)
            m_revealedByUserLettersIndexes.append(index);
    }
    if (m_wordHint == h && !(useSentences() && m_hintsGiven >= 3))
        m_wordHint = getFullHintTerm(entry);
    dispatchEvent(Event(HINT_LEVEL_CHANGED));
    return alreadyVisible;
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
    if (!useSentences())
        fadeUnusedBonusTilesBeside(m_currentWord->path().last());
    dispatchEvent(Event(HINT_LEVEL_CHANGED));
}

void GameController::advanceHint()
{
    if (useSentences())
        advancePhraseHint();
    else
        advanceLetterHint();
    if (currentProfileSettings().hintsMode() != Constants::JUST_TEXT_HINT_MODE)
        m_hideHintDescription = false;
}

void GameController::advancePhraseHint()
{
    if (m_hintsGiven >= 3)
        return;
    const TermEntry &entry = *m_currentWord->word();
    const QString h = getHintTerm(entry);
    const QStringList words = h.split(SPACE);
    const bool extra = extraHintsApply();
    if (m_hintsGiven == 0 && !extra) {
        m_wordHint = dottedFirstForm(h);
        if (!m_revealedByUserWordsIndexes.isEmpty() && m_revealedByUserWordsIndexes.first() > 0) {
            QStringList parts = m_wordHint.split(SPACE);
            for (qsizetype w = 0; w < m_revealedByUserWordsIndexes.size() && w < parts.size(); ++w) {
                if (m_revealedByUserWordsIndexes[w] > 0)
                    parts[w] = words[w];
            }
            m_wordHint = parts.join(SPACE);
            if (!m_wordHint.contains(ASTERISK_SYMBOL))
                m_wordHint = partialReveal(m_wordHint, words);
        }
    }
    while (true) {
        ++m_hintsGiven;
        if (m_hintsGiven == 1) {
            if (!extra)
                break;
        } else if (m_hintsGiven == 2) {
            m_wordHint = nextDottedWord(h, m_wordHint);
        } else {
            // The cleaned words, not the term as written: later taps rebuild
            // the text over the positions of the words.
            m_wordHint = h;
            break;
        }
    }
}

void GameController::advanceLetterHint()
{
    const TermEntry &entry = *m_currentWord->word();
    const QString h = getHintTerm(entry);
    const bool extra = extraHintsApply();
    int count = 0;
    while (true) {
        ++m_hintsGiven;
        if (m_hintsGiven == 1)
            continue;
        if (m_hintsGiven == 2) {
            int shown;
            if (wordIsNonRoman(h))
                shown = firstNonRomanCharacter(h, m_wordHint);
            else if (extra)
                shown = currentRating() == 1 ? firstLetter(h, m_wordHint) : revealVowels(h, m_wordHint);
            else
                shown = RandomSource::index(m_random, 2) == 0 ? revealVowels(h, m_wordHint)
                                                               : firstLetter(h, m_wordHint);
            if (shown == 0)
                continue;
            count += shown;
        } else if (m_hintsGiven == 3) {
            m_wordHint = getFullHintTerm(entry);
            count += m_scoredLetters;
        }
        break;
    }
    m_scoredLetters = std::max(m_scoredLetters - count, int(m_revealedByUserLettersIndexes.size()));
}

void GameController::fadeUnusedBonusTilesBeside(const QPoint &cell)
{
    if (!m_bgd || !m_gridDisplay)
        return;
    QList<QPoint> collected;
    for (const QPoint &n : m_bgd->getAdjacency(cell.x(), cell.y())) {
        if (DevedaHexGridStack::isBonusTile(m_bgd->getLetter(n.x(), n.y())) && !m_fadingUnusedBonusTiles.contains(n)
            && !m_fadingStrandedBonusTiles.contains(n))
            collected << n;
    }
    if (collected.isEmpty())
        return;
    m_fadingUnusedBonusTiles << collected;
    m_gridDisplay->fadeUnusedBonusTiles(m_fadingUnusedBonusTiles, BONUS_TILES_FADE_OUT_TIME);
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
    const auto stranded = m_bgd->checkAllAvailableBonusTilesForAdjacency(currentProfileSettings().gameplayMode());
    if (!stranded || stranded->isEmpty())
        return;
    QList<QPoint> cells;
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
    if (m_gridDisplay->selectedPath().contains(cell))
        return;
    if (!m_currentWord || m_currentWordFinished || m_letterIdx >= m_currentWord->path().size())
        return;
    const QString top = m_bgd->getLetter(cell.x(), cell.y());
    if (DevedaHexGridStack::isBonusTile(top))
        return;
    const QPoint planned = m_currentWord->path().at(m_letterIdx);
    const QString needed = m_bgd->getLetter(planned.x(), planned.y());
    if (!top.isNull() && top == needed)
        acceptSymbol(cell);
    else
        wrongSymbol(cell);
}

void GameController::acceptSymbol(const QPoint &cell)
{
    const int index = m_letterIdx;
    const bool alreadyVisible = revealSelectedLetter(index);
    QList<QPoint> &path = m_gridDisplay->selectedPath();
    if (!path.isEmpty() && !m_bgd->pointsAreAdjacent(path.last(), cell)) {
        setIgnoreInput(true);
        decreaseScore();
        setRunning(false);
        playSound(SOUND_WRONG_TILE);
        m_flashPending = true;
        m_gridDisplay->flashPath(ERROR_FLASH_COLOUR, {cell});
        return;
    }
    m_gridDisplay->addToPath(cell);
    ++m_letterIdx;
    playSound(SOUND_CLINK);
    // A letter a hint showed first scores nothing; one the player's own
    // earlier tap showed scores again after it was taken back.
    const bool letterScores = !alreadyVisible || m_revealedByUserLettersIndexes.contains(index);
    if (m_gridDisplay->selectedPath().size() == m_currentWord->word()->symbolsCount()) {
        completeWord(cell, index, letterScores);
    } else if (useSentences()) {
        incrementCurrentScores(m_revealedByUserWordsIndexes.value(index));
    } else if (letterScores) {
        incrementCurrentScores();
    }
    m_gridDisplay->invalidateDisplayList();
}

void GameController::wrongSymbol(const QPoint &cell)
{
    playSound(SOUND_WRONG_TILE);
    setIgnoreInput(true);
    setRunning(false);
    decreaseScore();
    m_flashPending = true;
    m_gridDisplay->flashPath(ERROR_FLASH_COLOUR, {cell});
}

void GameController::handleFlashCompleted()
{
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
    const QList<QPoint> selected = m_gridDisplay->selectedPath();
    const QList<QPoint> &planned = m_currentWord->path();
    if (selected != planned && !AbstractDevedaGridStack::palindromePaths(planned, selected))
        throw std::logic_error("Paths not equal! This means the generation code has failed to prevent collisions!");

    m_wordHint = getFullHintTerm(*m_currentWord->word());
    m_wordWasJustFound = true;
    dispatchEvent(Event(HINT_LEVEL_CHANGED));

    m_gridDisplay->addJucierFeedbackOnLastWordLetter(lastCell);
    if (useSentences())
        incrementCurrentScores(m_revealedByUserWordsIndexes.value(index));
    else if (letterScores)
        incrementCurrentScores();

    collectBonusTiles(lastCell);
    playSound(SOUND_FOUND_WORD);
    if (auto *timed = qobject_cast<TimedPlusLivesMode *>(m_mode); timed && m_bgd->placedPaths().isEmpty())
        timed->setTimerStopped(true);

    if (!m_boardCalls || &m_boardCalls->clock() != &boardClock())
        m_boardCalls = std::make_unique<CallGroup>(boardClock());
    m_boardCalls->delayedCall(qint64(FADE_OUT_FOUND_WORD_ANIMATION_START_DELAY * 1000), [this] {
        startFoundWordFade();
    });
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
        multiplier += 2;
        m_currentBonusTiles.append(n);
        m_gridDisplay->selectedPath().append(n);
        labels.luckyPoints().append(roundHalfUp(termPoints / 2.0));
        labels.bonusTileCoordinates().append(m_gridDisplay->getCoinstackPositionAt(n));
        m_gridDisplay->addJucierFeedbackOnLastWordLetter(n);
    }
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

    const int k = int(m_bgd->placedPaths().size());
    const auto &covers = m_bgd->distractiongTilesForDuplicates();
    m_currentDistractingTilesForDuplicates.clear();
    if (covers && covers->contains(k)) {
        QList<QPoint> remaining = m_bgd->placedDistractingTiles();
        for (const QPoint &cell : covers->value(k)) {
            m_gridDisplay->selectedPath().append(cell);
            const qsizetype at = remaining.lastIndexOf(cell);
            if (at >= 0)
                remaining.removeAt(at);
        }
        m_bgd->resetDistractingTilesList();
        for (const QPoint &cell : std::as_const(remaining))
            m_bgd->addDistractingTile(cell);
        m_currentDistractingTilesForDuplicates = covers->value(k);
    }
    m_gridDisplay->fadePath(m_gridDisplay->selectedPath(), 1000);
    m_fadeCompletedListener = ScopedListener(*m_gridDisplay, IGridDisplay::FADE_COMPLETED, [this](Event &) {
        handleFoundWordFadeCompleted();
    });
    dispatchEvent(Event(START_STAR_REMOVE_ANIMATION));
}

void GameController::handleFoundWordFadeCompleted()
{
    m_fadeCompletedListener.reset();
    setIgnoreInput(false);
    dispatchEvent(Event(WORD_COMPLETE));
}

void GameController::popTile(int letterIndex)
{
    if (useSentences())
        decrementCurrentScores(m_revealedByUserWordsIndexes.value(letterIndex));
    else if (m_revealedByUserLettersIndexes.contains(letterIndex))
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
        for (int worth : m_revealedByUserWordsIndexes)
            sum += worth;
        return sum;
    }
    return m_currentWord ? m_scoredLetters : 0;
}

void GameController::incrementCurrentScores(int worth)
{
    setTotalScore(m_totalScore + (useSentences() ? worth : 1));
}

void GameController::decrementCurrentScores(int worth)
{
    setTotalScore(m_totalScore - (useSentences() ? worth : 1));
}

bool GameController::anyImperfect(const QList<std::shared_ptr<QuizletTermSet>> &sets)
{
    if (sets.isEmpty())
        return true;
    return std::any_of(sets.begin(), sets.end(), [](const auto &set) { return !set || set->anyImperfect(); });
}

bool GameController::isRoundPassed() const
{
    const int target = m_bgd ? int(m_bgd->totalScore() * Constants::TARGET_SCORE_PERC) : 0;
    return m_roundScore >= target;
}

void GameController::nextWord()
{
    // The round's last term was finished already: its round has ended.
    if (m_currentWord && m_currentWordFinished)
        return;
    bool bonusCountEndsRound = false;
    if (m_currentWord) {
        m_currentWordFinished = true;
        TermEntry &entry = *m_currentWord->word();
        m_bgd->popWordPath(m_currentWord->path());
        popBonusTiles(std::exchange(m_currentBonusTiles, {}));
        for (const QPoint &cell : std::exchange(m_currentDistractingTilesForDuplicates, {}))
            m_bgd->popLetter(cell.x(), cell.y());

        const int rating = entry.score();
        int newRating = rating;
        switch (std::min(m_hintsGiven, 3)) {
        case 0: newRating = rating + 1; break;
        case 1: newRating = rating - 1; break;
        case 2: break;
        default: newRating = rating - 2; break;
        }
        entry.setScore(std::clamp(newRating, 0, Constants::SCORE_GREEN));

        if (!m_allWordsCompletedPopupWasShown
            && !anyImperfect(TermsetDataManager::getInstance().lastSelectedTermSetsList())) {
            m_allWordsCompletedPopupWasShown = true;
            dispatchEvent(Event(ALL_WORDS_COMPLETED_DURING_GAME));
        }

        const int termPoints = currentWordScore();
        const int bonus = m_currentBonusMultiplierValue > 1
                              ? roundHalfUp(termPoints * m_currentBonusMultiplierValue / 4.0)
                              : 0;
        if (termPoints != 0 && m_hintsGiven == 0) {
            m_roundScore += termPoints + bonus;
            if (m_currentBonusMultiplierValue > 1) {
                bonusCountEndsRound = m_bgd->placedPaths().isEmpty();
                const quint64 serial = m_roundSerial;
                m_bonusScoresIncrementor->setup(
                    bonus, [this] { setTotalScore(m_totalScore + 1); },
                    bonusCountEndsRound ? std::function<void()>([this, serial] {
                        if (serial == m_roundSerial)
                            roundEnd();
                    })
                                        : std::function<void()>());
            }
        } else {
            m_roundScore += termPoints;
        }
        m_currentBonusMultiplierValue = 1;
        m_scoredLetters = 0;
        m_foundWords.append(m_currentWord->word());
        m_revealedByUserLettersIndexes.clear();
        std::fill(m_revealedByUserWordsIndexes.begin(), m_revealedByUserWordsIndexes.end(), 0);
    }

    if (m_bgd && !m_bgd->placedPaths().isEmpty()) {
        m_wordWasJustFound = false;
        const PlacedWord next = m_bgd->placedPaths().takeFirst();
        setCurrentWord(next);
        return;
    }
    if (qobject_cast<TimedPlusLivesMode *>(m_mode))
        setRunning(false);
    if (!bonusCountEndsRound)
        roundEnd();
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
    if (!isRoundPassed() && !qobject_cast<TimedPlusLivesMode *>(m_mode))
        playStageNotPassedSound(false);
    setRunning(false);

    const QList<QPoint> leftovers = m_bgd->placedDistractingTiles();
    if (leftovers.isEmpty() || !m_gridDisplay) {
        dispatchEvent(Event(ROUND_OVER));
        return;
    }
    const quint64 serial = m_roundSerial;
    m_gridDisplay->removeDistractingTiles(leftovers, [this, serial] {
        if (serial == m_roundSerial)
            dispatchEvent(Event(ROUND_OVER));
    });
}

void GameController::startGame()
{
    if (!m_mode)
        throw std::logic_error("Set game mode first!");
    m_roundScore = 0;
    m_allWordsCompletedPopupWasShown = false;
    m_paused = false;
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
    const int level = m_mode ? m_mode->level() : 0;
    const std::optional<QString> name = Backgrounds::getCorrespondingToStageBG(level - 1);
    if (!name || *name == m_lastRenderedBackground)
        return;
    const QString key = QStringLiteral("backgrounds.") + *name;
    BitmapTextureCache &cache = BitmapTextureCache::instance();
    if (!cache.textureExists(key)) {
        cache.addTexture(key, Backgrounds::art(*name), 240, 320);
    }
    m_backgroundMaterial = cache.getTextureMaterialByKey(key, false, false);
    if (m_gridDisplay)
        m_gridDisplay->setBackgroundMaterial(m_backgroundMaterial);
    m_lastRenderedBackground = *name;
}

void GameController::playStageNotPassedSound(bool instantly)
{
    m_roundCalls.delayedCall(instantly ? 0 : STAGE_NOT_PASSED_SOUND_DELAY_MS, [this] {
        playSound(SOUND_STAGE_NOT_PASSED);
    });
}
