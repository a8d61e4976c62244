// The lists of rows at 1280×800: the details screen's terms (filled and
// painted the first time, then every row measured, for 500, 1,000 and 5,000
// terms; one scroll step through 500) and the home screen's 100 saved sets,
// beside a plain QListWidget of the same texts; and the preview of a set
// reply near the service's size cap.
#include "BenchMain.h"
#include "app/Vek_TQ.h"
#include "controller/QuizletDataLoader.h"
#include "model/Quizlet.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "views/MainListsView.h"
#include "views/TermSetDetailsView.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/components/nativetext/AutoScalingTextArea.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <functional>
#include <utility>
#include <memory>

namespace {

std::shared_ptr<QuizletTermSet> bigSet(int terms)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setName(QStringLiteral("Many words"));
    auto set = std::make_shared<QuizletTermSet>(header);
    QList<qint32> ratings;
    for (int i = 0; i < terms; ++i) {
        set->addWord(QStringLiteral("term number %1").arg(i),
                     QStringLiteral("a definition of term %1, long enough to wrap onto a second line now and then").arg(i));
        ratings << i % 4;
    }
    set->setScores(std::make_shared<ScoreSet>(ratings));
    return set;
}

QList<std::shared_ptr<QuizletTermSet>> savedSets(int count)
{
    QList<std::shared_ptr<QuizletTermSet>> sets;
    for (int i = 0; i < count; ++i) {
        auto header = std::make_shared<QuizletSetData>();
        header->setName(QStringLiteral("Saved set %1").arg(i));
        header->setTerm_count(25);
        sets << std::make_shared<QuizletTermSet>(header);
    }
    return sets;
}

// A window in the game's style sheet, at its default size.
struct Window {
    QWidget window;
    explicit Window(QWidget *screen)
    {
        window.setStyleSheet(Vek_TQ::gameStyleSheet());
        screen->setParent(&window);
        screen->resize(1280, 800);
        screen->show();
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
    }
};

// Runs the list's pending layout, as the event loop does before it paints.
void paint(QWidget *list, QImage &into)
{
    QApplication::processEvents();
    list->render(&into);
    benchmark::DoNotOptimize(into.constBits());
}

// The scroll bar's range over the set once every row has been measured: when
// it stops changing for a second.
int measuredRange(QuizletTermSet &set)
{
    auto *screen = new TermSetDetailsView;
    Window window(screen);
    TermEntryListView *list = screen->lstWords();
    list->entries()->setTermSet(&set);
    int range = -1;
    QElapsedTimer unchanged;
    unchanged.start();
    while (unchanged.elapsed() < 1000) {
        QApplication::processEvents();
        if (std::exchange(range, list->verticalScrollBar()->maximum()) != range)
            unchanged.restart();
    }
    return range;
}

