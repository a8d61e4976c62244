/*
 * Tests how a term turns into the tiles of the grid, where its rating is kept and how it is
 * stored. The tile text depends on two flags in the current profile's settings, so each test
 * starts with a temporary profile, a reset manager and whole-word tiles. An entry made by a set
 * reads and writes its rating through that set's score list. Damaged records don't throw here: the
 * entry marks itself as damaged and the reader is left at its end.
 */
#include "controller/ProfileDataManager.h"
#include "model/QuizletTermSet.h"
#include "model/TermEntry.h"
#include "support/RecordBytes.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {
// The values travel through the test data as int and are cast back in tileTexts().
enum TileText { WholeWord, FirstAndLast, SingleLetter };

// Turns on at most one of the two flags, as having both on would mean whole words again. The
// change goes to the current profile, so entries that already exist see it too.
void setTileText(TileText mode)
{
    Settings &settings = ProfileDataManager::instance().currentProfile().settings();
    settings.setUseSingleLetterModeForLandscape(mode == SingleLetter);
    settings.setUseLandscapeFirstLetterOnlyGameMode(mode == FirstAndLast);
}

} // namespace

class TestTermEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. The tile text has to be set last, because it goes
    // into the profile that the manager hands out after the reset.
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        ProfileDataManager::resetForTests();
        setTileText(WholeWord);
    }
    void cleanup()
    {
        // The manager is reset while the temporary profile still exists, the reverse of the order
        // in init().
        ProfileDataManager::resetForTests();
        m_profile.reset();
    }

    void tileTexts_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("gridTerm");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<int>("totalScore");

        // Twenty letters with nineteen symbols between them. Without the symbols, and with no
        // space to split at, they make one word worth 3.
        const QString all19 = QStringLiteral("a,b.c\"d`e|f&g(h)i[j]k{l}m<n>o?p!q/r\\s") + QChar(0x00BF)
                              + QStringLiteral("t");
        // Symbols are dropped and spaces split the words. Four words at 3 points each give 12.
        QTest::newRow("phrase with symbols") << "Look (up) to, someone!" << int(WholeWord) << "look up to someone"
                                             << QStringList{"look", "up", "to", "someone"} << 12;
        // In letter mode it is the spaces that go and the symbols that stay. Each character is a
        // tile worth one point, 19 in all. Splitting by an empty string gives single characters
        // with empty ends, which are skipped.
        QTest::newRow("letters keep symbols") << "Look (up) to, someone!" << int(SingleLetter)
                                              << "look(up)to,someone!"
                                              << QString("look(up)to,someone!").split(QString(), Qt::SkipEmptyParts)
                                              << 19;
        // The first-and-last option changes nothing at this level: the entry still hands out whole
        // words.
        QTest::newRow("first-and-last keeps word tiles") << "Look (up) to, someone!" << int(FirstAndLast)
                                                         << "look up to someone"
                                                         << QStringList{"look", "up", "to", "someone"} << 12;
        QTest::newRow("all nineteen symbols go") << all19 << int(WholeWord) << "abcdefghijklmnopqrst"
                                                 << QStringList{"abcdefghijklmnopqrst"} << 3;
        QTest::newRow("only symbols: no words") << "?!" << int(WholeWord) << "" << QStringList{} << 0;
        QTest::newRow("full stop between spaces") << " . " << int(WholeWord) << "" << QStringList{} << 0;
        // The comma is removed, not turned into a space, so the two words become one tile.
        QTest::newRow("comma joins words") << "Hello,world" << int(WholeWord) << "helloworld"
                                           << QStringList{"helloworld"} << 3;
        QTest::newRow("runs of spaces") << "  take   off " << int(WholeWord) << "take off"
                                        << QStringList{"take", "off"} << 6;
        QTest::newRow("hyphen stays in phrase") << "A-B c" << int(WholeWord) << "a-b c" << QStringList{"a-b", "c"}
                                                << 6;
        QTest::newRow("hyphen is a letter tile") << "A-B c" << int(SingleLetter) << "a-bc"
                                                 << QStringList{"a", "-", "b", "c"} << 4;
        QTest::newRow("apostrophes, colons, digits, accents stay")
            << "It's a: b; 42 Café" << int(WholeWord) << "it's a: b; 42 café"
            << QStringList{"it's", "a:", "b;", "42", "café"} << 15;
        // A tab stays inside its word. Only the plain space separates words, so this gives two
        // tiles and not three.
        QTest::newRow("only U+0020 splits") << "a\tb c" << int(WholeWord) << "a\tb c" << QStringList{"a\tb", "c"}
                                            << 6;
        QTest::newRow("unicode lower-casing") << QString::fromUtf8("ÉCOLE ÜBER") << int(WholeWord)
                                              << QString::fromUtf8("école über")
                                              << QStringList{QString::fromUtf8("école"), QString::fromUtf8("über")}
                                              << 6;
        QTest::newRow("japanese letters") << QString::fromUtf8("取り 消す") << int(SingleLetter)
                                          << QString::fromUtf8("取り消す")
                                          << QString::fromUtf8("取り消す").split(QString(), Qt::SkipEmptyParts) << 4;
    }

    void tileTexts()
    {
        QFETCH(QString, term);
        QFETCH(int, mode);
        QFETCH(QString, gridTerm);
        QFETCH(QStringList, tiles);
        QFETCH(int, totalScore);

        // The option is set before the word is added, so the entry is both made and read in this
        // mode.
        setTileText(TileText(mode));
        QuizletTermSet set;
        const auto entry = set.addWord(term, QStringLiteral("a hint"));

        QCOMPARE(entry->gridTerm(), gridTerm);
        QCOMPARE(entry->symbolsCount(), tiles.size());
        for (int i = 0; i < tiles.size(); ++i)
            QCOMPARE(entry->getSymbolByIndex(i), tiles.at(i));
        // One index past the last tile gives a null string, not a failure.
        QVERIFY(entry->getSymbolByIndex(int(tiles.size())).isNull());
        QCOMPARE(entry->getSentenceTotalScore(), totalScore);
        // The score per word is 3 in letter mode too, although the total there counts one point
        // per tile.
        QCOMPARE(entry->getSentencePerWordScore(), 3);
        // Both texts stay as typed, with their capitals, symbols and spaces.
        QCOMPARE(entry->term(), term);
        QCOMPARE(entry->gridTermInitial(), term);
    }

    void tileTextFollowsTheOptionAtEachRead()
    {
        QuizletTermSet set;
        const auto entry = set.addWord(QStringLiteral("Give in!"), QStringLiteral("yield"));
        QCOMPARE(entry->gridTerm(), QStringLiteral("give in"));

        // The same entry gives other tiles as soon as the option changes, without being rebuilt.
        // "Give in!" loses its space and keeps its mark, so it has 7 letter tiles for 7 points.
        setTileText(SingleLetter);
        QCOMPARE(entry->gridTerm(), QStringLiteral("givein!"));
        QCOMPARE(entry->symbolsCount(), 7);
        QCOMPARE(entry->getSentenceTotalScore(), 7);
        // The words stay valid while letters are on.
        QCOMPARE(entry->gridTermSentence(), (QStringList{"give", "in"}));

        setTileText(WholeWord);
        QCOMPARE(entry->gridTerm(), QStringLiteral("give in"));
        QCOMPARE(entry->symbolsCount(), 2);
    }

    void wordsAreThereEvenWhenMadeInLetterMode()
    {
        setTileText(SingleLetter);
        QuizletTermSet set;
        // The word list has to be made in letter mode as well, or a later switch to whole words
        // would find nothing.
        const auto entry = set.addWord(QStringLiteral("Put off"), QString());
        QCOMPARE(entry->gridTermSentence(), (QStringList{"put", "off"}));
        QCOMPARE(entry->gridTerm(), QStringLiteral("putoff"));
    }

    void ratingLivesInTheOwnersList()
    {
        QuizletTermSet set;
        const auto first = set.addWord(QStringLiteral("one"), QString());
        set.addWord(QStringLiteral("two"), QString());
        const auto third = set.addWord(QStringLiteral("three"), QString());
        QCOMPARE(first->score(), 0); // no list yet
        // A search result or preview: the write is ignored, never thrown at a widget.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rating of term 0 ignored"));
        // ignoreMessage() also fails the test if the warning never comes, so it has to stand
        // before this call.
        first->setScore(3);
        QCOMPARE(first->score(), 0);

        auto scores = std::make_shared<QuizletScoreSet>(1, QList<qint32>{3});
        set.setScores(scores);
        QCOMPARE(first->score(), 3);
        QCOMPARE(third->score(), 0); // past the list's end

        int changes = 0;
        scores->addEventListener(ScoreSet::CHANGE, [&](Event &) { ++changes; });
        QSignalSpy notified(&set, &TermSet::entryChanged);
        // The third term has index 2 and the list holds only one rating. The write grows it to 3,
        // 0, 1, so the second term becomes red, and listeners of the list and of the set each hear
        // of it once.
        third->setScore(1);
        QCOMPARE(third->score(), 1);
        QCOMPARE(scores->entryScores(), (QList<qint32>{3, 0, 1}));
        QCOMPARE(scores->orange(), 1);
        QCOMPARE(scores->red(), 1);
        QCOMPARE(changes, 1);
        QCOMPARE(notified.count(), 1);
        QCOMPARE(notified.at(0).at(0).toInt(), 2);
    }

    void recordBody()
    {
        QuizletTermSet set;
        // Takes index 0, so that the entry under test is stored with an index other than the
        // default.
        set.addWord(QStringLiteral("zero"), QString());
        const auto entry = set.addWord(QStringLiteral("Café au lait"), QStringLiteral("milk coffee"),
                                       QStringLiteral("http://pics/1.png"));
        RecordWriter out;
        entry->writeExternal(out);
        // The definition comes before the term, and the last text is gridTermInitial(), which
        // equals the term here.
        QCOMPARE(out.bytes(), be32(1) + utf(QStringLiteral("milk coffee")) + utf(QStringLiteral("Café au lait"))
                                  + utf(QStringLiteral("http://pics/1.png")) + utf(QStringLiteral("Café au lait")));

        TermEntry back;
        RecordReader in(out.bytes());
        back.readExternal(in);
        QVERIFY(in.atEnd());
        QVERIFY(!back.isDamaged());
        QCOMPARE(back.index(), 1);
        QCOMPARE(back.term(), entry->term());
        QCOMPARE(back.definition(), entry->definition());
        QCOMPARE(back.image(), entry->image());
        QCOMPARE(back.gridTermInitial(), entry->gridTermInitial());
        // The tile text is not in the record. It is worked out again after reading, and that works
        // without an owning set.
        QCOMPARE(back.gridTerm(), QStringLiteral("café au lait"));
    }

    void recordSubstitutions_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QByteArray>("body");
        // A null picture and an empty one are both stored as "NA", while a missing definition is
        // stored as empty text.
        QTest::newRow("absent picture") << "d" << QString() << QByteArray(be32(0) + utf("d") + utf("t") + utf("NA") + utf("t"));
        QTest::newRow("empty picture") << "d" << QString("") << QByteArray(be32(0) + utf("d") + utf("t") + utf("NA") + utf("t"));
        QTest::newRow("absent definition") << QString() << "NA" << QByteArray(be32(0) + utf("") + utf("t") + utf("NA") + utf("t"));
    }

    void recordSubstitutions()
    {
        QFETCH(QString, definition);
        QFETCH(QString, image);
        QFETCH(QByteArray, body);
        QuizletTermSet set;
        const auto entry = set.addWord(QStringLiteral("t"), definition, image);
        QVERIFY(!entry->hasImage());
        RecordWriter out;
        entry->writeExternal(out);
        QCOMPARE(out.bytes(), body);

        TermEntry back;
        RecordReader in(body);
        back.readExternal(in);
        // The "NA" comes back as the image text itself, so test for a picture with hasImage(), not
        // by looking for an empty string.
        QCOMPARE(back.image(), QStringLiteral("NA"));
        QVERIFY(!back.hasImage());
    }

    void overlongTextIsCutToFit()
    {
        QuizletTermSet set;
        // 3-byte characters: 65535 is not a multiple of 3 plus the leading "a".
        const QString term = QStringLiteral("a") + QString(30000, QChar(0x20AC));
        const auto entry = set.addWord(term, QString());
        RecordWriter out;
        entry->writeExternal(out);

        TermEntry back;
        RecordReader in(out.bytes());
        back.readExternal(in);
        QVERIFY(in.atEnd());
        QVERIFY(!back.isDamaged());
        // The term needs 1 + 30000 * 3 = 90001 bytes, and a two-byte length allows 65535. After
        // the "a", 65534 bytes hold 21844 whole characters, so the text ends at 65533 bytes
        // instead of splitting a character.
        QCOMPARE(back.term().toUtf8().size(), 1 + 21844 * 3);
        QVERIFY(term.startsWith(back.term()));
    }

    void damagedRecordFailsCleanly()
    {
        const QByteArray body = be32(4) + utf("def") + utf("term") + utf("NA") + utf("term");
        // Each shorter body must set the damage flag and use up the reader. The cut is named in
        // the message because the loop runs inside a single test.
        for (qsizetype cut = 0; cut < body.size(); ++cut) {
            TermEntry entry;
            RecordReader in(body.left(cut));
            entry.readExternal(in);
            QVERIFY2(entry.isDamaged(), qPrintable(QString::number(cut)));
            QVERIFY(in.atEnd());
        }
        // A text count pointing past the end.
        QByteArray huge = body;
        // Byte 4 is the high byte of the definition's length, just after the four-byte index. The
        // length goes from 3 to 65283.
        huge[4] = char(0xFF);
        TermEntry entry;
        RecordReader in(huge);
        entry.readExternal(in);
        QVERIFY(entry.isDamaged());
        QVERIFY(in.atEnd());
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

QTEST_GUILESS_MAIN(TestTermEntry)
#include "tst_termentry.moc"
