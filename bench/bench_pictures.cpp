// The memory that term pictures take: a details screen at 1280×800 whose 100
// terms each have a picture of 1024×768, scrolled through until every picture
// was shown, beside the same list without pictures. The picture cache is
// sized as it was before the screens set its size (decoded up to 2048 a side,
// 128 MB kept) and as the game sizes it now. Each figure is taken in a
// process of its own, so that one variant's freed memory does not lower the
// other's. Reading the picture files is included; downloading them is not.
#include "app/Vek_TQ.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "platform/QueuedImageCache.h"
#include "views/TermSetDetailsView.h"
#include "views/components/TermPictureView.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int TERMS = 100;
const QSize PICTURE(1024, 768);
const char *const MEASURE = "--measure";

QString pictureName(int i) { return QStringLiteral("pictures/%1.jpg").arg(i); }

// A photograph-like picture of its own for each term.
void writePictures()
{
    QDir().mkpath(QueuedImageCache::appStorageDirectory() + QStringLiteral("/pictures"));
    for (int i = 0; i < TERMS; ++i) {
        QImage image(PICTURE, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, PICTURE.width(), PICTURE.height());
        gradient.setColorAt(0, QColor::fromHsv(i * 3 % 360, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv((i * 3 + 120) % 360, 160, 90));
        painter.fillRect(image.rect(), gradient);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Arial"), 120));
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        image.save(QueuedImageCache::appStorageDirectory() + u'/' + pictureName(i), "JPG", 85);
    }
}

std::shared_ptr<QuizletTermSet> termSet(bool withPictures)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setName(QStringLiteral("Pictured words"));
    auto set = std::make_shared<QuizletTermSet>(header);
    for (int i = 0; i < TERMS; ++i) {
        auto entry = set->addWord(QStringLiteral("term number %1").arg(i),
                                  QStringLiteral("a definition of term %1, long enough to wrap now and then").arg(i));
        if (withPictures)
            entry->setImage(QueuedImageCache::appStorageAddress(pictureName(i)));
    }
    set->setScores(std::make_shared<ScoreSet>(QList<qint32>(TERMS, 0)));
    return set;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(statm.readAll()).section(u' ', 1, 1).toLongLong() * sysconf(_SC_PAGESIZE);
}

qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Scrolls the list from top to bottom, painting each step, until every
// picture has been shown once.
void showEveryRow(TermEntryListView *list, QueuedImageCache &cache, const QStringList &addresses)
{
    QImage into(list->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar *bar = list->verticalScrollBar();
    QSet<QString> shown;
    for (int value = 0;; value += list->viewport()->height() / 2) {
        bar->setValue(std::min(value, bar->maximum()));
        for (int pass = 0; pass < 200; ++pass) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            list->viewport()->render(&into);
            bool waiting = false;
            for (const QString &address : addresses)
                waiting = waiting || cache.isPending(address);
            if (!waiting)
                break;
        }
        for (const QString &address : addresses)
            if (!cache.getCacheEntry(address).isNull())
                shown.insert(address);
        if (bar->value() >= bar->maximum())
            break;
    }
    std::printf("shown %lld pictures, %d kept\n", qlonglong(shown.size()), cache.cacheEntryCount());
}

// In a process of its own: the list without pictures, then with them.
int measure(const QString &variant)
{
    QueuedImageCache cache(true, true, 20, 1000);
    if (variant == u"now")
        TermPictureView::fitToShownSize(cache);
    TermEntryItem::setImagePreloader(&cache);
    QWidget window;
    window.setStyleSheet(Vek_TQ::gameStyleSheet());
    auto *screen = new TermSetDetailsView(&window);
    screen->resize(1280, 800);
    window.resize(1280, 800);
    window.show();
    TermEntryListView *list = screen->lstWords();

    const auto plain = termSet(false);
    list->entries()->setTermSet(plain.get());
    showEveryRow(list, cache, {});
    list->entries()->setTermSet(nullptr);
    QApplication::processEvents();
    malloc_trim(0);
    const qint64 residentBefore = residentBytes(), heapBefore = heapBytes();

    const auto pictured = termSet(true);
    QStringList addresses;
    for (int i = 0; i < TERMS; ++i)
        addresses << QueuedImageCache::appStorageAddress(pictureName(i));
    list->entries()->setTermSet(pictured.get());
    showEveryRow(list, cache, addresses);
    std::printf("above the plain list: %.1f MB resident, %.1f MB heap\n", (residentBytes() - residentBefore) / 1e6,
                (heapBytes() - heapBefore) / 1e6);
    std::fflush(stdout);
    std::_Exit(0); // the figure is taken; tearing the screen down is no part of it
}

void BM_DetailsList100Pictures(benchmark::State &state, const char *variant)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    writePictures();
    double resident = 0, heap = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(MEASURE), QString::fromLatin1(variant)});
        process.waitForFinished(120000);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const auto match = QRegularExpression(QStringLiteral("([\\d.-]+) MB resident, ([\\d.-]+) MB heap")).match(out);
        if (!match.hasMatch() || !out.contains(QStringLiteral("shown %1 pictures").arg(TERMS))) {
            state.SkipWithError("the fresh process did not show every picture");
            return;
        }
        resident = match.captured(1).toDouble();
        heap = match.captured(2).toDouble();
    }
    state.counters["resident_MB"] = resident;
    state.counters["heap_MB"] = heap;
}
BENCHMARK_CAPTURE(BM_DetailsList100Pictures, before, "before")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DetailsList100Pictures, now, "now")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], MEASURE) == 0)
        return measure(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
