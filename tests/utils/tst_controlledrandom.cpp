/*
 * Checks that the helper hands out each index from 0 to n - 1 once in a cycle, and then either
 * answers -1 or begins a new cycle, as the last argument of setup decides. The helper takes its
 * random values from a callable, so the tests pass a seeded source or a lambda that counts its
 * calls. A draw before setup, or after reset, raises std::logic_error.
 */
#include "utils/ControlledRandomHelper.h"

#include <QtTest>

class TestControlledRandom : public QObject
{
    Q_OBJECT
private slots:
    void everyIndexOnceThenStop_data();
    void everyIndexOnceThenStop();
    void cyclesWithoutStopFlag();
    void lastUnusedIndexNeedsNoDraw_data();
    void lastUnusedIndexNeedsNoDraw();
    void singleIndexAndEmptyRange();
    void misuseRaises();
};

void TestControlledRandom::everyIndexOnceThenStop_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("untilUnused");
    QTest::newRow("3 by listing") << 3 << false;
    QTest::newRow("3 drawing until unused") << 3 << true;
    QTest::newRow("40 drawing until unused") << 40 << true;
    QTest::newRow("15 by listing") << 15 << false;
}

void TestControlledRandom::everyIndexOnceThenStop()
{
    QFETCH(int, n);
    QFETCH(bool, untilUnused);
    // Twenty seeds give a range of orders, so that a repeated or skipped index does not stay
    // hidden behind one lucky order.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        ControlledRandomHelper helper(RandomSource::seeded(seed));
        helper.setup(n, untilUnused, true);
        QList<int> drawn;
        for (int i = 0; i < n; ++i)
            drawn << helper.getControlledRandomNumber();
        // The list keeps the order of drawing, so it is compared before the sort.
        QCOMPARE(helper.getRandomNumbersList(), drawn);
        std::ranges::sort(drawn);
        for (int i = 0; i < n; ++i)
            QCOMPARE(drawn.at(i), i);
        // Asked twice, because the end has to last: the first -1 must not start a new cycle.
        QCOMPARE(helper.getControlledRandomNumber(), -1);
        QCOMPARE(helper.getControlledRandomNumber(), -1);
    }
}

void TestControlledRandom::cyclesWithoutStopFlag()
{
    ControlledRandomHelper helper(RandomSource::seeded(7));
    helper.setup(20, true, false);
    QSet<int> first;
    for (int i = 0; i < 20; ++i)
        first.insert(helper.getControlledRandomNumber());
    QCOMPARE(first.size(), 20);
    // The new cycle forgets the old one and then again gives 20 distinct indexes.
    QSet<int> second;
    for (int i = 0; i < 20; ++i)
        second.insert(helper.getControlledRandomNumber());
    QCOMPARE(second.size(), 20);
    // The list holds the current cycle alone, 20 entries and not 40.
    QCOMPARE(helper.getRandomNumbersList().size(), 20);
}

void TestControlledRandom::lastUnusedIndexNeedsNoDraw_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("untilUnused");
    QTest::newRow("low, listing") << 0.0 << false;
    QTest::newRow("high, listing") << 0.999 << false;
    QTest::newRow("high, until unused") << 0.999 << true;
}

void TestControlledRandom::lastUnusedIndexNeedsNoDraw()
{
    QFETCH(double, value);
    QFETCH(bool, untilUnused);
    int draws = 0;
    double next = value;
    ControlledRandomHelper helper([&] {
        ++draws;
        // Alternate so that drawing until unused always comes to an end.
        const double v = next;
        next = next > 0.5 ? 0.0 : 0.999;
        return v;
    });
    helper.setup(3, untilUnused, true);
    const int a = helper.getControlledRandomNumber();
    const int b = helper.getControlledRandomNumber();
    // With two of three indexes used, the third is certain, so the source must not be asked again.
    // The count is taken just before that last draw.
    const int drawsBefore = draws;
    const int c = helper.getControlledRandomNumber();
    QCOMPARE(draws, drawsBefore);
    QCOMPARE(QSet<int>({a, b, c}), QSet<int>({0, 1, 2}));
}

void TestControlledRandom::singleIndexAndEmptyRange()
{
    int draws = 0;
    // The source counts its calls, to show that a range of one index needs no random value.
    ControlledRandomHelper helper([&] { ++draws; return 0.5; });
    helper.setup(1, false, true);
    QCOMPARE(helper.getControlledRandomNumber(), 0);
    QCOMPARE(draws, 0);
    QCOMPARE(helper.getControlledRandomNumber(), -1);

    // A second setup starts the helper afresh, even after it has answered -1.
    helper.setup(1, false, false);
    QCOMPARE(helper.getControlledRandomNumber(), 0);
    QCOMPARE(helper.getControlledRandomNumber(), 0);

    helper.setup(0, true, true);
    // An empty range answers -1 when the stop flag is set; without the flag there is no index to
    // cycle through, and misuseRaises expects an exception.
    QCOMPARE(helper.getControlledRandomNumber(), -1);
}

void TestControlledRandom::misuseRaises()
{
    ControlledRandomHelper helper(RandomSource::seeded(1));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, helper.getControlledRandomNumber());
    helper.setup(0, false, false);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, helper.getControlledRandomNumber());
    helper.setup(2);
    helper.addControlledRandomNumber(1, 2);
    // Adding an index that is already used leaves the list as it was, with a single entry.
    helper.addControlledRandomNumber(1, 2);
    QCOMPARE(helper.getRandomNumbersList(), QList<int>{1});
    // Reset drops the setup along with the list, so the next draw raises again.
    helper.reset();
    QVERIFY(helper.getRandomNumbersList().isEmpty());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, helper.getControlledRandomNumber());
}

QTEST_GUILESS_MAIN(TestControlledRandom)
#include "tst_controlledrandom.moc"
