#pragma once

#include <QList>
#include <QMetaType>
#include <memory>

class ScoreSet;
class TermEntry;

// One finished round, or a run that ended: built by the play phase and handed
// on through the end-of-round phases to the review screen. Nothing stores it.
class RoundResult
{
public:
    using TermList = QList<std::shared_ptr<TermEntry>>;

    RoundResult(TermList foundWords, std::shared_ptr<ScoreSet> score, qint32 roundCoins, qint32 totalCoins);

    TermList foundWords;
    // The count of terms per rating over the selected sets; a summary set.
    std::shared_ptr<ScoreSet> score;
    qint32 roundCoins;
    qint32 totalCoins;
    qint32 scoredWordCount = 0;
    qint32 bonusCoins = 0;
    qint32 livesBonusCoins = 0;
    bool gameOver = false;

    // Never includes the lives bonus.
    qint32 totalRoundCoins() const { return roundCoins + bonusCoins; }
};

using RoundResultPtr = std::shared_ptr<RoundResult>;

Q_DECLARE_METATYPE(RoundResultPtr)
