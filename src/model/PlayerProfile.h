#pragma once

#include "model/HashMap.h"
#include "model/HighScoresTable.h"
#include "model/QuizletScoreSet.h"
#include "model/Settings.h"
#include "platform/Record.h"

#include <QString>
#include <memory>

// Everything kept about the one player: coins, options, the ratings of every
// term set ever stored, the high-score tables and the selection for play.
// The store holds this very object, so every change is in the store at once
// and reaches the device with the next flush.
class PlayerProfile : public Storable
{
public:
    static inline const QString DEFAULT_NAME = QStringLiteral("default");
    // The mode whose high scores are kept apart; no mode of this game has it.
    static inline const QString LIVES_GAMEPLAY_MODE = QStringLiteral("Lives");

    PlayerProfile();
    ~PlayerProfile() override;

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    qint32 coins() const { return m_coins; }
    void setCoins(qint32 coins) { m_coins = coins; }

    Settings &settings() { return m_settings; }
    const Settings &settings() const { return m_settings; }

    // The ratings by term-set id. Keys read back from the store are texts,
    // and numeric lookups find them all the same.
    HashMap<QuizletScoreSet> &scoreSets() { return *m_scoreSets; }
    const HashMap<QuizletScoreSet> &scoreSets() const { return *m_scoreSets; }

    HighScoresTable &timedHighScores() { return m_timedHighScores; }
    HighScoresTable &livesHighScores() { return m_livesHighScores; }
    HighScoresTable &activeHighScoreTable();

    // The ids of the sets selected for play, without duplicates.
    TermSetIdList &selectedTermSets() { return *m_selectedTermSets; }
    const TermSetIdList &selectedTermSets() const { return *m_selectedTermSets; }
    void addSelectedTermset(qint32 termSetId);
    void removeSelectedTermset(qint32 termSetId);
    // A new empty list; views bound to the old one keep it.
    void clearSelectedTermset();

    // Raises std::logic_error when the profile holds no ratings for the id.
    std::shared_ptr<QuizletScoreSet> getScore(qint32 termSetId) const;
    // Replaces whatever ratings were stored under the id.
    void addScore(qint32 termSetId, std::shared_ptr<QuizletScoreSet> scores);

    QString recordAlias() const override { return QStringLiteral("PlayerProfile"); }
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;

private:
    QString m_name = DEFAULT_NAME;
    qint32 m_coins = 0;
    Settings m_settings;
    std::unique_ptr<HashMap<QuizletScoreSet>> m_scoreSets;
    HighScoresTable m_timedHighScores;
    HighScoresTable m_livesHighScores;
    std::unique_ptr<TermSetIdList> m_selectedTermSets;
};
