#pragma once

#include "controller/ActivityIndicatorHook.h"
#include "controller/DeviceLanguage.h"
#include "controller/HintMask.h"
#include "controller/TtsSpeaker.h"
#include "model/IGameModeHost.h"
#include "model/IUpdateable.h"
#include "model/PhraseMode.h"
#include "model/PlacedWord.h"
#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/FollowingCallGroup.h"
#include "platform/scene/SceneMaterial.h"
#include "services/SoundPlayer.h"
#include "utils/RandomSource.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class AbstractGameMode;
class BonusPointIncrementor;
class DevedaHexGridStack;
class IGridDisplay;
class CachedImagesManager;
class QueuedImageCache;
class Injector;
class QuizletTermSet;
class Settings;
class Speech;
class TermEntry;
class ViewNavigator;

Q_DECLARE_LOGGING_CATEGORY(lcController)

// The round controller: plays the rounds on the board component. The masked
// term text is HintMask's; speech, the device language and the busy indicator
// are small helpers it sets up and answers for, with the picture preloader
// and the list of refused downloaded sets. Its events go out on the
// controller itself. `totalScore` is observable.
class GameController : public QObject, public EventDispatcher, public IUpdateable, public IGameModeHost
{
    Q_OBJECT
    Q_PROPERTY(int totalScore READ totalScore WRITE setTotalScore NOTIFY totalScoreChanged)
public:
    inline static const QString WORD_CHANGED = QStringLiteral("newWord");
    inline static const QString HINT_LEVEL_CHANGED = QStringLiteral("hintLevelChanged");
    inline static const QString START_STAR_REMOVE_ANIMATION = QStringLiteral("START_STAR_REMOVE_ANIMATION");
    inline static const QString WORD_COMPLETE = QStringLiteral("wordComplete");
    inline static const QString ALL_WORDS_COMPLETED_DURING_GAME = QStringLiteral("ALL_WORDS_COMPLETED_DURING_GAME");
    inline static const QString ROUND_OVER = QStringLiteral("roundOver");

    static const QString vowels;
    static constexpr double ttsPitch = TtsSpeaker::PITCH;
    static constexpr double ttsSpeakRate = TtsSpeaker::RATE;
    inline static const QString ASTERISK_SYMBOL = HintMask::ASTERISK_SYMBOL;
    inline static const QString QUESTION_SYMBOLS_SPACES = HintMask::QUESTION_SYMBOLS_SPACES;
    static constexpr double EXPLOSIONS_ANIMATION_ENDED_DELAY_ON_GAME_OVER = 0.8;
    static constexpr double STAGE_COMPLETED_SPARCLES_ANIMATION_ENDED_DELAY = 0.6;
    static constexpr int BONUS_TILES_FADE_OUT_TIME = 1000;
    static constexpr double FADE_OUT_FOUND_WORD_ANIMATION_START_DELAY = 1;
    static constexpr qint64 STRANDED_BONUS_TILES_CHECK_DELAY_MS = 500;
    static constexpr qint64 STAGE_NOT_PASSED_SOUND_DELAY_MS = 1000;
    static constexpr quint32 ERROR_FLASH_COLOUR = 0xFF00FF;

    // Timers, delayed calls and the bonus count run on `clock`; the found
    // term's fade waits on the board's own 2D clock.
    explicit GameController(Clock &clock = Clock::ui());
    ~GameController() override;

    void inject(Injector &injector);
    void postConstruct() { initGameControllerClass(); }
    void initGameControllerClass();

    // Seams of the outside world; the game keeps the defaults.
    void setSpeech(std::unique_ptr<Speech> speech);
    void setRandom(RandomFunction random) { m_random = std::move(random); }
    void setViewNavigator(ViewNavigator *navigator);
    // Where the round's sounds go; the sound manager unless set.
    void setSoundPlayer(SoundPlayer::Play player) { m_sounds.set(std::move(player)); }

    // Activity indicator
    void showActivityIndicator() { m_activityIndicator.show(); }
    void hideActivityIndicator() { m_activityIndicator.hide(); }
    bool wasActivityIndicatorShown() const { return m_activityIndicator.isShown(); }

