/*
 * Pins down how ratings are listed, counted and stored, and how high scores are kept for a
 * selection of term sets. The storage tests compare exact bytes, read them back through an
 * envelope, then feed in damaged records and expect an exception. High score entries take the time
 * from a replaceable source, which the date tests fix so that results don't depend on the real
 * clock.
 */
#include "model/HighScoreEntry.h"
#include "model/HighScoresTable.h"
#include "model/QuizletScoreSet.h"
#include "model/ScoreSet.h"
#include "support/RecordBytes.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The order is that of the ratings 0, 1, 2 and 3, so the position in an expected list is the
// rating it counts.
QList<int> counts(const ScoreSet &s) { return {s.red(), s.orange(), s.yellow(), s.green()}; }

QDateTime utc(const char *iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC(); }

// Sets "now" for high-score entries for the life of the object.
class FixedNow
{
public:
    explicit FixedNow(const QDateTime &when) : m_now(when)
    {
        // The function holds a pointer to this object and reads m_now at each call, so set() works
        // at once. The object must not be copied or moved while installed, and the destructor
        // replaces the source before m_now is gone.
        HighScoreEntry::setTimeSource([this] { return m_now; });
    }
    ~FixedNow() { HighScoreEntry::setTimeSource({}); }
    void set(const QDateTime &when) { m_now = when; }

private:
    QDateTime m_now;
};

// Tries each cut from 0 to one byte short of the whole, with a fresh record each time. A failed
// check returns from this helper only, so the calling test runs on, though it is marked as failed.
template <class T>
void expectEveryTruncationFails(const QByteArray &good)
{
    for (int cut = 0; cut < good.size(); ++cut) {
        T record;
        RecordReader in(good.left(cut));
        QVERIFY_THROWS_EXCEPTION(RecordError, record.readExternal(in));
    }
}

} // namespace

