/*
 * Holds the options as plain fields whose initial values serve until readExternal() replaces them.
 * The setters neither check a value nor signal a change, so callers have to pass sensible values
 * and refresh what they show. Two choices are kept in another form than the screen uses, and the
 * index getters translate them. A new option needs an initial value here and the same place in
 * both writeExternal() and readExternal().
 */
#pragma once

#include "model/Constants.h"
#include "model/TileTextGameModes.h"
#include "platform/Record.h"

#include <QList>
#include <QString>

// The player's options, counters and one-time flags. Setters only store; the
// profile store writes the record, and changes reach the device with its flush.
class Settings : public Storable
{
public:
    // A round has min(WORD_COUNT_LIMIT, BASE_WORD_COUNT + level) terms.
    static constexpr int BASE_WORD_COUNT = 4;

    // The text getters return references to the members: a later set changes what such a reference
    // shows, and it must not outlive this object.
    const QString &gameplayMode() const { return m_gameplayMode; }
    void setGameplayMode(const QString &v) { m_gameplayMode = v; }
    qint32 wordCount() const { return m_wordCount; }
    // Zero and negative numbers are stored as given, here and in the other number setters.
    void setWordCount(qint32 v) { m_wordCount = v; }
    qint32 lives() const { return m_lives; }
    void setLives(qint32 v) { m_lives = v; }
    qint32 timeLimit() const { return m_timeLimit; }
    void setTimeLimit(qint32 v) { m_timeLimit = v; }
    bool muteSounds() const { return m_muteSounds; }
    void setMuteSounds(bool v) { m_muteSounds = v; }
    const QString &background() const { return m_background; }
    void setBackground(const QString &v) { m_background = v; }
    const QString &coin() const { return m_coin; }
    void setCoin(const QString &v) { m_coin = v; }
    bool randomGameplayMode() const { return m_randomGameplayMode; }
    void setRandomGameplayMode(bool v) { m_randomGameplayMode = v; }
    bool helpViewWasShown() const { return m_helpViewWasShown; }
    void setHelpViewWasShown(bool v) { m_helpViewWasShown = v; }
    qint32 applicationLaunchCount() const { return m_applicationLaunchCount; }
    // Takes the new total, not a step: to count one launch, read the value, add one and set it.
    void setApplicationLaunchCount(qint32 v) { m_applicationLaunchCount = v; }
    bool wasRateBoxPromptShown() const { return m_wasRateBoxPromptShown; }
    void setWasRateBoxPromptShown(bool v) { m_wasRateBoxPromptShown = v; }
    qint32 gamesPlayedCount() const { return m_gamesPlayedCount; }
    void setGamesPlayedCount(qint32 v) { m_gamesPlayedCount = v; }
    bool dontShowQuickstartAgain() const { return m_dontShowQuickstartAgain; }
    void setDontShowQuickstartAgain(bool v) { m_dontShowQuickstartAgain = v; }
    bool useLandscapeFirstLetterOnlyGameMode() const { return m_useLandscapeFirstLetterOnlyGameMode; }
    // One choice is spread over this flag and the single-letter flag. Whoever sets one should
    // clear the other, since both set reads as whole words.
    void setUseLandscapeFirstLetterOnlyGameMode(bool v) { m_useLandscapeFirstLetterOnlyGameMode = v; }
    bool autoPlayInGameTTS() const { return m_autoPlayInGameTTS; }
    void setAutoPlayInGameTTS(bool v) { m_autoPlayInGameTTS = v; }
    const QString &hintsMode() const { return m_hintsMode; }
    void setHintsMode(const QString &v) { m_hintsMode = v; }
    bool giveHintAtLowerRatings() const { return m_giveHintAtLowerRatings; }
    void setGiveHintAtLowerRatings(bool v) { m_giveHintAtLowerRatings = v; }
    qint32 defaultWordRating() const { return m_defaultWordRating; }
    // A level from Scores, 0 to 3. It affects ratings made later by
    // QuizletTermSet::initializeScores(); existing ratings stay as they are.
    void setDefaultWordRating(qint32 v) { m_defaultWordRating = v; }
    bool useSingleLetterModeForLandscape() const { return m_useSingleLetterModeForLandscape; }
    void setUseSingleLetterModeForLandscape(bool v) { m_useSingleLetterModeForLandscape = v; }

    // The options screen's lists and the positions of the current choices.
    QList<OptionItem> getTileTextGameModes() const;
    // 0 when the two flags are equal, 1 for first letter only, 2 for single letter.
    int getSelectedTileTextGameModeIndex() const;
    QList<OptionItem> getCueWithModes() const;
    // The length of the list (3) when the stored mode is none of its ids.
    int getSelectedCueWithModeIndex() const;

    // The alias is stored with the record, so changing it would cut the tie to settings already
    // saved.
    QString recordAlias() const override { return QStringLiteral("Settings"); }
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;

private:
    QString m_gameplayMode = Constants::TRAIN_GAMEPLAY_MODE;
    // What the round rule above gives for level 1: 4 + 1, unless the limit is lower.
    qint32 m_wordCount = 5;
    qint32 m_lives = 3;
    qint32 m_timeLimit = 60;
    bool m_muteSounds = false;
    QString m_background = QStringLiteral("darkBlue");
    QString m_coin = QStringLiteral("bone");
    bool m_randomGameplayMode = false;
    // Starts true, unlike the other one-time flags, so the help view counts as shown until a
    // caller clears it.
    bool m_helpViewWasShown = true;
    qint32 m_applicationLaunchCount = 0;
    bool m_wasRateBoxPromptShown = false;
    qint32 m_gamesPlayedCount = 0;
    bool m_dontShowQuickstartAgain = false;
    bool m_useLandscapeFirstLetterOnlyGameMode = false;
    bool m_autoPlayInGameTTS = true;
    // Compared with the ids of CueWithModes::getList(); a mode missing there gives the index past
    // the end.
    QString m_hintsMode = Constants::JUST_TEXT_HINT_MODE;
    bool m_giveHintAtLowerRatings = false;
    // Equals Scores::YELLOW: a new set of 10 entries starts with 10 yellow ratings.
    qint32 m_defaultWordRating = 2;
    // With both flags false, a new player starts at position 0, whole words.
    bool m_useSingleLetterModeForLandscape = false;
};
