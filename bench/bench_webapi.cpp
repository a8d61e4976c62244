/*
 * Times the turning of a downloaded JSON reply into a filled term set. The body is built once
 * before the timed loop; each pass then makes a fresh set, queues it with the loader, parses the
 * body and lets the loader fill what is queued, so queueing has to come before the fill. A pass
 * that ends with a wrong number of entries is reported as an error.
 */
#include "BenchMain.h"
#include "controller/ProfileDataManager.h"
#include "controller/QuizletDataLoader.h"
#include "platform/LocalStore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A set reply as the service sends it: one set of `terms` terms, with
// entities to decode and a picture on every fourth term.
QByteArray setReply(qint32 id, int terms)
{
    QJsonArray termList;
    for (int i = 0; i < terms; ++i) {
        QJsonObject term{{"id", 100000 + i},
                         {"term", QStringLiteral("look up to someone &amp; %1").arg(i)},
                         {"definition", QStringLiteral("to admire &quot;someone&quot; &#8211; example %1: "
                                                       "she has always ______ her older sister")
                                            .arg(i)},
                         {"rank", i}};
        // With 500 terms, i = 0, 4, ... 496 get a picture, 125 in all; the other 375 carry an
        // explicit null, so the key is there in every term.
        if (i % 4 == 0)
            term.insert(QStringLiteral("image"),
                        QJsonObject{{"url", QStringLiteral("https://img.example/%1.jpg").arg(i)},
                                    {"width", 240},
                                    {"height", 160}});
        else
            term.insert(QStringLiteral("image"), QJsonValue::Null);
        termList.append(term);
    }
    const QJsonObject set{{"id", id},
                          {"url", QStringLiteral("/%1/phrasal-verbs/").arg(id)},
                          {"title", QStringLiteral("Phrasal verbs &amp; idioms")},
                          {"created_by", QStringLiteral("maple")},
                          {"term_count", terms},
                          {"lang_terms", QStringLiteral("en")},
                          {"lang_definitions", QStringLiteral("en")},
                          {"description", QStringLiteral("Five hundred terms")},
                          {"terms", termList}};
    // The one set is wrapped in an array because the benchmark reads the reply with array(), which
    // is empty for a document that holds an object.
    return QJsonDocument(QJsonArray{set}).toJson(QJsonDocument::Compact);
}

// The work of a download's reply: parse the body, then give the queued set
// its header and entries.
void BM_ParseSetReply(benchmark::State &state)
{
    QTemporaryDir dir;
    LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
    ProfileDataManager::resetForTests();
    // Called before the loop, so whatever the first call has to set up stays out of the timing.
    ProfileDataManager::instance().currentProfile();

    const int terms = int(state.range(0));
    const QByteArray body = setReply(415, terms);
    auto set = std::make_shared<QuizletTermSet>();
    QuizletDataLoader loader;
    for (auto _ : state) {
        auto header = std::make_shared<QuizletSetData>();
        header->setId(415);
        // Replaces the last pass's set, so letting go of that one counts towards the measured
        // time.
        set = std::make_shared<QuizletTermSet>(header);
        loader.queueSetToLoad(set);
        const QJsonDocument reply = QJsonDocument::fromJson(body);
        loader.fillQueuedSets(reply.array());
        if (set->entries().length() != terms)
            state.SkipWithError("terms were lost");
    }
    state.SetBytesProcessed(state.iterations() * body.size());
    ProfileDataManager::resetForTests();
    LocalStore::setDatabasePath(QString());
}
BENCHMARK(BM_ParseSetReply)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
