/*
 * Tests a term set with its header, its entries, its ratings and the grouping of entries by
 * rating. The ratings are not part of the stored set: they live in the player's profile, and a set
 * that has been read gets them in a second step. The helpers at the top build the expected bytes
 * by hand, so writing and reading are checked against the same layout. Damage sets a flag, and the
 * entries read before it are kept.
 */
#include "controller/ProfileDataManager.h"
#include "model/QuizletTermSet.h"
#include "model/TermSetsGroupByColor.h"
#include "support/RecordBytes.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// The description and both languages are fixed and must agree with what header() sets up, since
// setRecordBody() compares the two.
QByteArray headerBody(qint32 id, const QString &title, qint32 count)
{
    return be32(id) + utf(title) + utf("about it") + be32(count) + utf("en") + utf("de");
}

// The definition is stored ahead of the term, "NA" stands for no picture, and the term is repeated
// as the last text.
QByteArray entryBody(qint32 index, const QString &term, const QString &definition)
{
    return be32(index) + utf(definition) + utf(term) + utf("NA") + utf(term);
}

// A set of id 7 with the entries "go on" and "give up", as stored.
QByteArray setBody()
{
    // The title is stored twice, in the header record and again as the set's name. After the entry
    // count, each entry is its index followed by a nested record, which holds the index once more.
    return nested("QuizletSetData", headerBody(7, "Verbs", 2)) + utf("Verbs") + be32(2)
           + be32(0) + nested("TermEntry", entryBody(0, "go on", "continue"))
           + be32(1) + nested("TermEntry", entryBody(1, "give up", "stop trying"));
}

// Leaves the language of the terms unset. The stored form still expects "en" there, so the tests
// rely on that default.
std::shared_ptr<QuizletSetData> header(qint32 id, const QString &title, qint32 count)
{
    auto data = std::make_shared<QuizletSetData>();
    data->setId(id);
    data->setName(title);
    data->setDescription(QStringLiteral("about it"));
    data->setTerm_count(count);
    data->setLang_definitions(QStringLiteral("de"));
    return data;
}

// Asks the manager each time instead of keeping a reference, because the manager is reset between
// tests.
PlayerProfile &profile() { return ProfileDataManager::instance().currentProfile(); }
} // namespace

class TestTermSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        // The temporary profile is in place before the reset, and cleanup() takes the two steps in
        // reverse.
        ProfileDataManager::resetForTests();
    }
    void cleanup()
    {
        ProfileDataManager::resetForTests();
        m_profile.reset();
    }

    void headerFromServiceObject_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("full") << QByteArray(R"({"id": 415, "title": "Birds", "description": "Wings",
                                   "term_count": 25, "lang_terms": "fr", "lang_definitions": "en"})")
                              << QByteArray(be32(415) + utf("Birds") + utf("Wings") + be32(25) + utf("fr") + utf("en"));
        // A missing title and a null description both become empty text, and a missing language
        // becomes "en".
        QTest::newRow("missing fields") << QByteArray(R"({"id": 9, "term_count": 3, "description": null})")
                                        << QByteArray(be32(9) + utf("") + utf("") + be32(3) + utf("en") + utf("en"));
    }

    void headerFromServiceObject()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, body);
        const QuizletSetData data(QJsonDocument::fromJson(json).object());
        RecordWriter out;
        data.writeExternal(out);
        QCOMPARE(out.bytes(), body);

        QuizletSetData back;
        RecordReader in(body);
        back.readExternal(in);
        QVERIFY(!back.isDamaged());
        QCOMPARE(back.id(), data.id());
        QCOMPARE(back.name(), data.name());
        QCOMPARE(back.description(), data.description());
        QCOMPARE(back.term_count(), data.term_count());
        QCOMPARE(back.lang_terms(), data.lang_terms());
        QCOMPARE(back.lang_definitions(), data.lang_definitions());
    }

    void damagedHeaderFailsCleanly()
    {
        const QByteArray body = headerBody(7, "Verbs", 2);
        for (qsizetype cut = 0; cut < body.size(); ++cut) {
            QuizletSetData data;
            RecordReader in(body.left(cut));
            data.readExternal(in);
            QVERIFY2(data.isDamaged(), qPrintable(QString::number(cut)));
            QVERIFY(in.atEnd());
        }
        QByteArray huge = body;
        // The high byte turns a length of 5 into 65285, far past the end. The id stands before the
        // damage, so it is still read as 7.
        huge[4] = char(0xFF); // the title's byte count
        QuizletSetData data;
        RecordReader in(huge);
        data.readExternal(in);
        QVERIFY(data.isDamaged());
        QCOMPARE(data.id(), 7);
    }

    void setRecordBody()
    {
        QuizletTermSet set(header(7, QStringLiteral("Verbs"), 2));
        set.addWord(QStringLiteral("go on"), QStringLiteral("continue"));
        // An empty picture text must be written as "NA", just like the missing one of the first
        // entry.
        set.addWord(QStringLiteral("give up"), QStringLiteral("stop trying"), QStringLiteral(""));
        RecordWriter out;
        set.writeExternal(out);
        QCOMPARE(out.bytes(), setBody());
    }

    void setRecordReadsBackWithTheProfilesRatings()
    {
        auto ratings = std::make_shared<QuizletScoreSet>(7, QList<qint32>{3, 1});
        profile().addScore(7, ratings);

        QuizletTermSet set;
        RecordReader in(setBody());
        set.readExternal(in);
        QVERIFY(in.atEnd());
        QVERIFY(!set.isDamaged());
        // Attaches the profile's list for set 7. True means that a list was found, and the set
        // then shares that very object instead of a copy, as the pointer comparison below shows.
        QVERIFY(set.takeScoresFromProfile());
        QCOMPARE(set.quizletID(), 7);
        QCOMPARE(set.name(), QStringLiteral("Verbs"));
        QCOMPARE(set.lang_terms(), QStringLiteral("en"));
        QCOMPARE(set.lang_definitions(), QStringLiteral("de"));
        QCOMPARE(set.termCount(), 2);
        QCOMPARE(set.scores(), std::static_pointer_cast<ScoreSet>(ratings));
        const auto entry = set.entries().getEntry(1);
        QVERIFY(entry);
        QCOMPARE(entry->owner(), &set);
        QCOMPARE(entry->term(), QStringLiteral("give up"));
        QCOMPARE(entry->score(), 1);
        QCOMPARE(entry->gridTermSentence(), (QStringList{"give", "up"}));

        // Writing gives the same bytes although ratings are now attached, so they never enter the
        // record.
        RecordWriter again;
        set.writeExternal(again);
        QCOMPARE(again.bytes(), setBody());
    }

    void readingNeverReachesIntoTheProfile()
    {
        QuizletTermSet set;
        RecordReader in(setBody());
        set.readExternal(in);
        QVERIFY(!set.isDamaged());
        // Reading alone leaves the set without ratings and adds none to the profile.
        // takeScoresFromProfile() has to be called afterwards.
        QVERIFY(!set.scores());
        QCOMPARE(set.entries().length(), 2);
        QCOMPARE(profile().scoreSets().length(), 0);
    }

    void missingRatingsStartFresh()
    {
        profile().settings().setDefaultWordRating(1);
        QuizletTermSet set;
        RecordReader in(setBody());
        set.readExternal(in);
        // False means the profile had no list for this set. A new one is made with the default
        // rating for both entries, 1 and 1, and is put into the profile as well.
        QVERIFY(!set.takeScoresFromProfile());
        QCOMPARE(set.quizletScores()->entryScores(), (QList<qint32>{1, 1}));
        QCOMPARE(profile().getScore(7), set.quizletScores());
    }

    void damagedSetRecordKeepsWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("entriesKept");
        const QByteArray whole = setBody();
        const qsizetype headerEnd = nested("QuizletSetData", headerBody(7, "Verbs", 2)).size();
        const qsizetype countAt = headerEnd + utf("Verbs").size();
        // After the entry count come the first entry's index, four bytes, and its nested record. A
        // cut at or past this point leaves one entry whole, and an earlier cut leaves none.
        const qsizetype firstEnd = countAt + 4 + 4 + nested("TermEntry", entryBody(0, "go on", "continue")).size();
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            QTest::addRow("cut at %d", int(cut)) << whole.left(cut) << (cut >= firstEnd ? 1 : 0);

        QByteArray more = whole;
        // The set claims three entries and has two. Both are kept, and the missing third marks the
        // set as damaged.
        qToBigEndian(qint32(3), more.data() + countAt);
        QTest::newRow("count one too many") << more << 2;
        QByteArray huge = whole;
        // Unlike a count that is one too high, this one is refused before any entry is read,
        // though both entries are intact. A negative count is treated the same way.
        qToBigEndian(qint32(0x7FFFFFFF), huge.data() + countAt);
        QTest::newRow("huge count") << huge << 0;
        QByteArray negative = whole;
        qToBigEndian(qint32(-1), negative.data() + countAt);
        QTest::newRow("negative count") << negative << 0;
        QByteArray longEntry = whole;
        // The first entry's body length says one byte more than it has.
        const qsizetype lengthAt = countAt + 4 + 4 + utf("TermEntry").size();
        // Skips the count, the index and the type name to reach the length of the nested body. One
        // byte more makes the entry reach into the next one, so not even the first is kept.
        qToBigEndian(qFromBigEndian<qint32>(whole.constData() + lengthAt) + 1, longEntry.data() + lengthAt);
        QTest::newRow("entry body overruns") << longEntry << 0;
        QByteArray hugeEntry = whole;
        qToBigEndian(qint32(0x7FFFFFFF), hugeEntry.data() + lengthAt);
        QTest::newRow("huge entry length") << hugeEntry << 0;
        QByteArray negativeEntry = whole;
        qToBigEndian(qint32(-5), negativeEntry.data() + lengthAt);
        QTest::newRow("negative entry length") << negativeEntry << 0;
        QByteArray otherRecord = whole;
        // The byte before the length is the last letter of the type name.
        otherRecord[lengthAt - 1] = 'X'; // "TermEntrX"
        QTest::newRow("entry of another type") << otherRecord << 0;
        QByteArray shortTitle = whole;
        // The stored name differs from the header's title.
        shortTitle[headerEnd + 2] = 'v';
        // The first letter of the stored name becomes lower case, past its two-byte length. The
        // mismatch stops the reading before the entries.
        QTest::newRow("name differs from title") << shortTitle << 0;
    }

    void damagedSetRecordKeepsWhatWasRead()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, entriesKept);
        // Ratings for set 7 are there, so the damage can't come from their absence.
        profile().addScore(7, std::make_shared<QuizletScoreSet>(7, QList<qint32>{2, 2}));
        QuizletTermSet set;
        RecordReader in(body);
        set.readExternal(in);
        QVERIFY(set.isDamaged());
        // Even a damaged set uses up the reader, so nothing is left over to be taken for another
        // record.
        QVERIFY(in.atEnd());
        QCOMPARE(set.entries().length(), entriesKept);
    }

    void nameIsTheHeadersTitle()
    {
        QuizletTermSet set(header(3, QStringLiteral("Birds"), 0));
        QSignalSpy renamed(&set, &TermSet::nameChanged);
        // Setting the name it already has is allowed and signals nothing. A different name throws,
        // since the header owns the title.
        set.setName(QStringLiteral("Birds"));
        QCOMPARE(renamed.count(), 0);
        try {
            set.setName(QStringLiteral("Fish"));
            QFAIL("a different name was accepted");
        } catch (const std::logic_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Name is read only in QTS"));
        }
        QCOMPARE(set.name(), QStringLiteral("Birds"));
        // Renaming goes through the header. The set passes the change on as one nameChanged
        // signal.
        set.set()->setName(QStringLiteral("Fish"));
        QCOMPARE(set.name(), QStringLiteral("Fish"));
        QCOMPARE(renamed.count(), 1);
    }

    void termCountAndImperfection()
    {
        QuizletTermSet set(header(3, QStringLiteral("Birds"), 40));
        // Without entries the count comes from the header, and the set counts as imperfect. Once
        // words are added, the number of entries is used instead.
        QCOMPARE(set.termCount(), 40);
        QVERIFY(set.anyImperfect());

        set.addWord(QStringLiteral("owl"), QString());
        set.addWord(QStringLiteral("tit"), QString());
        QCOMPARE(set.termCount(), 2);
        // Only a 3 on each entry makes the set perfect; a single 2 is enough to undo it.
        set.setScores(std::make_shared<QuizletScoreSet>(3, QList<qint32>{3, 3}));
        QVERIFY(!set.anyImperfect());
        set.entries().getEntry(1)->setScore(2);
        QVERIFY(set.anyImperfect());
        set.setScores(std::make_shared<QuizletScoreSet>(3, QList<qint32>{3}));
        QVERIFY(set.anyImperfect()); // the second entry reads as red

        set.resetWords();
        // With the entries gone the count falls back to the header's 40.
        QCOMPARE(set.entries().length(), 0);
        QCOMPARE(set.termCount(), 40);
    }

    void addWordNumbersEntries()
    {
        QuizletTermSet set;
        for (int i = 0; i < 3; ++i)
            set.addWord(QStringLiteral("w%1").arg(i), QString());
        QCOMPARE(set.entries().length(), 3);
        for (int i = 0; i < 3; ++i) {
            // The index given to an entry is its position in the set, and it is also the key that
            // getEntry() finds it by.
            const auto entry = set.entries().values().at(i);
            QCOMPARE(entry->index(), i);
            QCOMPARE(set.entries().getEntry(i), entry);
            QCOMPARE(entry->owner(), &set);
        }
    }

    void initializeScoresAtTheDefaultRating_data()
    {
        QTest::addColumn<int>("defaultRating");
        QTest::newRow("yellow by default") << 2;
        QTest::newRow("changed to orange") << 1;
    }

    void initializeScoresAtTheDefaultRating()
    {
        QFETCH(int, defaultRating);
        // The default of 2 is left alone, so that row also checks the value a new profile starts
        // with.
        if (defaultRating != 2)
            profile().settings().setDefaultWordRating(defaultRating);
        QuizletTermSet set(header(12, QStringLiteral("S"), 25));
        for (int i = 0; i < 25; ++i)
            set.addWord(QStringLiteral("w%1").arg(i), QString());
        set.initializeScores();
        const auto scores = set.quizletScores();
        QVERIFY(scores);
        QCOMPARE(scores->id(), 12);
        QCOMPARE(scores->entryScores(), QList<qint32>(25, defaultRating));
        QCOMPARE(defaultRating == 2 ? scores->yellow() : scores->orange(), 25);
        // The new list belongs to the set only. Unlike takeScoresFromProfile(), initializeScores()
        // does not add it to the profile.
        QVERIFY(!profile().scoreSets().ContainsKey(12));
    }

    void totalsChangedFollowsTheRecount()
    {
        QuizletTermSet set;
        set.addWord(QStringLiteral("a"), QString());
        auto scores = std::make_shared<QuizletScoreSet>(1, QList<qint32>{0});
        set.setScores(scores);
        int greenSeen = -1;
        // Reads the count while the event is handled, so the recount has to be finished before the
        // event goes out. If no event came, greenSeen would stay at -1.
        set.addEventListener(TermSet::TOTALS_CHANGED, [&](Event &) { greenSeen = scores->green(); });
        scores->setEntryScores({3});
        set.totalWordScores();
        QCOMPARE(greenSeen, 1);
    }

    void ratingGroups()
    {
        QuizletTermSet set;
        const QList<qint32> ratings{2, 0, 1, 3, 1};
        for (int i = 0; i < ratings.size(); ++i)
            set.addWord(QStringLiteral("w%1").arg(i), QString());
        set.setScores(std::make_shared<QuizletScoreSet>(1, ratings));
        const auto entries = set.entries().values();

        // Only 0 is red, 1 and 2 share the middle group, and 3 is green. Within a group the
        // entries keep their order: ratings 2, 1 and 1 at indexes 0, 2 and 4 give the middle
        // group.
        TermSetsGroupByColor groups(entries);
        QCOMPARE(groups.red, (QList<std::shared_ptr<TermEntry>>{entries[1]}));
        QCOMPARE(groups.orange_plus_yellow, (QList<std::shared_ptr<TermEntry>>{entries[0], entries[2], entries[4]}));
        QCOMPARE(groups.green, (QList<std::shared_ptr<TermEntry>>{entries[3]}));
        QCOMPARE(groups.currentScoreGroupLength(), 1);
        QCOMPARE(groups.getCurrentScoreGroupItemByIndex(0), entries[1]);

        QVERIFY(groups.moveToNextScoreGroup());
        QCOMPARE(groups.getCurrentScoreGroupItemByIndex(2), entries[4]);
        QVERIFY(groups.moveToNextScoreGroup());
        // Past the green group the call returns false and stays where it is, so the green entry
        // can still be read below.
        QVERIFY(!groups.moveToNextScoreGroup());
        QCOMPARE(groups.getCurrentScoreGroupItemByIndex(0), entries[3]);

        // The groups are filled once, when they are made. The entry is now red, yet after the
        // reset the red group still holds only the old one.
        entries[3]->setScore(0); // later changes move nothing
        groups.resetScoreGroup();
        QCOMPARE(groups.currentScoreGroupLength(), 1);
        QCOMPARE(groups.getCurrentScoreGroupItemByIndex(0), entries[1]);
    }

    void emptyRedGroup()
    {
        QuizletTermSet set;
        set.addWord(QStringLiteral("a"), QString());
        set.setScores(std::make_shared<QuizletScoreSet>(1, QList<qint32>{3}));
        TermSetsGroupByColor groups(set.entries().values());
        QCOMPARE(groups.currentScoreGroupLength(), 0);
        // Empty groups are not skipped, and moving on succeeds even into an empty one. Callers
        // have to check the length of each group before asking for an item.
        QVERIFY(groups.moveToNextScoreGroup());
        QCOMPARE(groups.currentScoreGroupLength(), 0);
        QVERIFY(groups.moveToNextScoreGroup());
        QCOMPARE(groups.currentScoreGroupLength(), 1);
    }

private:
    // Made anew for each test and each data row, so that ratings and settings don't carry over.
    std::unique_ptr<TemporaryProfile> m_profile;
};

QTEST_GUILESS_MAIN(TestTermSet)
#include "tst_termset.moc"
