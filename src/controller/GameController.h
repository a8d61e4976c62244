#pragma once

#include "model/IUpdateable.h"
#include "model/PlacedWord.h"
#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/scene/SceneMaterial.h"
#include "utils/RandomSource.h"

#include <QList>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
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

// The round controller: plays the rounds on the board component, and serves
// the application with speech, the picture preloader, the busy indicator, the
// device language and the list of refused downloaded sets. Its events go out
// on the controller itself. `totalScore` is observable.
class GameController : public QObject, public EventDispatcher, public IUpdateable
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
    static constexpr double ttsPitch = 1;
    static constexpr double ttsSpeakRate = 0.8;
    inline static const QString ASTERISK_SYMBOL = QString(QChar(0x25CF));
    inline static const QString QUESTION_SYMBOLS_SPACES = QStringLiteral("      ");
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
    void setSoundPlayer(std::function<void(const QString &)> player);

    // Activity indicator
    void showActivityIndicator();
    void hideActivityIndicator();
    bool wasActivityIndicatorShown() const { return m_wasActivityIndicatorShown; }

    // Device language
    static bool is_Japanese_version() { return s_isJapaneseVersion; }
    static bool languageWasDetected() { return s_languageWasDetected; }
    void detectLanguage();
    QString getCurrentDefaulDataClass();
    const QString &currentUserLocaleLanguage() const { return m_currentUserLocaleLanguage; }
    const QString &currentUserLocaleCountry() const { return m_currentUserLocaleCountry; }

    // Speech
    void speakThroughTTS(const QString &text, const QString &language = QStringLiteral("empty"));
    QString getCorrectTTSLanguage(const QString &language) const;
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
    static constexpr bool isLandscapePhraseMode = true;
    static constexpr bool web_preloading = false;
    static constexpr bool hideFullscreenMode = false;

    static Settings &currentProfileSettings();
    bool useSentences() const;
    void startGC() {}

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
    const QString &wordhint() const { return m_wordHint; }
    bool hideHintDescription() const { return m_hideHintDescription; }
    bool wordWasJustFound() const { return m_wordWasJustFound; }
    const std::optional<PlacedWord> &currentWord() const { return m_currentWord; }
    void setCurrentWord(const std::optional<PlacedWord> &word);
    QList<std::shared_ptr<TermEntry>> &foundWords() { return m_foundWords; }
    int roundScore() const { return m_roundScore; }
    int totalScore() const { return m_totalScore; }
    void setTotalScore(int score);
    int hintsGiven() const { return m_hintsGiven; }
    int letterIdx() const { return m_letterIdx; }
    int lastTargetScore = 0;
    bool quickstartView_lauched_from_help_view = false;
    const QString &lastRenderedBackground() const { return m_lastRenderedBackground; }
    double currentBonusMultiplierValue() const { return m_currentBonusMultiplierValue; }
    const QList<int> &revealedByUser_WORDS_Indexes() const { return m_revealedByUserWordsIndexes; }
    const QList<int> &revealedByUserLettersIndexes() const { return m_revealedByUserLettersIndexes; }
    int extraHintRevealedWordIndex() const { return m_extraHintRevealedWordIndex; }
    BonusPointIncrementor &bonusScoresIncrementor() { return *m_bonusScoresIncrementor; }

    // Hints
    QString getHintTerm(const TermEntry &entry) const;
    static QString getFullHintTerm(const TermEntry &entry);
    static bool wordIsNonRoman(const QString &text);
    static const QString &getVowels() { return vowels; }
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
    void playStageNotPassedSound(bool instantly = false);

signals:
    void totalScoreChanged(int totalScore);
    // Every change of an observable property: its name, old and new value.
    void propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    void setupActivityIndicator();
    void initializeImagePreloader();
    void initTTS();

    void playSound(const QString &key);
    bool extraHintsApply() const;
    int currentRating() const;
    void setRunning(bool running);
    void setIgnoreInput(bool ignore);
    void cancelRoundWork();
    Clock &boardClock() const;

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
    void roundEnd();
    void advanceHint();
    void advancePhraseHint();
    void advanceLetterHint();

    Clock &m_clock;
    RandomFunction m_random = RandomSource::unseeded();
    std::unique_ptr<Speech> m_tts;
    std::function<void(const QString &)> m_soundPlayer;
    QPointer<ViewNavigator> m_navigator;
    QList<QMetaObject::Connection> m_navigatorConnections;
    std::unique_ptr<QueuedImageCache> m_imagePreloader;
    std::unique_ptr<CachedImagesManager> m_cachedImagesManger;
    std::unique_ptr<BonusPointIncrementor> m_bonusScoresIncrementor;

    static bool s_isJapaneseVersion;
    static bool s_languageWasDetected;
    QString m_currentUserLocaleLanguage = QStringLiteral("en");
    QString m_currentUserLocaleCountry = QStringLiteral("US");
    bool m_wasActivityIndicatorShown = false;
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
    std::unique_ptr<CallGroup> m_boardCalls;
    // Counts rounds, so a completion the board runs later can tell whether
    // its round is still the one played.
    quint64 m_roundSerial = 0;

    std::optional<PlacedWord> m_currentWord;
    bool m_currentWordFinished = false;
    QString m_wordHint;
    bool m_hideHintDescription = false;
    bool m_wordWasJustFound = false;
    bool m_allWordsCompletedPopupWasShown = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_flashPending = false;
    int m_hintsGiven = 0;
    int m_letterIdx = 0;
    int m_scoredLetters = 0;
    int m_roundScore = 0;
    int m_totalScore = 0;
    int m_extraHintRevealedWordIndex = -1;
    double m_currentBonusMultiplierValue = 1;
    QList<QPoint> m_currentBonusTiles;
    QList<QPoint> m_currentDistractingTilesForDuplicates;
    QList<int> m_revealedByUserWordsIndexes;
    QList<int> m_revealedByUserLettersIndexes;
    // "×2" cells whose fade is running, so none is collected or popped twice.
    QList<QPoint> m_fadingStrandedBonusTiles;
    QList<QPoint> m_fadingUnusedBonusTiles;
    QList<std::shared_ptr<TermEntry>> m_foundWords;
    QString m_lastRenderedBackground;
    // The background of the level, kept for a board component attached later.
    SceneMaterialPtr m_backgroundMaterial;
};
