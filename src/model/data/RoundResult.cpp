/*
 * Takes over the word list and score pointer by move; the remaining fields start from their
 * defaults.
 */
#include "model/data/RoundResult.h"

#include "model/ScoreSet.h"
#include "model/TermEntry.h"

RoundResult::RoundResult(TermList foundWords, std::shared_ptr<ScoreSet> score, qint32 roundCoins, qint32 totalCoins)
    : foundWords(std::move(foundWords)), score(std::move(score)), roundCoins(roundCoins), totalCoins(totalCoins)
{
}
