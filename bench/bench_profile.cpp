/*
 * Times the writing and the reading of a large player profile through ProfileDataManager and a
 * store in a temporary directory. Both benchmarks point LocalStore at that store, reset the
 * manager and fill the same profile. The save benchmark times one save per iteration; the load
 * benchmark saves once untimed, then times a reset followed by a read. Each ends by resetting the
 * manager and clearing the path, so the next one starts afresh.
 */
#include "BenchMain.h"
#include "controller/ProfileDataManager.h"
#include "platform/LocalStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A profile of a long-time player: 100 saved sets of 500 terms and 100
// high-score entries.
void fill(PlayerProfile &profile)
{
    for (qint32 set = 0; set < 100; ++set) {
        QList<qint32> ratings(500);
        for (int i = 0; i < ratings.size(); ++i)
            ratings[i] = (set + i) % 4;
        profile.addScore(1000 + set, std::make_shared<QuizletScoreSet>(1000 + set, std::move(ratings)));
    }
    for (qint32 entry = 0; entry < 100; ++entry) {
        // Entry 7 gets 7 % 5 + 1 = 3 ids, 1007 to 1009. The first id differs from entry to entry,
        // so no two entries ask for the same list.
        TermSetIdList ids;
        for (qint32 id = 0; id <= entry % 5; ++id)
            ids.append(1000 + entry + id);
        profile.timedHighScores().getHighscoreForTermsets(ids)->setTodaysBest(entry * 10);
    }
    profile.setCoins(123456);
}

void BM_SaveProfile(benchmark::State &state)
{
    QTemporaryDir dir;
    LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
    ProfileDataManager::resetForTests();
    PlayerProfile &profile = ProfileDataManager::instance().currentProfile();
    fill(profile);
    qint32 coins = 0;
    for (auto _ : state) {
        // A changed coin count, so that every save writes the whole record.
        profile.setCoins(++coins);
        if (!ProfileDataManager::instance().save())
            state.SkipWithError("save failed");
    }
    // The manager is reset before the path is cleared, and both happen before dir removes its
    // directory on return.
    ProfileDataManager::resetForTests();
    LocalStore::setDatabasePath(QString());
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond);

void BM_LoadProfile(benchmark::State &state)
{
    QTemporaryDir dir;
    LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
    ProfileDataManager::resetForTests();
    fill(ProfileDataManager::instance().currentProfile());
    ProfileDataManager::instance().save();
    for (auto _ : state) {
        // A restart: open the store and read the profile from it.
        ProfileDataManager::resetForTests();
        PlayerProfile &profile = ProfileDataManager::instance().currentProfile();
        if (profile.scoreSets().length() != 100)
            state.SkipWithError("profile not read back");
        benchmark::DoNotOptimize(profile.coins());
    }
    ProfileDataManager::resetForTests();
    LocalStore::setDatabasePath(QString());
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