    // Device language
    static bool is_Japanese_version() { return DeviceLanguage::isJapanese(); }
    static bool languageWasDetected() { return DeviceLanguage::wasDetected(); }
    void detectLanguage() { m_language.detect(); }
    QString getCurrentDefaulDataClass() { return m_language.defaultDataClass(); }
    const QString &currentUserLocaleLanguage() const { return m_language.language(); }
    const QString &currentUserLocaleCountry() const { return m_language.country(); }

    // Speech
    void speakThroughTTS(const QString &text, const QString &language = QStringLiteral("empty"))
    {
        m_tts.speak(text, language);
    }
    QString getCorrectTTSLanguage(const QString &language) const { return m_language.speechTag(language); }
    // Whether a spoken cue would be heard; the first time it would not, the log says why.
    bool cueCanBeHeard();
    void speakTargetWordThroughTTS();
    void speakDefinitionThroughTTS();

    // Term pictures
    QueuedImageCache *imagePreloader() const { return m_imagePreloader.get(); }
    CachedImagesManager *cachedImagesManger() const { return m_cachedImagesManger.get(); }
    void loadQuizletImage(const QString &url);

    // Refused downloaded sets
    void addExcludedRemoteTermSet(int setId);
    QList<int> &excludedRemoteTermSets() { return m_excludedRemoteTermSets; }

    // Edition switches
    static constexpr bool isMobile = true;
    static constexpr bool isFixed_list_version = false;
    static constexpr bool isReducedWebWidgetVersion = false;
    static constexpr bool is_full_list_web_widget_version = false;
    static constexpr bool isLandscapePhraseMode = PhraseMode::isLandscapePhraseMode;
    static constexpr bool web_preloading = false;
    static constexpr bool hideFullscreenMode = false;

    static Settings &currentProfileSettings();
    bool useSentences() const;
    // A moment at which unused memory may go back to the system.
    void startGC();

    // Hand-over of a round
    DevedaHexGridStack *bgd() const { return m_bgd; }
    void setBgd(DevedaHexGridStack *board);
    IGridDisplay *gridDisplay() const { return m_gridDisplay; }
    void setGridDisplay(IGridDisplay *display);
    AbstractGameMode *mode() const { return m_mode; }
    void setMode(AbstractGameMode *mode);
    // Leaving the round for another screen: nothing it scheduled acts later.
    void leaveRound();

    // Read by the game screens
    QString hint() const;
    QString currentTermEntryImage() const;
    const QString &wordhint() const { return m_hint.text; }
    bool hideHintDescription() const { return m_hideHintDescription; }
    bool wordWasJustFound() const { return m_wordWasJustFound; }
    const std::optional<PlacedWord> &currentWord() const { return m_currentWord; }
    void setCurrentWord(const std::optional<PlacedWord> &word);
    QList<std::shared_ptr<TermEntry>> &foundWords() { return m_foundWords; }
    int roundScore() const { return m_roundScore; }
    int totalScore() const { return m_totalScore; }
    void setTotalScore(int score);
    int hintsGiven() const { return m_hint.level; }
    int letterIdx() const { return m_letterIdx; }
    int lastTargetScore = 0;
    bool quickstartView_lauched_from_help_view = false;
    const QString &lastRenderedBackground() const { return m_lastRenderedBackground; }
    double currentBonusMultiplierValue() const { return m_currentBonusMultiplierValue; }
    const QList<int> &revealedByUser_WORDS_Indexes() const { return m_hint.wordWorths; }
    const QList<int> &revealedByUserLettersIndexes() const { return m_hint.tappedLetters; }
    int extraHintRevealedWordIndex() const { return m_hint.shownWord; }
    BonusPointIncrementor &bonusScoresIncrementor() { return *m_bonusScoresIncrementor; }

    // Hints
    QString getHintTerm(const TermEntry &entry) const;
    static QString getFullHintTerm(const TermEntry &entry);
    static bool wordIsNonRoman(const QString &text) { return HintMask::wordIsNonRoman(text); }
    static const QString &getVowels() { return HintMask::vowels(); }
    bool revealSelectedLetter(int index);
    void decreaseScore();

