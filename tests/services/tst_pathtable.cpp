#include "model/HexGridGeometry.h"
#include "platform/Clock.h"
#include "services/HexPathManager.h"
#include "utils/Chunker.h"
#include "utils/ChunkerProgressEvent.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

namespace {

using Path = QList<QPoint>;

struct Record {
    int size;
    QList<Path> paths;
};

QByteArray encode(const QList<Record> &records)
{
    QByteArray bytes;
    for (const Record &r : records) {
        bytes.append(char(r.size));
        uchar count[4];
        qToBigEndian<qint32>(qint32(r.paths.size()), count);
        bytes.append(reinterpret_cast<const char *>(count), 4);
        for (const Path &p : r.paths) {
            for (const QPoint &c : p) {
                bytes.append(char(c.x()));
                bytes.append(char(c.y()));
            }
        }
    }
    return bytes;
}

// An independent reading of the record layout, to hold the reader against.
QList<Record> decode(const QByteArray &bytes)
{
    QList<Record> records;
    qsizetype at = 0;
    while (at < bytes.size()) {
        Record r{qint8(bytes.at(at)), {}};
        const qint32 count = qFromBigEndian<qint32>(bytes.constData() + at + 1);
        at += 5;
        for (qint32 i = 0; i < count; ++i) {
            Path p;
            for (int c = 0; c < r.size; ++c, at += 2)
                p.append(QPoint(qint8(bytes.at(at)), qint8(bytes.at(at + 1))));
            r.paths.append(p);
        }
        records.append(r);
    }
    return records;
}

QByteArray embeddedTable()
{
    QFile file(QStringLiteral(":/resources/paths/paths.bin"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPathTable : public QObject
{
    Q_OBJECT
private slots:
    void embeddedTableIsSoundForEveryLength();
    void embeddedTableReadsBackTwoRecordsPerTick();
    void recordsOfOneSizeAppendInAssetOrder();
    void brokenTableKeepsWholeRecords_data();
    void brokenTableKeepsWholeRecords();
    void chunkerEventsAndErrors();
};

void TestPathTable::embeddedTableIsSoundForEveryLength()
{
    const QByteArray bytes = embeddedTable();
    QVERIFY(!bytes.isEmpty());
    // At most 2 MB, so the whole table stays cheap to keep and to parse.
    QVERIFY(bytes.size() <= 2 * 1024 * 1024);

    const HexGridGeometry grid(5, 5);
    const QList<Record> records = decode(bytes);
    QSet<int> sizes;
    for (const Record &r : records) {
        QVERIFY2(!r.paths.isEmpty(), "a record without paths");
        sizes.insert(r.size);
        for (const Path &path : r.paths) {
            QCOMPARE(path.size(), r.size);
            QSet<QPoint> seen;
            for (int i = 0; i < path.size(); ++i) {
                const QPoint c = path.at(i);
                QVERIFY(grid.isValid(c.x(), c.y()));
                QVERIFY2(!seen.contains(c), "a path uses a cell twice");
                seen.insert(c);
                if (i > 0) {
                    const QPoint prev = path.at(i - 1);
                    QVERIFY(std::ranges::count(grid.neighbours(grid.index(prev.x(), prev.y())),
                                               grid.index(c.x(), c.y())) == 1);
                }
            }
        }
    }
    for (int n = 1; n <= 19; ++n)
        QVERIFY2(sizes.contains(n), qPrintable(QStringLiteral("no paths of length %1").arg(n)));
    // Every one-cell path and every two-cell path is there.
    QCOMPARE(records.first().paths.size(), 19);
}

void TestPathTable::embeddedTableReadsBackTwoRecordsPerTick()
{
    const QByteArray bytes = embeddedTable();
    const QList<Record> records = decode(bytes);
    Clock clock;
    HexPathManager table(clock);
    bool done = false;
    table.readPathData(bytes, [&] { done = true; });

    clock.advance(149);
    for (int n = 1; n <= 19; ++n)
        QVERIFY(!table.getPathsOfSize(n));

    qsizetype read = 0;
    while (read < records.size()) {
        QVERIFY(!done);
        clock.advance(read == 0 ? 1 : 150);
        read = qMin<qsizetype>(read + 2, records.size());
        for (qsizetype r = 0; r < records.size(); ++r) {
            const QList<Path> *paths = table.getPathsOfSize(records.at(r).size);
            if (r < read) {
                QVERIFY(paths);
                QCOMPARE(*paths, records.at(r).paths);
            } else {
                QVERIFY(!paths);
            }
        }
    }
    QVERIFY(done);
    QVERIFY(!table.getPathsOfSize(20));
}

void TestPathTable::recordsOfOneSizeAppendInAssetOrder()
{
    const Record a{2, {{{2, 0}, {4, 0}}, {{4, 0}, {2, 0}}}};
    const Record b{3, {{{2, 0}, {3, 1}, {4, 2}}}};
    const Record c{2, {{{4, 2}, {6, 2}}}};
    Clock clock;
    HexPathManager table(clock);
    int done = 0;
    table.readPathData(encode({a, b, c}), [&] { ++done; });

    clock.advance(150);
    QCOMPARE(*table.getPathsOfSize(2), a.paths);
    QCOMPARE(*table.getPathsOfSize(3), b.paths);
    QCOMPARE(done, 0);

    clock.advance(150);
    QCOMPARE(*table.getPathsOfSize(2), a.paths + c.paths);
    QCOMPARE(done, 1);
    QVERIFY(!table.getPathsOfSize(4));
    clock.advance(1000);
    QCOMPARE(done, 1);
}

void TestPathTable::brokenTableKeepsWholeRecords_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("cut header") << QByteArray("\x02\x00\x00", 3);
    QTest::newRow("cut paths") << QByteArray("\x02\x00\x00\x00\x02\x02\x00\x04\x00", 9);
    QTest::newRow("count beyond the data") << QByteArray("\x02\x7f\xff\xff\xff\x02\x00\x04\x00", 9);
    QTest::newRow("negative count") << QByteArray("\x02\xff\xff\xff\xfe\x02\x00\x04\x00", 9);
    QTest::newRow("size zero") << QByteArray("\x00\x00\x00\x00\x01", 5);
}

void TestPathTable::brokenTableKeepsWholeRecords()
{
    QFETCH(QByteArray, tail);
    const Record whole{1, {{{4, 2}}}};
    Clock clock;
    HexPathManager table(clock);
    bool done = false;
    table.readPathData(encode({whole}) + tail, [&] { done = true; });
    clock.advance(150);
    QVERIFY(done);
    QCOMPARE(*table.getPathsOfSize(1), whole.paths);
    QVERIFY(!table.getPathsOfSize(2));
}

void TestPathTable::chunkerEventsAndErrors()
{
    Clock clock;
    Chunker idle({}, clock);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, idle.start());
    try {
        idle.start();
    } catch (const std::logic_error &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("The processFunction property must be set before any processing can occur"));
    }

    int calls = 0;
    Chunker chunker([&] { return quint64(4 - ++calls); }, clock);
    QStringList events;
    for (const QString &type : {ChunkerProgressEvent::PROGRESS, ChunkerProgressEvent::COMPLETE,
                                ChunkerProgressEvent::CANCELLED}) {
        chunker.addEventListener(type, [&](Event &e) {
            auto &p = static_cast<ChunkerProgressEvent &>(e);
            events << QStringLiteral("%1 %2/%3").arg(e.type()).arg(p.position()).arg(p.length());
        });
    }
    chunker.start();
    clock.advance(150);
    QCOMPARE(calls, 2);
    QCOMPARE(events, QStringList{"chunkerProgress 0/0"});

    // The next tick is a full delay after this one, and stop() ends the runner.
    clock.advance(149);
    QCOMPARE(calls, 2);
    chunker.stop();
    clock.advance(1000);
    QCOMPARE(calls, 2);
    QCOMPARE(events, (QStringList{"chunkerProgress 0/0", "chunkerCancelled 0/0"}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, chunker.stop());

    // Run to the end: four calls in all, the last reporting nothing left.
    chunker.setLength(4);
    calls = 0;
    events.clear();
    chunker.start();
    clock.advance(300);
    QCOMPARE(calls, 4);
    QCOMPARE(events, (QStringList{"chunkerProgress 0/4", "chunkerComplete 0/4"}));
    try {
        chunker.stop();
        QFAIL("stop() on a finished runner must fail");
    } catch (const std::logic_error &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("internal timer not initialized."));
    }
}

QTEST_GUILESS_MAIN(TestPathTable)
#include "tst_pathtable.moc"
