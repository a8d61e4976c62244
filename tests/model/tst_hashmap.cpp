/*
 * Tests a map that keeps its keys and values in two parallel lists in insertion order, and its
 * stored form. Lookups treat an integer and its plain decimal text as one key, which matters
 * because keys are written as text and come back that way. The first tests cover matching,
 * replacing and signals in memory. The later ones compare exact bytes, read them back and feed in
 * damaged records, which must end in a RecordError.
 */
#include "model/HashMap.h"
#include "model/QuizletScoreSet.h"
#include "support/RecordBytes.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using ScoreMap = HashMap<QuizletScoreSet>;

std::shared_ptr<QuizletScoreSet> scores(qint32 id, QList<qint32> ratings = {})
{
    return std::make_shared<QuizletScoreSet>(id, std::move(ratings));
}

// Gives the keys as text in map order. This hides whether a key is an integer, so tests that care
// about the form ask isInteger() themselves.
QStringList keyTexts(const HashMapBase &map)
{
    QStringList texts;
    for (const HashKey &key : map.keys())
        texts << key.toString();
    return texts;
}

} // namespace

class TestHashMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void integerAndDecimalTextAreOneKey_data()
    {
        QTest::addColumn<HashKey>("put");
        QTest::addColumn<HashKey>("lookup");
        QTest::addColumn<bool>("found");
        QTest::newRow("int, then its text") << HashKey(5) << HashKey("5") << true;
        QTest::newRow("text, then its int") << HashKey("42") << HashKey(42) << true;
        QTest::newRow("negative") << HashKey(-3) << HashKey("-3") << true;
        // Too large for 32 bits, so the match must work on the full 64-bit value.
        QTest::newRow("64-bit id") << HashKey(qint64(5000000000)) << HashKey("5000000000") << true;
        // Only the exact text an integer would print as matches it, so 05, -0 and +5 stay separate
        // keys.
        QTest::newRow("leading zero is another text") << HashKey("05") << HashKey(5) << false;
        QTest::newRow("minus zero is another text") << HashKey("-0") << HashKey(0) << false;
        QTest::newRow("plus sign is another text") << HashKey("+5") << HashKey(5) << false;
        // Twenty nines do not fit in 64 bits, so this key is compared as text.
        QTest::newRow("beyond 64 bits stays text") << HashKey("99999999999999999999") << HashKey("99999999999999999999")
                                                   << true;
        QTest::newRow("texts") << HashKey("cat") << HashKey("cat") << true;
        QTest::newRow("texts differ by case") << HashKey("cat") << HashKey("Cat") << false;
    }
    void integerAndDecimalTextAreOneKey()
    {
        QFETCH(HashKey, put);
        QFETCH(HashKey, lookup);
        QFETCH(bool, found);
        ScoreMap map;
        const auto a = scores(1);
        map.putEntry(put, a);
        QCOMPARE(map.ContainsKey(lookup), found);
        QCOMPARE(map.getEntry(lookup) == a, found);
        QCOMPARE(map[lookup] == a, found);
        // Shows whether the two forms share a slot: a matching key replaces the entry and the
        // length stays 1, any other adds a second. Removing it then leaves 0 or 1.
        map.putEntry(lookup, scores(2));
        QCOMPARE(map.length(), found ? 1 : 2);
        map.remove(lookup);
        QCOMPARE(map.length(), found ? 0 : 1);
    }

    void keysKeepTheFormTheyWerePutIn()
    {
        ScoreMap map;
        map.putEntry(5, scores(5));
        map.putEntry("6", scores(6));
        QVERIFY(map.keys()[0].isInteger());
        QVERIFY(!map.keys()[1].isInteger());
    }

    void putReplaceAndRemoveKeepTheListsParallel()
    {
        ScoreMap map;
        QSignalSpy appended(&map, &HashMapBase::pairAppended);
        QSignalSpy removed(&map, &HashMapBase::pairRemoved);
        const auto a = scores(1), b = scores(2), c = scores(3);
        map.putEntry(1, a);
        map.putEntry(2, b);
        // The same value under the same key changes nothing: no signal is sent and the order stays
        // as it was.
        map.putEntry(1, a);
        QCOMPARE(map.length(), 2);
        QCOMPARE(appended.count(), 2);

        // The text finds integer key 1, but the value differs, so the old pair is removed at index
        // 0 and the new one appended at index 1. The order becomes 2, 1.
        map.putEntry("1", c);
        QCOMPARE(keyTexts(map), QStringList({"2", "1"}));
        QCOMPARE(map.values(), QList<ScoreMap::Value>({b, c}));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toInt(), 0);
        QCOMPARE(appended.last().first().toInt(), 1);

        // An empty key is not stored, and removing an unknown key does nothing.
        map.putEntry(HashKey(), a);
        map.remove(99);
        QCOMPARE(map.length(), 2);

        map.putEntry(7, nullptr);
        QVERIFY(!map.ContainsKey(7));
        // Null is not a value: under a new key it is ignored, and under an existing one it removes
        // the pair.
        map.putEntry(2, nullptr);
        QCOMPARE(keyTexts(map), QStringList({"1"}));
        QCOMPARE(map.values(), QList<ScoreMap::Value>({c}));

        map.putEntry(3, a);
        map.putEntry(4, b);
        // Keys match here as in a lookup, so the text and the integer forms may be mixed, and the
        // missing 99 is skipped.
        map.removeMembers({4, "1", 99});
        QCOMPARE(keyTexts(map), QStringList({"3"}));
        QSignalSpy cleared(&map, &HashMapBase::cleared);
        map.clear();
        QCOMPARE(map.length(), 0);
        QVERIFY(map.keys().isEmpty());
        QCOMPARE(cleared.count(), 1);
    }

    void storedFormIsExact()
    {
        ScoreMap empty;
        QCOMPARE(bodyOf(empty), QByteArray::fromHex("00000000"));

        ScoreMap map;
        map.putEntry(7, scores(7, {3, 1}));
        map.putEntry("3", scores(3, {}));
        // Four bytes of id, two bytes for the number of ratings, then one byte per rating.
        const QByteArray s7 = QByteArray::fromHex("00000007" "0002" "0301");
        const QByteArray s3 = QByteArray::fromHex("00000003" "0000");
        // A four-byte count comes first. Each key is a two-byte length and its text, so integer 7
        // becomes 0001 37, the same form as the text key after it. Its value follows as a nested
        // record with a type name.
        const QByteArray expected = QByteArray::fromHex("00000002") + QByteArray::fromHex("000137") +
                                    nested("QuizletScoreSet", s7) + QByteArray::fromHex("000133") +
                                    nested("QuizletScoreSet", s3);
        QCOMPARE(bodyOf(map), expected);
    }

    void roundTripGivesTextKeysInOrder()
    {
        ScoreMap map;
        map.putEntry(7, scores(7, {3, 1, 2}));
        map.putEntry(3, scores(3, {0}));
        // Reading goes through the type name in the envelope and returns a base pointer, so the
        // cast also checks that the right class was created.
        const auto copy = RecordReader::unwrap(RecordWriter::envelope(map));
        auto *read = dynamic_cast<ScoreMap *>(copy.get());
        QVERIFY(read);
        QCOMPARE(keyTexts(*read), QStringList({"7", "3"}));
        // The integer form is lost in storage, yet looking up the number 7 still finds the entry.
        QVERIFY(!read->keys()[0].isInteger());
        QCOMPARE(read->getEntry(7)->id(), 7);
        QCOMPARE(read->getEntry(7)->entryScores(), QList<qint32>({3, 1, 2}));
        QCOMPARE(read->getEntry(3)->entryScores(), QList<qint32>({0}));
    }

    void aKeyStoredTwiceEndsWithItsLaterValue()
    {
        // Two pairs share the key text 4, with ids 1 and 2. Reading puts them in order, so the
        // second replaces the first and one pair remains.
        const QByteArray body = QByteArray::fromHex("00000002") + QByteArray::fromHex("000134") +
                                nested("QuizletScoreSet", QByteArray::fromHex("00000001" "0000")) +
                                QByteArray::fromHex("000134") +
                                nested("QuizletScoreSet", QByteArray::fromHex("00000002" "0000"));
        ScoreMap map;
        RecordReader in(body);
        map.readExternal(in);
        QCOMPARE(map.length(), 1);
        QCOMPARE(map.getEntry(4)->id(), 2);
    }

    void corruptRecordsFailCleanly_data()
    {
        QTest::addColumn<QByteArray>("body");
        ScoreMap map;
        map.putEntry(7, scores(7, {3, 1}));
        map.putEntry(3, scores(3, {2}));
        const QByteArray good = bodyOf(map);
        // Cuts the record at each possible length, from empty to one byte short, so the data ends
        // inside every field in turn.
        for (int cut = 0; cut < good.size(); ++cut)
            QTest::addRow("cut at %d", cut) << good.left(cut);
        QByteArray more = good;
        // Byte 3 is the lowest of the big-endian count. It turns 2 into 3, so the reader runs out
        // of data at the third pair.
        more[3] = 3;
        QTest::newRow("count too high") << more;
        QTest::newRow("huge count") << QByteArray::fromHex("7fffffff") + good.mid(4);
        QTest::newRow("negative count") << QByteArray::fromHex("ffffffff") + good.mid(4);
        QTest::newRow("value of another type")
            << QByteArray::fromHex("00000001" "000131") + nested("ScoreSet", QByteArray::fromHex("0000"));
        QTest::newRow("unknown value type")
            << QByteArray::fromHex("00000001" "000131") + nested("Nothing", QByteArray());
        QByteArray negativeLength = good;
        // Skips the count (4), the first key (3), the name length (2) and the 15 letters of the
        // type name. Index 24 is thus the top byte of the nested length, and ff makes it negative.
        negativeLength[4 + 3 + 2 + 15] = char(0xff);
        QTest::newRow("negative nested length") << negativeLength;
    }
    void corruptRecordsFailCleanly()
    {
        QFETCH(QByteArray, body);
        QVERIFY_THROWS_EXCEPTION(RecordError, RecordReader::unwrap(nested("HashMap", body)));
    }
};

QTEST_GUILESS_MAIN(TestHashMap)
#include "tst_hashmap.moc"