    // Points and the round
    int currentWordScore() const;
    void incrementCurrentScores(int worth = 0);
    void decrementCurrentScores(int worth = 0);
    static bool anyImperfect(const QList<std::shared_ptr<QuizletTermSet>> &sets);
    bool isRoundPassed() const;
    void nextWord();
    void startGame();
    void pauseGame();
    void resumeGame();
    bool running() const { return m_running; }
    void Update(double elapsedMs) override;
    void changeBackgroundCheck();
    void playStageNotPassedSound(bool instantly = false) override;
    Clock &boardClock() override;
    int storedLives() const override;

signals:
    void totalScoreChanged(int totalScore);

private:
    void setupActivityIndicator();
    void initializeImagePreloader();
    // The engine comes with the first cue: loading it would cost the start.
    void initTTS() {}

    HintMask::Term hintTermOf(const TermEntry &entry) const;
    HintMask::Term currentHintTerm() const;
    void playSound(const QString &key) { m_sounds.play(key); }
    void setRunning(bool running);
    void setIgnoreInput(bool ignore);
    void cancelRoundWork();

    void handleCellClicked(const QPoint &cell);
    void acceptSymbol(const QPoint &cell);
    void wrongSymbol(const QPoint &cell);
    void completeWord(const QPoint &lastCell, int index, bool letterScores);
    void startFoundWordFade();
    void handleFoundWordFadeCompleted();
    void handleFlashCompleted();
    void takeBackLastTile();
    void takeBackAllTiles();
    void popTile(int letterIndex);
    void collectBonusTiles(const QPoint &lastCell);
    void checkStrandedBonusTiles();
    void fadeUnusedBonusTilesBeside(const QPoint &cell);
    void popBonusTiles(const QList<QPoint> &cells);
    // Ends the current term; true when a bonus count now ends the round.
    bool finishCurrentTerm();
    void updateRating(TermEntry &entry) const;
    bool scoreFinishedTerm();
    void roundEnd();
    void advanceHint();

    Clock &m_clock;
    RandomFunction m_random = RandomSource::unseeded();
    SoundPlayer m_sounds;
    QPointer<ViewNavigator> m_navigator;
    ActivityIndicatorHook m_activityIndicator;
    DeviceLanguage m_language;
    TtsSpeaker m_tts{m_language};
    std::unique_ptr<QueuedImageCache> m_imagePreloader;
    std::unique_ptr<CachedImagesManager> m_cachedImagesManger;
    std::unique_ptr<BonusPointIncrementor> m_bonusScoresIncrementor;
    QList<int> m_excludedRemoteTermSets;

    DevedaHexGridStack *m_bgd = nullptr;
    IGridDisplay *m_gridDisplay = nullptr;
    AbstractGameMode *m_mode = nullptr;
    ListenerGroup m_displayListeners;
    // Listeners and calls that belong to the round now played.
    ScopedListener m_fadeCompletedListener;
    ScopedListener m_strandedFadeListener;
    ScopedListener m_unusedFadeListener;
    CallGroup m_roundCalls;
    FollowingCallGroup m_boardCalls;
    // Counts rounds, so a completion the board runs later can tell whether
    // its round is still the one played.
    quint64 m_roundSerial = 0;

    std::optional<PlacedWord> m_currentWord;
    bool m_currentWordFinished = false;
    HintMask::State m_hint;
    bool m_hideHintDescription = false;
    bool m_silentCueLogged = false;
    bool m_wordWasJustFound = false;
    bool m_allWordsCompletedPopupWasShown = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_flashPending = false;
    int m_letterIdx = 0;
    int m_roundScore = 0;
    int m_totalScore = 0;
    double m_currentBonusMultiplierValue = 1;
    QList<QPoint> m_currentBonusTiles;
    QList<QPoint> m_currentDistractingTilesForDuplicates;
    // "×2" cells whose fade is running, so none is collected or popped twice.
    QList<QPoint> m_fadingStrandedBonusTiles;
    QList<QPoint> m_fadingUnusedBonusTiles;
    QList<std::shared_ptr<TermEntry>> m_foundWords;
    QString m_lastRenderedBackground;
    // The background of the level, kept for a board component attached later.
    SceneMaterialPtr m_backgroundMaterial;
};
