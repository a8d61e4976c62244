/*
 * Plays short games against HintMask and compares the masked text after every step, then the hint
 * level reached. HintMask works with states: start() makes the first one from a term, and
 * advanced() for a mistake or revealed() for a tapped tile makes the next from the one before.
 * play() runs a step string through that chain, and the data rows vary the tile kind, the rating
 * and the extra hints.
 */
#include "controller/HintMask.h"

#include <QtTest>

using Tiles = HintMask::Tiles;
Q_DECLARE_METATYPE(HintMask::Tiles)

namespace {

// Separates the words of a phrase until the first mistake; from then on the expected texts use a
// single space.
const QString SIX = HintMask::QUESTION_SYMBOLS_SPACES;
QString stars(int n) { return HintMask::ASTERISK_SYMBOL.repeated(n); }

// Plays the steps, "t<index>" for a tap on a tile and "m" for a mistake, and
// gives the masked text at the start and after each step.
QStringList play(const HintMask::Term &term, const QString &steps, int &level)
{
    // A constant in place of random numbers makes advanced() repeatable, which rows with exact
    // texts depend on.
    const RandomFunction vowelsFirst = [] { return 0.0; };
    HintMask::State state = HintMask::start(term);
    // The text before the first step is kept too, so a row lists one text more than it has steps.
    QStringList texts{state.text};
    // Without skipping empty parts, an empty step string would give one empty step, which would be
    // read as a tap on tile 0.
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"m")
            state = HintMask::advanced(term, state, vowelsFirst);
        else
            state = HintMask::revealed(term, state, step.mid(1).toInt());
        texts << state.text;
    }
    level = state.level;
    return texts;
}

} // namespace

class TestHintMask : public QObject
{
    Q_OBJECT

private slots:
    void maskedText_data();
    void maskedText();
    void nonRomanTerms();
};

void TestHintMask::maskedText_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<Tiles>("tiles");
    QTest::addColumn<int>("rating");
    QTest::addColumn<bool>("extraHints");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("level");

    const QString L = HintMask::ASTERISK_SYMBOL;
    // The mistake after "look" shows the length of the next word, two stars for "up", and leaves
    // the last word as "?". The last tap brings back the term with its capital.
    QTest::newRow("phrase: taps and a mistake")
        << "Look up to" << Tiles::Words << 0 << false << "t0 m t1 t2"
        << QStringList{"?" + SIX + "?" + SIX + "?", "look" + SIX + "?" + SIX + "?", "look " + stars(2) + " ?",
                       "look up ?", "Look up to"}
        << 1;
    // Cleaned means lower case without the brackets and the exclamation mark. Two mistakes lead to
    // level 3, and later taps change nothing.
    QTest::newRow("phrase: a second mistake shows the cleaned words, taps keep them")
        << "Look (up) to!" << Tiles::Words << 0 << false << "m m t0 t1"
        << QStringList{"?" + SIX + "?" + SIX + "?", stars(4) + " ? ?", "look up to", "look up to", "look up to"}
        << 3;
    QTest::newRow("phrase: a right word away from the path, then the mistake")
        << "up to up" << Tiles::Words << 0 << false << "t0 t1 m"
        << QStringList{"?" + SIX + "?" + SIX + "?", "up" + SIX + "?" + SIX + "?", "up to" + SIX + "?",
                       "up to " + stars(2)}
        << 1;
    QTest::newRow("phrase: two words") << "give in" << Tiles::Words << 0 << false << ""
                                       << QStringList{"?" + SIX + "?"} << 0;
    QTest::newRow("phrase, extra hints, red: the first word shows in advance")
        << "Look up to" << Tiles::Words << 0 << true << "t0 t1"
        << QStringList{"look " + stars(2) + " " + stars(2), "look " + stars(2) + " " + stars(2),
                       "look up " + stars(2)}
        << 0;
    QTest::newRow("phrase, extra hints, orange: the first word's length, one mistake shows all")
        << "give in" << Tiles::Words << 1 << true << "m" << QStringList{stars(4) + " ?", "give in"} << 3;
    // Tile numbers skip the space: 0 to 3 are g, o, u and p. The mistake uncovers o and u, so
    // tapping those changes nothing and p completes the text.
    QTest::newRow("letters: a mistake shows the vowels")
        << "go up" << Tiles::Letters << 0 << false << "t0 m t1 t2 t3"
        << QStringList{stars(2) + " " + stars(2), "g" + L + " " + stars(2), "go u" + L, "go u" + L, "go u" + L,
                       "go up"}
        << 2;
    QTest::newRow("letters, extra hints, red: the first letter, then the vowels")
        << "quick" << Tiles::Letters << 0 << true << "m" << QStringList{"q" + stars(4), "qui" + L + L} << 2;
    QTest::newRow("letters, extra hints, orange: the vowels, then the first letter")
        << "Bravo" << Tiles::Letters << 1 << true << "m"
        << QStringList{stars(2) + "a" + L + "o", "B" + L + "a" + L + "o"} << 2;
    QTest::newRow("letters, extra hints off the lower ratings: nothing in advance")
        << "Bravo" << Tiles::Letters << 2 << true << "" << QStringList{stars(5)} << 0;
    const QString lake = QStringLiteral("みずうみ");
    // Each mistake at first uncovers one more character, but the second one shows the whole word
    // and ends at level 3.
    QTest::newRow("letters, non-Roman: the first hidden character")
        << lake << Tiles::Letters << 0 << false << "t0 m m"
        << QStringList{stars(4), lake.left(1) + stars(3), lake.left(2) + stars(2), lake} << 3;
}

void TestHintMask::maskedText()
{
    QFETCH(QString, term);
    QFETCH(Tiles, tiles);
    QFETCH(int, rating);
    QFETCH(bool, extraHints);
    QFETCH(QString, steps);
    QFETCH(QStringList, texts);
    QFETCH(int, level);
    // No row expects -1, so a level that play() failed to set would be noticed.
    int reached = -1;
    QCOMPARE(play({term, tiles, rating, extraHints}, steps, reached), texts);
    QCOMPARE(reached, level);
}

void TestHintMask::nonRomanTerms()
{
    QVERIFY(HintMask::wordIsNonRoman(QStringLiteral("みずうみ")));
    // One Latin letter is enough for a word to no longer count as non-Roman.
    QVERIFY(!HintMask::wordIsNonRoman(QStringLiteral("みずx")));
}

QTEST_MAIN(TestHintMask)
#include "tst_hintmask.moc"