// A details screen is made anew for each visit, so nothing of a former one
// helps. Making the screen's widgets is left out; filling its list and
// painting what shows is in, and so, when `everyRow` is set, is running the
// event loop until every row has been measured and the list laid out anew.
void openDetails(benchmark::State &state, bool everyRow)
{
    const auto set = bigSet(int(state.range(0)));
    const int range = everyRow ? measuredRange(*set) : 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto *screen = new TermSetDetailsView;
        auto window = std::make_unique<Window>(screen);
        TermEntryListView *list = screen->lstWords();
        QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
        state.ResumeTiming();
        list->entries()->setTermSet(set.get());
        paint(list, image);
        while (everyRow && list->verticalScrollBar()->maximum() != range)
            QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// What the player waits for: the screen with its first rows. The rows below
// them are measured on the next turns of the event loop, which this leaves out.
void BM_DetailsOpen(benchmark::State &state) { openDetails(state, false); }
BENCHMARK(BM_DetailsOpen)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The whole of the work, until the scroll bar spans every row as measured.
void BM_DetailsEveryRowMeasured(benchmark::State &state) { openDetails(state, true); }
BENCHMARK(BM_DetailsEveryRowMeasured)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A details screen showing 500 terms, painted once.
struct OpenDetails {
    TermSetDetailsView *screen = new TermSetDetailsView;
    Window window{screen};
    TermEntryListView *list = screen->lstWords();
    std::shared_ptr<QuizletTermSet> set = bigSet(500);
    QImage image{list->viewport()->size(), QImage::Format_ARGB32_Premultiplied};

    OpenDetails()
    {
        list->entries()->setTermSet(set.get());
        paint(list->viewport(), image);
    }
};

void BM_DetailsScrollStep500(benchmark::State &state)
{
    OpenDetails details;
    QScrollBar *bar = details.list->verticalScrollBar();
    const int step = bar->singleStep();
    // The view moves what it showed and paints only the rows brought into view.
    for (auto _ : state) {
        bar->setValue(bar->value() + step >= bar->maximum() ? 0 : bar->value() + step);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DetailsScrollStep500)->Unit(benchmark::kMillisecond);

// The whole list painted again, as after a jump of the scroll bar.
void BM_DetailsFullRepaint500(benchmark::State &state)
{
    OpenDetails details;
    for (auto _ : state)
        paint(details.list->viewport(), details.image);
}
BENCHMARK(BM_DetailsFullRepaint500)->Unit(benchmark::kMillisecond);

// Fills a list and paints it, emptying it again outside the timing.
void timeFilling(benchmark::State &state, QWidget *list, const std::function<void()> &fill,
                 const std::function<void()> &empty)
{
    QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fill();
        paint(list, image);
        state.PauseTiming();
        empty();
        paint(list, image);
        state.ResumeTiming();
    }
}

// The home screen stays alive: each visit fills its list again.
void BM_HomeOpen100(benchmark::State &state)
{
    auto *screen = new MainListsView;
    Window window(screen);
    TermSetListView *list = screen->termSetList();
    const auto sets = savedSets(100);
    timeFilling(state, list, [&] { list->sets()->setSets(sets); }, [&] { list->sets()->setSets({}); });
}
BENCHMARK(BM_HomeOpen100)->Unit(benchmark::kMillisecond);

// The bare figure: a plain list widget of the same 500 texts.
void BM_BareListWidget500(benchmark::State &state)
{
    auto *list = new QListWidget;
    Window window(list);
    QStringList texts;
    for (int i = 0; i < 500; ++i)
        texts << QStringLiteral("term number %1 — a definition of term %1").arg(i);
    timeFilling(state, list, [&] { list->addItems(texts); }, [&] { list->clear(); });
}
BENCHMARK(BM_BareListWidget500)->Unit(benchmark::kMillisecond);

// A set reply just under the service's size cap: a title of a million
// characters and 400 terms whose definitions run to 16,000 characters each.
QByteArray nearCapReply()
{
    const QString words = QStringLiteral("long winded words ");
    QJsonArray terms;
    for (int i = 0; i < 400; ++i)
        terms.append(QJsonObject{{"term", QStringLiteral("term number %1").arg(i)},
                                 {"definition", words.repeated(16000 / words.size())},
                                 {"image", QJsonValue::Null}});
    const QJsonObject set{{"id", 415}, {"title", words.repeated(1000000 / words.size())},
                          {"term_count", 400}, {"terms", terms}};
    const QByteArray body = QJsonDocument(QJsonArray{set}).toJson(QJsonDocument::Compact);
    if (body.size() > Quizlet::DEFAULT_MAX_REPLY_BYTES)
        qFatal("the reply is over the size cap");
    return body;
}

// From the arrived reply to the painted preview: the reply read, the set
// filled from it, the screen given the set's title and terms as its model
// does, and the whole screen painted. The transfer and the screen's slide-in
// are left out.
void BM_PreviewNearCapReply(benchmark::State &state)
{
    const QByteArray body = nearCapReply();
    for (auto _ : state) {
        state.PauseTiming();
        auto *screen = new TermSetDetailsView;
        screen->setCurrentState(TermSetDetailsView::REMOTE_DETAIL);
        auto window = std::make_unique<Window>(screen);
        QImage image(screen->size(), QImage::Format_ARGB32_Premultiplied);
        auto header = std::make_shared<QuizletSetData>();
        header->setId(415);
        auto set = std::make_shared<QuizletTermSet>(header);
        QuizletDataLoader loader;
        loader.queueSetToLoad(set);
        state.ResumeTiming();
        loader.fillQueuedSets(QJsonDocument::fromJson(body).array());
        screen->titleLabel()->setText(set->name());
        screen->lstWords()->entries()->setTermSet(set.get());
        paint(screen, image);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreviewNearCapReply)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