class TestScores : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ratingsAreCountedPerLevel_data()
    {
        QTest::addColumn<QList<qint32>>("ratings");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("mixed") << QList<qint32>{3, 2, 2, 0} << QList<int>{1, 0, 2, 1};
        QTest::newRow("empty") << QList<qint32>{} << QList<int>{0, 0, 0, 0};
        // -1, 4 and 127 count as red, which gives three reds, and the 1 gives one orange.
        QTest::newRow("out of range is red") << QList<qint32>{-1, 4, 127, 1} << QList<int>{3, 1, 0, 0};
    }
    void ratingsAreCountedPerLevel()
    {
        QFETCH(QList<qint32>, ratings);
        QFETCH(QList<int>, expected);
        ScoreSet s(ratings);
        QCOMPARE(counts(s), expected);
        for (qint32 r : s.entryScores())
            QVERIFY(r >= 0 && r <= 3);
    }

    void setScoreGrowsTheListAndSignalsChange()
    {
        ScoreSet s({2, 2, 2});
        int changes = 0;
        s.addEventListener(ScoreSet::CHANGE, [&](Event &) { ++changes; });
        // Index 5 on a list of three fills indexes 3 and 4 with 0, hence two reds. The whole
        // growth signals one change.
        s.setScore(5, 3);
        QCOMPARE(s.entryScores(), QList<qint32>({2, 2, 2, 0, 0, 3}));
        QCOMPARE(counts(s), QList<int>({2, 0, 3, 1}));
        QCOMPARE(changes, 1);
        s.setScore(0, 1);
        QCOMPARE(counts(s), QList<int>({2, 1, 2, 1}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, s.setScore(-1, 0));
        // MAX_RATINGS is a size, so the highest index allowed is one less. Neither rejected call
        // may signal: the count is still 2 below.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, s.setScore(ScoreSet::MAX_RATINGS, 0));
        QCOMPARE(changes, 2);
    }

    void summedSetsAddUpAndCannotBeStored()
    {
        ScoreSet total;
        int changes = 0;
        total.addEventListener(ScoreSet::CHANGE, [&](Event &) { ++changes; });
        total.addTotals(ScoreSet({0, 1, 2, 3, 3}));
        total.addTotals(ScoreSet({3}));
        QCOMPARE(counts(total), QList<int>({1, 1, 1, 3}));
        // The sums were 1, 1, 1, 3. Taking away one green and one orange leaves 1, 0, 1, 2, and
        // each of the three calls signals once.
        total.substractTotals(ScoreSet({3, 1}));
        QCOMPARE(counts(total), QList<int>({1, 0, 1, 2}));
        QCOMPARE(changes, 3);
        QVERIFY(total.isSummary());

        ScoreSet summary;
        summary.setSummary(1, 2, 3, 4);
        QCOMPARE(counts(summary), QList<int>({1, 2, 3, 4}));
        RecordWriter out;
        try {
            summary.writeExternal(out);
            QFAIL("a summary set was written");
        } catch (const std::logic_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Can't serialize a summary score set!"));
        }
    }

    void scoreSetStoredFormIsExact()
    {
        // A two-byte count, then one byte per rating. QuizletScoreSet puts its four-byte id in
        // front: 258 is 00000102.
        QCOMPARE(bodyOf(ScoreSet({3, 2, 0, 1})), QByteArray::fromHex("0004" "03020001"));
        QCOMPARE(bodyOf(QuizletScoreSet(258, {1})), QByteArray::fromHex("00000102" "0001" "01"));
        const QList<qint32> ratings(25, 2);
        QCOMPARE(bodyOf(ScoreSet(ratings)).size(), 2 + 25);
        QCOMPARE(bodyOf(QuizletScoreSet(9, ratings)).size(), 4 + 2 + 25);

        const QList<qint32> most(ScoreSet::MAX_RATINGS, 1);
        // The largest list has the count 7fff, or 32767. One rating more must throw on writing,
        // because a count of 8000 is refused on reading.
        QCOMPARE(bodyOf(ScoreSet(most)).left(2), QByteArray::fromHex("7fff"));
        RecordWriter out;
        QVERIFY_THROWS_EXCEPTION(std::length_error, ScoreSet(QList<qint32>(ScoreSet::MAX_RATINGS + 1, 1)).writeExternal(out));
    }

    void scoreSetRoundTrip()
    {
        QuizletScoreSet original(4242, {0, 1, 2, 3, 3, 2});
        const auto copy = RecordReader::unwrap(RecordWriter::envelope(original));
        auto *read = dynamic_cast<QuizletScoreSet *>(copy.get());
        QVERIFY(read);
        QCOMPARE(read->id(), 4242);
        QCOMPARE(read->entryScores(), original.entryScores());
        QCOMPARE(counts(*read), QList<int>({1, 1, 2, 2}));

        ScoreSet outOfRange;
        // The bytes 09 and ff are outside 0 to 3. They read as 0, unlike a wrong count, which
        // throws.
        RecordReader in(QByteArray::fromHex("0002" "09ff"));
        outOfRange.readExternal(in);
        QCOMPARE(outOfRange.entryScores(), QList<qint32>({0, 0}));
    }

    void corruptScoreSetsFailCleanly()
    {
        expectEveryTruncationFails<QuizletScoreSet>(bodyOf(QuizletScoreSet(7, {1, 2, 3})));
        // The first two counts have the top bit set. The third claims 32767 ratings and has one,
        // the last claims three and has two.
        for (const char *hex : {"ffff", "8000", "7fff01", "0003" "0101"}) {
            ScoreSet s;
            RecordReader in(QByteArray::fromHex(hex));
            QVERIFY_THROWS_EXCEPTION(RecordError, s.readExternal(in));
        }
        // The count says one rating but two bytes follow. The byte left over in the envelope's
        // body counts as damage.
        QVERIFY_THROWS_EXCEPTION(RecordError,
                                 RecordReader::unwrap(nested("ScoreSet", QByteArray::fromHex("0001" "0101"))));
    }

    void todaysBestRaisesTheHighScore()
    {
        // With the real clock, midnight passing between two calls would make today's best read as
        // 0.
        FixedNow now(utc("2026-03-05T10:00:00Z"));
        HighScoreEntry entry({1, 2});
        entry.setTodaysBest(40);
        entry.setTodaysBest(50);
        QCOMPARE(entry.todaysBest(), 50);
        QCOMPARE(entry.highScore(), 50);
        // A lower value replaces today's best, since setTodaysBest() stores what it is given. Only
        // the high score keeps the larger one.
        entry.setTodaysBest(30);
        QCOMPARE(entry.todaysBest(), 30);
        QCOMPARE(entry.highScore(), 50);
        QCOMPARE(entry.lastScore(), 0);
    }

    void todaysBestGoesStaleOnALaterUtcDate_data()
    {
        QTest::addColumn<QDateTime>("stamp");
        QTest::addColumn<QDateTime>("reading");
        QTest::addColumn<bool>("stale");
        QTest::newRow("same day") << utc("2026-03-05T00:00:00Z") << utc("2026-03-05T23:59:59Z") << false;
        QTest::newRow("next day") << utc("2026-03-05T23:59:59Z") << utc("2026-03-06T00:00:00Z") << true;
        // The day of the month goes down here, from 31 to 1, so the day number alone can't decide
        // what is later. The next row does the same with 10 and 5.
        QTest::newRow("31st, then the 1st") << utc("2026-01-31T12:00:00Z") << utc("2026-02-01T08:00:00Z") << true;
        QTest::newRow("10th, then the 5th of a later month")
            << utc("2026-01-10T12:00:00Z") << utc("2026-04-05T12:00:00Z") << true;
        QTest::newRow("same day of a later year") << utc("2025-03-05T12:00:00Z") << utc("2026-03-05T12:00:00Z") << true;
        // 23:30 at two hours behind UTC is 01:30 UTC on the 6th, the same UTC date as the reading.
        QTest::newRow("UTC date, not local") << utc("2026-03-05T23:30:00-02:00") << utc("2026-03-06T05:00:00Z")
                                             << false;
        QTest::newRow("clock set back") << utc("2026-03-06T12:00:00Z") << utc("2026-03-05T12:00:00Z") << false;
    }
    void todaysBestGoesStaleOnALaterUtcDate()
    {
        QFETCH(QDateTime, stamp);
        QFETCH(QDateTime, reading);
        QFETCH(bool, stale);
        FixedNow now(stamp);
        HighScoreEntry entry({3});
        entry.setTodaysBest(70);
        now.set(reading);
        QCOMPARE(entry.todaysBest(), stale ? 0 : 70);
        // A stale entry takes the reading time as its new stamp, while the high score of 70
        // outlives the day.
        QCOMPARE(entry.todaysBestStamp(), stale ? reading : stamp);
        QCOMPARE(entry.highScore(), 70);
    }

    void entryStoredFormIsExactAndRoundTrips()
    {
        FixedNow now(QDateTime::fromMSecsSinceEpoch(0x0000018D12345678, Qt::UTC));
        HighScoreEntry entry({10, 20});
        entry.setTodaysBest(300);
        // The id count and the ids come first, then the last score of 0, then the stamp in
        // milliseconds as eight bytes between two four-byte scores. Both scores are 300, or 12c,
        // as the first score of the day is also the highest.
        const QByteArray expected = QByteArray::fromHex("00000002" "0000000a" "00000014" "00000000" "0000012c"
                                                        "0000018d12345678" "0000012c");
        QCOMPARE(bodyOf(entry), expected);

        const auto copy = RecordReader::unwrap(RecordWriter::envelope(entry));
        auto *read = dynamic_cast<HighScoreEntry *>(copy.get());
        QVERIFY(read);
        QCOMPARE(read->setIds(), QList<qint32>({10, 20}));
        QCOMPARE(read->todaysBestStamp(), entry.todaysBestStamp());
        QCOMPARE(read->todaysBest(), 300);
        QCOMPARE(read->highScore(), 300);
        QCOMPARE(read->toString(), QStringLiteral("HighScoreEntry: 10,20,"));
        QVERIFY(read->idsMatch({10, 20}));
        // idsMatch() compares order and length, so callers need their ids in the same order as the
        // entry's.
        QVERIFY(!read->idsMatch({20, 10}));
        QVERIFY(!read->idsMatch({10}));
        QVERIFY(HighScoreEntry::EMPTY_HIGHSCORE->setIds().isEmpty());
    }

    void lookupSortsTheSelectionForGood()
    {
        HighScoresTable table;
        TermSetIdList ids;
        for (qint32 id : {30, 10, 20})
            ids.append(id);
        // The lookup sorts the caller's own list, and the list stays sorted afterwards: 15,
        // appended last, lands between 10 and 20.
        const auto entry = table.getHighscoreForTermsets(ids);
        QCOMPARE(entry->setIds(), QList<qint32>({10, 20, 30}));
        QCOMPARE(ids.ids(), QList<qint32>({10, 20, 30}));
        ids.append(15);
        QCOMPARE(ids.ids(), QList<qint32>({10, 15, 20, 30}));
        ids.removeOne(15);

        TermSetIdList other;
        for (qint32 id : {20, 30, 10})
            other.append(id);
        // Another order of the same ids finds the very same entry. An empty selection gets an
        // entry of its own, which makes two in the table.
        QCOMPARE(table.getHighscoreForTermsets(other), entry);
        TermSetIdList none;
        const auto empty = table.getHighscoreForTermsets(none);
        QVERIFY(empty != entry);
        QCOMPARE(table.entries().size(), 2);
    }

    void tableStoredFormIsExactAndRoundTrips()
    {
        FixedNow now(QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC));
        HighScoresTable table;
        QCOMPARE(bodyOf(table), QByteArray::fromHex("00000000"));
        TermSetIdList ids;
        ids.append(5);
        // The lookup returns the table's own entry, so a score set on it shows up when the table
        // is written.
        table.getHighscoreForTermsets(ids)->setTodaysBest(9);
        const QByteArray entry = QByteArray::fromHex("00000001" "00000005" "00000000" "00000009"
                                                     "00000000000003e8" "00000009");
        QCOMPARE(bodyOf(table), QByteArray::fromHex("00000001") + nested("HighScoreEntry", entry));

        TermSetIdList more;
        more.append(6);
        table.getHighscoreForTermsets(more);
        const auto copy = RecordReader::unwrap(RecordWriter::envelope(table));
        auto *read = dynamic_cast<HighScoresTable *>(copy.get());
        QVERIFY(read);
        QCOMPARE(bodyOf(*read), bodyOf(table));
    }

    void corruptHighScoresFailCleanly()
    {
        HighScoreEntry entry({1, 2, 3});
        expectEveryTruncationFails<HighScoreEntry>(bodyOf(entry));
        HighScoresTable table;
        TermSetIdList ids;
        ids.append(4);
        table.getHighscoreForTermsets(ids);
        expectEveryTruncationFails<HighScoresTable>(bodyOf(table));

        // Each count overwrites the first four bytes and leaves the length alone. A count of 4 on
        // three ids takes the next field as an id, and the record then ends four bytes short.
        for (const char *count : {"7fffffff", "ffffffff", "00000004"}) {
            QByteArray body = bodyOf(entry);
            body.replace(0, 4, QByteArray::fromHex(count));
            HighScoreEntry e;
            RecordReader in(body);
            QVERIFY_THROWS_EXCEPTION(RecordError, e.readExternal(in));
            QByteArray tableBody = bodyOf(table);
            tableBody.replace(0, 4, QByteArray::fromHex(count));
            HighScoresTable t;
            RecordReader tin(tableBody);
            QVERIFY_THROWS_EXCEPTION(RecordError, t.readExternal(tin));
        }
        // An empty ScoreSet is a sound record, but a table accepts nothing except high score
        // entries.
        QVERIFY_THROWS_EXCEPTION(RecordError,
                                 RecordReader::unwrap(nested("HighScoresTable", QByteArray::fromHex("00000001") +
                                                                                    nested("ScoreSet", QByteArray::fromHex("0000")))));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestScores)
#include "tst_scores.moc"
