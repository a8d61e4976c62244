/*
 * Checks the row of star counts and the bar that shows it together with the best score and the
 * points. A test hands a ScoreSet to ScoreStarsGroup or HighScoreGroup, changes the set and reads
 * the label texts, which proves that changes reach the screen without the set being handed over
 * again. Hiding the group's screen interrupts this, and showing it brings the counts up to date.
 * Other tests measure geometry at several window sizes, with the global scale set before the
 * widgets are built.
 */
#include "HudTestHost.h"

#include "model/HighScoreEntry.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "platform/UiScale.h"
#include "views/MainListsView.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/ScaledTextLabel.h"
#include "views/components/ScoreStar.h"
#include "views/components/ScoreStarsGroup.h"
#include "views/components/VectorPicture.h"
#include "views/components/buttons/DeleteButton.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Reads the label texts and not the model, so a comparison covers what the player sees. The order
// red, orange, yellow, green is also the order of the arguments of setSummary.
QStringList countsOf(const ScoreStarsGroup &group)
{
    return {group.lblRedCount()->text(), group.lblOrangeCount()->text(), group.lblYellowCount()->text(),
            group.lblGreenCount()->text()};
}

// Ratings 2 red, 0 orange, 5 yellow and 1 green.
QList<std::shared_ptr<QuizletTermSet>> namedSets(const QStringList &names)
{
    QList<std::shared_ptr<QuizletTermSet>> sets;
    for (const QString &name : names) {
        // Each set gets a header of its own, filled with nothing but the name, and the list keeps
        // the order of the names.
        auto header = std::make_shared<QuizletSetData>();
        header->setName(name);
        sets << std::make_shared<QuizletTermSet>(header);
    }
    return sets;
}

// The list index is the position that setScore takes. Rating 0 stands at positions 0 and 5 (red),
// 3 at position 3 (green) and 2 at the other five (yellow), so the counts start as 2, 0, 5, 1.
std::shared_ptr<ScoreSet> sampleSet() { return std::make_shared<ScoreSet>(QList<qint32>{0, 2, 2, 3, 2, 0, 2, 2}); }

} // namespace

class TestScoreStars : public QObject
{
    Q_OBJECT

private slots:
    // The time source belongs to the class and not to an entry, so the shifted clock of one test
    // would otherwise carry over into the next.
    void init() { HighScoreEntry::setTimeSource({}); }
    // The scale is one shared object that the window-size tests change. Putting it back to 1 keeps
    // fixed sizes, such as the 64 by 64 star, independent of the order of the tests.
    void cleanup() { UiScale::instance().setFactor(1); }

    // Each row feeds its scores to one star in turn: 0 gives red, 1 orange, 2 yellow and 3 green.
    // A star without a score is green, and a value outside 0 to 3 leaves the last colour, so 1
    // then 4 stays orange.
    void aStarTakesTheColourOfItsRating_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("art");
        QTest::newRow("new") << QList<int>{} << "Green" << "green_star";
        QTest::newRow("yellow") << QList<int>{2} << "Yellow" << "yellow_star";
        QTest::newRow("orange") << QList<int>{1} << "Orange" << "orange_star";
        QTest::newRow("red") << QList<int>{0} << "Red" << "red_star";
        QTest::newRow("back to green") << QList<int>{0, 3} << "Green" << "green_star";
        QTest::newRow("4 keeps the colour") << QList<int>{1, 4} << "Orange" << "orange_star";
        QTest::newRow("-1 keeps the colour") << QList<int>{0, -1} << "Red" << "red_star";
    }
    void aStarTakesTheColourOfItsRating()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QString, state);
        QFETCH(QString, art);
        ScoreStar star;
        for (int score : scores)
            star.setScore(score);
        QCOMPARE(star.currentState(), state);
        QCOMPARE(star.picture()->art(), art);
        QCOMPARE(star.size(), QSize(64, 64));
    }

    void theGroupFollowsItsScoreSet()
    {
        ScoreStarsGroup group;
        QCOMPARE(countsOf(group), QStringList({"0", "0", "0", "0"}));
        const auto set = sampleSet();
        group.setScore(set);
        QCOMPARE(countsOf(group), QStringList({"2", "0", "5", "1"}));
        set->setScore(0, 1); // one red becomes orange
        QCOMPARE(countsOf(group), QStringList({"1", "1", "5", "1"}));
        // Two ratings of 3 add two greens, which takes the last count from 1 to 3 and leaves the
        // others alone.
        ScoreSet other(QList<qint32>{3, 3});
        set->addTotals(other);
        QCOMPARE(countsOf(group), QStringList({"1", "1", "5", "3"}));
        set->substractTotals(other);
        // Replaces all four counts outright, whatever totals the set held before.
        set->setSummary(7, 6, 5, 4);
        QCOMPARE(countsOf(group), QStringList({"7", "6", "5", "4"}));
    }

    // Each count has room for three digits: the stars keep their places
    // whether a count reads 0 or 250, and a count's digits end well before
    // the next star.
    void eachCountHasRoomForThreeDigits_data() { addWindowSizeRows(); }
    void eachCountHasRoomForThreeDigits()
    {
        QFETCH(QSize, size);
        // The scale is set before the group exists, so the group is built at the size under test.
        UiScale::instance().setWindowSize(size);
        HudTestHost host;
        auto *group = new ScoreStarsGroup(&host.window);
        const auto set = std::make_shared<ScoreSet>();
        group->setScore(set);
        group->show();
        const auto starPlaces = [group] {
            QList<int> places;
            for (const ScoreStar *star : group->findChildren<ScoreStar *>())
                places << star->x();
            return places;
        };
        // Filled on the first pass, with every count at 0; the passes for 25 and 250 must then
        // find the stars at the same places.
        QList<int> expected;
        for (int count : {0, 25, 250}) {
            set->setSummary(count, count, count, count);
            group->adjustSize();
            QCoreApplication::processEvents();
            if (expected.isEmpty())
                expected = starPlaces();
            QCOMPARE(starPlaces(), expected);
            const QList<QLabel *> labels{group->lblRedCount(), group->lblOrangeCount(), group->lblYellowCount(),
                                         group->lblGreenCount()};
            // Stops before the green count, because no star follows it. Using expected[i + 1] as
            // the next star relies on the stars being found in the same order as the labels.
            for (int i = 0; i + 1 < labels.size(); ++i) {
                auto *label = static_cast<ScaledTextLabel *>(labels[i]);
                // The text is measured with the pixel size the label reports, on a copy of its
                // font, so the label itself stays unchanged.
                QFont drawn = label->font();
                drawn.setPixelSize(label->textPixelSize());
                const int digitsEnd = label->x() + label->contentsRect().left() +
                                      QFontMetrics(drawn).horizontalAdvance(label->text());
                QVERIFY2(expected[i + 1] - digitsEnd >= UiScale::px(16),
                         qPrintable(QStringLiteral("%1 ends %2 before the next star").arg(label->text()).arg(expected[i + 1] - digitsEnd)));
            }
        }
        // The loop ends with 250, so the kept picture shows the widest counts.
        host.keep(QStringLiteral("score-stars-250-%1x%2").arg(size.width()).arg(size.height()));
    }

    void nullKeepsTheCountsAndStopsFollowing()
    {
        ScoreStarsGroup group;
        const auto set = sampleSet();
        group.setScore(set);
        group.setScore(nullptr);
        QCOMPARE(group.score(), nullptr);
        // Had the group still been following, this change from 2 to 3 would make the counts 2, 0,
        // 4, 2.
        set->setScore(1, 3);
        QCOMPARE(countsOf(group), QStringList({"2", "0", "5", "1"}));
        QVERIFY(!group.isListening());
    }

    void theCountsStayCurrentWhenTheScreenComesBack()
    {
        HudTestHost host;
        // The group sits in a screen of its own inside the window, so hiding the screen hides the
        // group while the window stays.
        auto *screen = new QWidget(&host.window);
        auto *group = new ScoreStarsGroup(screen);
        screen->show();
        const auto set = sampleSet();
        group->setScore(set);
        // Another screen covers this one (the options screen), and the
        // ratings change meanwhile.
        screen->hide();
        QVERIFY(!group->isListening());
        // Nobody listens at this moment. The red at position 0 becomes green, and the counts 1, 0,
        // 5, 2 appear only because the group reads the set again when shown.
        set->setScore(0, 3);
        screen->show();
        QVERIFY(group->isListening());
        QCOMPARE(countsOf(*group), QStringList({"1", "0", "5", "2"}));
        set->setScore(1, 1);
        QCOMPARE(countsOf(*group), QStringList({"1", "1", "4", "2"}));
        // The screens' own way still works: null on leaving, the set again on return.
        screen->hide();
        group->setScore(nullptr);
        screen->show();
        group->setScore(set);
        // Position 1 was orange since the last change, so orange drops to 0 and green rises to 3.
        set->setScore(1, 3);
        QCOMPARE(countsOf(*group), QStringList({"1", "0", "4", "3"}));
    }

    void aNewGroupFollowsNothing()
    {
        HudTestHost host;
        auto *group = new ScoreStarsGroup(&host.window);
        // Showing starts the listening only when there is a set to follow.
        group->show();
        QVERIFY(!group->isListening());
    }

    void theBarShowsBestAndPoints()
    {
        HighScoreGroup bar;
        const auto entry = std::make_shared<HighScoreEntry>(QList<qint32>{1, 2});
        entry->setTodaysBest(340);
        bar.setHighScore(entry);
        bar.setWinnings(1275);
        QCOMPARE(bar.lblMyBest()->text(), QStringLiteral("340"));
        QCOMPARE(bar.lblMyBestTQ()->text(), QStringLiteral("340"));
        QCOMPARE(bar.lblMyCoins()->text(), QStringLiteral("1275"));
        QCOMPARE(bar.lblMyCoinsTQ()->text(), QStringLiteral("1275"));
        // Null takes the entry away but leaves the last best score on the label, as it does with
        // the star counts.
        bar.setHighScore(nullptr);
        QCOMPARE(bar.lblMyBestTQ()->text(), QStringLiteral("340"));
        // Yesterday's best reads as 0 today.
        HighScoreEntry::setTimeSource([] { return QDateTime::currentDateTimeUtc().addDays(2); });
        // The same entry is handed over again so that the bar reads it under the shifted clock.
        // The stored 340 belongs to an earlier day and counts as 0.
        bar.setHighScore(entry);
        QCOMPARE(bar.lblMyBestTQ()->text(), QStringLiteral("0"));
    }

    void theBarPassesItsScoresToTheCounts()
    {
        HighScoreGroup bar;
        const auto summary = std::make_shared<ScoreSet>();
        bar.setScores(summary);
        QCOMPARE(bar.scores(), summary);
        QCOMPARE(bar.scoreStars()->score(), summary);
        // The bar shares the set with its star group and makes no copy, so a later change to the
        // summary reaches the labels directly.
        summary->setSummary(3, 2, 1, 9);
        QCOMPARE(countsOf(*bar.scoreStars()), QStringList({"3", "2", "1", "9"}));
    }

    void deleteActsOnAClickAndOnlyAtHome()
    {
        HudTestHost host(QSize(700, 200));
        auto *bar = new HighScoreGroup(&host.window);
        bar->show();
        QSignalSpy deletes(bar, &HighScoreGroup::deleteClicked);
        QCOMPARE(bar->currentState(), HighScoreGroup::DEFAULT_STATE);
        QVERIFY(bar->btnDelete()->isVisible());
        QTest::mousePress(bar->btnDelete(), Qt::LeftButton);
        QCOMPARE(deletes.count(), 0);
        QTest::mouseRelease(bar->btnDelete(), Qt::LeftButton);
        QCOMPARE(deletes.count(), 1);
        // A press that leaves the button before its release is no click.
        QTest::mousePress(bar->btnDelete(), Qt::LeftButton);
        // The point (-20, -20) lies outside the button, so this release must not add to the count.
        QTest::mouseRelease(bar->btnDelete(), Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(deletes.count(), 1);
        bar->setCurrentState(HighScoreGroup::POST_GAME_STATE);
        QVERIFY(!bar->btnDelete()->isVisible());
    }

    void theCountsCanBeCentred()
    {
        HudTestHost host(QSize(700, 200));
        auto *layout = new QVBoxLayout(&host.window);
        auto *bar = new HighScoreGroup;
        layout->addWidget(bar);
        bar->setCurrentState(HighScoreGroup::POST_GAME_STATE);
        QSignalSpy changes(bar, &HighScoreGroup::centeredHorizontallyChanged);
        bar->setCenteredHorizontally(true);
        // The repeated value must not signal again, which is why the spy expects a single change.
        bar->setCenteredHorizontally(true);
        QCOMPARE(changes.count(), 1);
        // Layout runs later, from the event loop, so the check is retried until the position
        // settles. The tolerance of under 10 pixels allows for rounding and margins.
        QTRY_VERIFY(qAbs(bar->scoreStars()->geometry().center().x() - bar->starsGroup()->width() / 2) < 10);
        bar->setCenteredHorizontally(false);
        QTRY_COMPARE(bar->scoreStars()->x(), 0);
    }

    void barPictures_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("home") << HighScoreGroup::DEFAULT_STATE;
        QTest::newRow("review") << HighScoreGroup::POST_GAME_STATE;
    }
    void barPictures()
    {
        QFETCH(QString, state);
        HudTestHost host(QSize(680, 200));
        auto *layout = new QVBoxLayout(&host.window);
        auto *bar = new HighScoreGroup;
        layout->addWidget(bar);
        layout->addStretch(1);
        bar->setCurrentState(state);
        bar->setScores(sampleSet());
        const auto entry = std::make_shared<HighScoreEntry>();
        entry->setTodaysBest(340);
        bar->setHighScore(entry);
        bar->setWinnings(1275);
        bar->setCurrentGame(96);
        QCoreApplication::processEvents();
        host.keep(QStringLiteral("highscore-bar-%1").arg(state));
        // One comparison serves both rows: the game number has to appear after a game and has to
        // be absent at home.
        QCOMPARE(bar->lblEOGListTQ()->text().contains(QStringLiteral("96")), state == HighScoreGroup::POST_GAME_STATE);
        // Nothing is cut off: every value fits its label.
        for (QLabel *value : {bar->lblMyBestTQ(), bar->lblMyCoinsTQ(), bar->lblEOGListTQ()})
            QVERIFY(value->width() >= value->sizeHint().width());
    }

    // The home screen's bar scales with the window like the skins: its
    // parts keep their places, whole and apart, and its texts their room.
    void theHomeBarScalesWithTheWindow_data() { addWindowSizeRows(); }
    void theHomeBarScalesWithTheWindow()
    {
        QFETCH(QSize, size);
        // Comes before the view is built, as the view takes its sizes from the shared scale.
        UiScale::instance().setWindowSize(size);
        HudTestHost host(size);
        auto *home = host.fill(new MainListsView);
        home->termSetList()->sets()->setSets(namedSets({QStringLiteral("Phrasal verbs"), QStringLiteral("Kitchen words")}));
        HighScoreGroup *bar = home->highScoreBar();
        bar->setScores(sampleSet());
        const auto entry = std::make_shared<HighScoreEntry>();
        entry->setTodaysBest(12340);
        bar->setHighScore(entry);
        bar->setWinnings(1275);
        QCoreApplication::processEvents();
        host.keep(QStringLiteral("home-bar-%1x%2").arg(size.width()).arg(size.height()));

        const qreal f = UiScale::instance().factor();
        QCOMPARE(bar->width(), qRound(HighScoreGroup::AUTHORED_WIDTH * f));
        QCOMPARE(bar->btnDelete()->size(), UiScale::size(QSizeF(44, 44)));
        const QRect barPlace(bar->mapTo(&host.window, QPoint(0, 0)), bar->size());
        QVERIFY(QRect(QPoint(0, 0), size).contains(barPlace));
        QList<QRect> places;
        for (QWidget *part : {static_cast<QWidget *>(bar->lblEOGListTQ()), static_cast<QWidget *>(bar->scoreStars()),
                              static_cast<QWidget *>(bar->btnDelete()), bar->lblMyBestTQ()->parentWidget(),
                              bar->lblMyCoinsTQ()->parentWidget()}) {
            // The parts have different parents, so each is mapped to the bar to make the
            // rectangles comparable. For the best score and the points it is the box around the
            // label that counts.
            const QRect place(part->mapTo(bar, QPoint(0, 0)), part->size());
            QVERIFY2(bar->rect().contains(place), qPrintable(part->objectName()));
            for (const QRect &other : std::as_const(places))
                QVERIFY2(!other.intersects(place), qPrintable(part->objectName()));
            // Each part is compared with those placed before it, so after the loop every pair has
            // been tested once.
            places << place;
        }
        for (QLabel *value : {bar->lblMyBestTQ(), bar->lblMyCoinsTQ(), bar->lblEOGListTQ()})
            QVERIFY(value->width() >= value->sizeHint().width());
    }
};

QTEST_MAIN(TestScoreStars)
#include "tst_scorestars.moc"
