/*
 * Runs the review screen inside a started application and checks what it shows and does after a
 * round. Before each test a temporary profile is made, the application is started over it and two
 * cached term sets are selected; cleanup takes these down in the opposite order. Most tests build
 * a round record from those sets, send it in a change-view event and then read the active view's
 * widgets, the profile or the analytics log. Animations are driven by advancing the UI clock by
 * hand, so their timing doesn't depend on real time. One test feeds payload maps straight to a
 * review view that stands outside the application.
 */
#include "app/Vek_TQ.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "model/HighScoreEntry.h"
#include "model/HighScoresTable.h"
#include "model/PlayerProfile.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "model/data/RoundResult.h"
#include "platform/Analytics.h"
#include "platform/AppSettings.h"
#include "platform/QueuedImageCache.h"
#include "platform/skins/SkinnedButton.h"
#include "support/RecordingGridDisplay.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "support/UrlRecorder.h"
#include "views/OptionsView_TQ.h"
#include "views/ReviewView.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/TermPictureView.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/events/TermSetItemRendererEvent.h"
#include "views/popups/ProgressResetPopup.h"
#include "views/transitions/TweenEffect.h"
#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <optional>

namespace {

// The name under which a visit is logged. The timed event that runs while the screen is open has
// the same name with " - opened" added, so the tests build that one from this constant.
const QString END_OF_GAME = QStringLiteral("End-Of-Game view");

// The bar's four counts as its labels show them: red, orange, yellow, green.
QStringList shownCounts(HighScoreGroup *bar)
{
    // The list is in rating order, so a term's rating from 0 (red) to 3 (green) is also the index
    // of its count. The star test relies on this.
    QStringList counts;
    for (const char *name : {"lblRedCount", "lblOrangeCount", "lblYellowCount", "lblGreenCount"})
        counts << bar->findChild<QLabel *>(QLatin1String(name))->text();
    return counts;
}

QStringList counted(const ScoreSet &s)
{
    // Same order and same text form as shownCounts(), so the two lists can be compared directly.
    return {QString::number(s.red()), QString::number(s.orange()), QString::number(s.yellow()),
            QString::number(s.green())};
}

// A point of the row on the part asked for, if it has one, clear of the
// row's edges.
std::optional<QPoint> pointOn(TermEntryListView *list, int row, TermEntryItem::Part part)
{
    // Scans the row's rectangle from the top left and asks the delegate about each point, so the
    // tests tap where the delegate itself places a part instead of at fixed coordinates. Callers
    // have to check the result before using it, because a row without the part gives nullopt.
    const QModelIndex index = list->model()->index(row, 0);
    // Leaves 8 pixels free on each side. The scan then moves 8 pixels across and 2 down, so a part
    // narrower or lower than those steps can be missed.
    const QRect r = list->visualRect(index).adjusted(8, 8, -8, -8);
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 8)
            if (list->rowDelegate()->partAt(r, index, {x, y}) == part)
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

// The review screen over a started application: two saved sets selected and a
// round's record handed to the screen as the end of a round hands it.
class TestReviewScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryProfile> m_profile;
    // Runs over the temporary profile, so it is created after m_profile and has to be gone before
    // it.
    std::unique_ptr<StartedApp> m_started;
    // Exactly two sets, which init() checks. roundOf() and the language test use the indexes 0 and
    // 1 without checking again.
    QList<std::shared_ptr<QuizletTermSet>> m_sets;

    // Asks the manager on each call instead of keeping a reference, since one test resets the
    // manager while it runs.
    PlayerProfile &profile() const { return ProfileDataManager::instance().currentProfile(); }
    GameController &controller() const { return *m_started->mediator().controller; }
    // Null when the view on top is of another class, which is why the tests verify the pointer
    // after a change of view.
    ReviewView *review() const { return qobject_cast<ReviewView *>(m_started->nav().activeView()); }

    // Three terms of the first set and two of the second.
    RoundResultPtr roundOf(bool gameOver)
    {
        // Rows 0 to 2 come from the first set and rows 3 and 4 from the second. The language test
        // picks its rows by this order. mid() returns fewer terms for a shorter set, and the
        // checks for five rows would then fail.
        RoundResult::TermList found = m_sets[0]->entries().values().mid(0, 3);
        found << m_sets[1]->entries().values().mid(0, 2);
        // The last argument is the total before bonuses. With the two bonuses below, the screen
        // has to show 50 + 7 + 10 = 67.
        auto result = std::make_shared<RoundResult>(found, BaseGameViewPresentationModel::selectionSummary(), 30, 50);
        result->scoredWordCount = int(found.size());
        result->bonusCoins = 7;
        result->livesBonusCoins = 10;
        result->gameOver = gameOver;
        return result;
    }

    // Takes the application's own route to the screen: the record travels as the event's payload,
    // and the view is then read back from the navigator. Each call adds another screen to the
    // stack, which the return-home test uses to build up a run.
    ReviewView *openReview(const RoundResultPtr &result)
    {
        m_started->send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::ReviewViewName,
                                        QVariant::fromValue(result)));
        // Lets queued events run before the active view is read.
        QCoreApplication::processEvents();
        return review();
    }

private Q_SLOTS:
    void init()
    {
        // The profile comes first, so that the application starts on it and not on one left by
        // another test.
        m_profile = std::make_unique<TemporaryProfile>();
        Clock::ui().purge();
        // The store test sets overrides and doesn't remove them itself; clearing them here keeps
        // them out of the next test.
        AppSettings::clearOverrides();
        m_started = std::make_unique<StartedApp>(true);
        m_started->app->show();
        m_sets = TermsetDataManager::getInstance().cachedTermSets().values().mid(0, 2);
        // A failed check in init() makes Qt Test skip the test function, so no test goes on to
        // index a missing set.
        QCOMPARE(m_sets.size(), 2);
        // The bar's counts and today's best are both looked up for the selected sets, so the
        // selection has to be made before a review is opened.
        for (const auto &set : std::as_const(m_sets))
            profile().addSelectedTermset(set->quizletID());
        // Comes last, so that events logged during the start don't count. One test expects an
        // exact number of entries.
        Analytics::instance().clearLog();
    }
    void cleanup()
    {
        // The application goes first, while the profile it runs on still exists.
        m_started.reset();
        m_sets.clear();
        m_profile.reset();
    }

    // The round's terms with their stars, its total (bonuses included) at the
    // head of the bar, the selection's counts, today's best and the points.
    void showsTheRoundAndItsTotal_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("gameOver");
        // Three sizes with two outcomes each give six rows, so the layout checks below run for
        // both titles at each size.
        for (const QSize size : {QSize(1280, 800), QSize(1024, 768), QSize(800, 500)}) {
            QTest::addRow("passed %dx%d", size.width(), size.height()) << size << false;
            QTest::addRow("not passed %dx%d", size.width(), size.height()) << size << true;
        }
    }
    void showsTheRoundAndItsTotal()
    {
        QFETCH(QSize, size);
        QFETCH(bool, gameOver);
        m_started->app->resize(size);
        // Differs from the round's total of 67, so a label showing the wrong one of the two
        // amounts is noticed.
        profile().setCoins(250);
        const RoundResultPtr result = roundOf(gameOver);
        ReviewView *screen = openReview(result);
        QVERIFY(screen);
        StartedApp::settle();

        QCOMPARE(screen->lblResult()->text(), gameOver ? QStringLiteral("Round not passed") : QStringLiteral("Round passed!"));
        QVERIFY(screen->lblResultDetail()->text().endsWith(QStringLiteral("5 terms found")));
        TermEntryListView *words = screen->lstWords();
        QCOMPARE(words->count(), 5);
        for (int row = 0; row < 5; ++row) {
            const QModelIndex index = words->model()->index(row, 0);
            QCOMPARE(index.data(TermEntryListModel::TermRole).toString(), result->foundWords[row]->term());
            QCOMPARE(index.data(TermEntryListModel::ScoreRole).toInt(), result->foundWords[row]->score());
        }
        HighScoreGroup *bar = screen->highScoreBar();
        QCOMPARE(bar->currentState(), HighScoreGroup::POST_GAME_STATE);
        // The expected sum is written out from the values in roundOf(); the bar has to show the
        // same 67 as its current game.
        QCOMPARE(screen->totalCoins(), 50 + 7 + 10);
        QCOMPARE(bar->currentGame(), 67);
        QVERIFY(bar->lblEOGListTQ()->text().contains(QStringLiteral("67")));
        // Compares the pointers: the bar must hold the record's own score object, not an equal
        // one. The next check compares the numbers on its labels.
        QCOMPARE(bar->scores(), result->score);
        QCOMPARE(shownCounts(bar), counted(*result->score));
        QCOMPARE(bar->lblMyCoinsTQ()->text(), QStringLiteral("250"));
        QCOMPARE(screen->highScore(),
                 profile().activeHighScoreTable().getHighscoreForTermsets(profile().selectedTermSets()));
        QCOMPARE(screen->navBar()->currentState(), ButtonNavBar::REVIEW_STATE);
        QCOMPARE(screen->navBar()->gameOver(), gameOver);
        QCOMPARE(screen->helpPageLinkName(), QStringLiteral("EOG"));
        QVERIFY(Analytics::instance().loggedEvents().contains(END_OF_GAME));
        QVERIFY(Analytics::instance().isTimedEventRunning(END_OF_GAME + QStringLiteral(" - opened")));
        // Nothing of the screen lies outside it.
        for (QWidget *control : {static_cast<QWidget *>(screen->lblResult()), static_cast<QWidget *>(bar),
                                 static_cast<QWidget *>(words), static_cast<QWidget *>(screen->navBar())})
            QVERIFY2(screen->rect().contains(control->geometry()), qPrintable(control->objectName()));
        QVERIFY(!bar->geometry().intersects(screen->lblResult()->geometry()));
        // The name carries the outcome and the size, for example review-passed-1280x800.png, so
        // the six rows don't overwrite each other's pictures.
        keepPicture(m_started->app->grab().toImage(),
                    QStringLiteral("review-%1-%2x%3.png")
                        .arg(gameOver ? u"failed" : u"passed")
                        .arg(size.width())
                        .arg(size.height()));
    }

    // Each star tap changes the term's rating, and the bar counts the
    // selection again at once: round the four colours and back.
    void aStarTapRecountsTheBarAtOnce()
    {
        ReviewView *screen = openReview(roundOf(false));
        StartedApp::settle();
        TermEntryListView *words = screen->lstWords();
        HighScoreGroup *bar = screen->highScoreBar();
        // Kept to show that a tap updates this same object. The bar must not be given a new one.
        const std::shared_ptr<ScoreSet> shown = bar->scores();
        // The entry behind row 1, the row tapped below. Its score is read before and after each
        // tap.
        const std::shared_ptr<TermEntry> entry = words->entries()->entryAt(1);
        for (int tap = 0; tap < 4; ++tap) {
            const int before = entry->score();
            const QStringList countsBefore = shownCounts(bar);
            QTest::mouseClick(words->viewport(), Qt::LeftButton, {},
                              words->rowDelegate()->starRect(words->visualRect(words->model()->index(1, 0))).center());
            QCOMPARE(entry->score(), TermEntryItem::nextScore(before));
            QCOMPARE(bar->scores(), shown);
            // Counts the selection afresh, so the object on the bar is checked against the terms
            // themselves and not only against its own labels.
            QCOMPARE(counted(*shown), counted(*BaseGameViewPresentationModel::selectionSummary()));
            QCOMPARE(shownCounts(bar), counted(*shown));
            // One term moves from its old colour to its new one and the other counts stay. If the
            // rating goes from 0 to 1, counts of 5, 1, 0, 2 must become 4, 2, 0, 2.
            QStringList expected = countsBefore;
            expected[before] = QString::number(expected[before].toInt() - 1);
            expected[entry->score()] = QString::number(expected[entry->score()].toInt() + 1);
            QCOMPARE(shownCounts(bar), expected);
        }
    }

    // A tap on a row speaks its term, or its definition, in the languages of
    // the entry's own set.
    void rowsSpeakInTheirOwnSetsLanguages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("definition");
        QTest::addColumn<QString>("language");
        QTest::newRow("first set's term") << 0 << false << "de";
        QTest::newRow("first set's definition") << 2 << true << "it";
        QTest::newRow("second set's term") << 3 << false << "fr";
        QTest::newRow("second set's definition") << 4 << true << "es";
    }
    void rowsSpeakInTheirOwnSetsLanguages()
    {
        QFETCH(int, row);
        QFETCH(bool, definition);
        QFETCH(QString, language);
        // Four different codes, so that mixing up the sets, or the term with the definition, gives
        // a wrong tag in at least one row.
        m_sets[0]->setData()->setLang_terms(QStringLiteral("de"));
        m_sets[0]->setData()->setLang_definitions(QStringLiteral("it"));
        m_sets[1]->setData()->setLang_terms(QStringLiteral("fr"));
        m_sets[1]->setData()->setLang_definitions(QStringLiteral("es"));
        QList<RecordingSpeech::Utterance> spoken;
        controller().setSpeech(std::make_unique<RecordingSpeech>(&spoken));
        ReviewView *screen = openReview(roundOf(false));
        StartedApp::settle();
        TermEntryListView *words = screen->lstWords();
        // Tapping the row outside its special parts speaks the term; tapping the definition speaks
        // the definition.
        const auto at = pointOn(words, row, definition ? TermEntryItem::Part::Definition : TermEntryItem::Part::Row);
        QVERIFY(at);
        QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, *at);
        QCOMPARE(spoken.size(), 1);
        // Speech reads a blank ("____") as a word, so compare what comes before it.
        const std::shared_ptr<TermEntry> entry = words->entries()->entryAt(row);
        // For "der ____ Hund" only "der " is compared, and a text without a blank is compared
        // whole. A text that begins with the blank leaves an empty prefix, which matches whatever
        // was spoken.
        const QString text = definition ? entry->definition() : entry->term();
        QVERIFY2(spoken.first().text.startsWith(text.section(QStringLiteral("____"), 0, 0)),
                 qPrintable(spoken.first().text));
        QCOMPARE(spoken.first().languageTag, language);
    }

    // The enlarged picture fades out on the next touch; at the fade's end it
    // and its backdrop are hidden and take no room, and a new enlargement
    // shows both again. A new request during the fade stops it.
    void theFadeOutHidesTheEnlargedPicture()
    {
        QImage image(240, 160, QImage::Format_ARGB32);
        image.fill(QColor(0x3c, 0x8d, 0xd9));
        // QImage::save() doesn't create folders, so the storage folder has to exist first.
        QDir().mkpath(QueuedImageCache::appStorageDirectory());
        QVERIFY(image.save(QueuedImageCache::appStorageDirectory() + QStringLiteral("/review-picture.png")));
        const QString source = QueuedImageCache::appStorageAddress(QStringLiteral("review-picture.png"));
        QueuedImageCache *loader = TermEntryItem::imagePreloader();
        QVERIFY(loader);
        loader->loadImage(source);
        // Loading may finish later, so this runs the event loop until the picture is in the cache.
        // The enlargements below then find it there.
        QTRY_VERIFY(!loader->getCacheEntry(source).isNull());

        ReviewView *screen = openReview(roundOf(false));
        StartedApp::settle();
        // Taken before the first enlargement, to show later that the picture and its backdrop
        // never pushed the list aside for good.
        const QRect listBefore = screen->lstWords()->geometry();
        TermPictureView *copy = screen->termEntryImageZoommedUp();
        QWidget *backdrop = screen->termEntryImageBackground();
        // Sends the request straight to the screen, so no row needs a picture of its own. The
        // start rectangle is in global coordinates, hence mapToGlobal().
        const auto enlarge = [&] {
            TermSetItemRendererEvent request(TermSetItemRendererEvent::EXPAND_QUIZLET_PICTURE, true);
            request.pictureObject =
                TermEntryPicture{source, QRect(screen->mapToGlobal(QPoint(500, 300)), QSize(120, 80))};
            screen->events().dispatchEvent(request);
        };
        const auto touch = [&] { QTest::mousePress(screen->lstWords()->viewport(), Qt::LeftButton, {}, {30, 30}); };

        enlarge();
        QVERIFY(copy->isVisible() && backdrop->isVisible());
        Clock::ui().advance(300);
        touch();
        QVERIFY(screen->fadeOutEffect()->isPlaying());
        // Halfway through, the picture must still be visible but already partly transparent.
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION / 2);
        QVERIFY(copy->isVisible() && copy->opacity() < 1);
        enlarge();
        QVERIFY(!screen->fadeOutEffect()->isPlaying());
        QCOMPARE(copy->opacity(), 1.0);
        // A full fade length passes after the interruption. If the first fade were still running,
        // it would end within this time and hide both widgets.
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION);
        QVERIFY(copy->isVisible() && backdrop->isVisible());

        touch();
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION);
        QVERIFY(!copy->isVisible() && !backdrop->isVisible());
        // An index of -1 means the layout doesn't hold the widget, so it can't reserve space
        // there.
        QCOMPARE(screen->layout()->indexOf(copy), -1);
        QCOMPARE(screen->layout()->indexOf(backdrop), -1);
        QCOMPARE(screen->lstWords()->geometry(), listBefore);

        // Starts from a finished fade this time, not an interrupted one, so the opacity has to be
        // brought back to 1.
        enlarge();
        QVERIFY(copy->isVisible() && backdrop->isVisible());
        QCOMPARE(copy->opacity(), 1.0);
    }

    // A new size re-measures the rows before anything else runs: they take
    // the list's new width at once.
    void aNewSizeMeasuresTheRowsAtOnce_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrower") << QSize(800, 800);
        QTest::newRow("narrower and lower") << QSize(800, 500);
        QTest::newRow("wider") << QSize(1600, 800);
    }
    void aNewSizeMeasuresTheRowsAtOnce()
    {
        QFETCH(QSize, size);
        ReviewView *screen = openReview(roundOf(false));
        StartedApp::settle();
        TermEntryListView *words = screen->lstWords();
        const QModelIndex first = words->model()->index(0, 0);
        // Confirms that the rows fit before the resize, so the same check afterwards tests the new
        // size alone.
        QCOMPARE(words->visualRect(first).width(), words->viewport()->width());
        // No events are processed between this line and the checks. A new measurement left for a
        // later turn of the event loop would fail them.
        screen->resize(size);
        QCOMPARE(words->visualRect(first).width(), words->viewport()->width());
        // Built from the list, so the delegate measures with the list's own font and width. The
        // row's height must match that result, since a new width can wrap the text differently.
        QStyleOptionViewItem option;
        option.initFrom(words);
        option.widget = words;
        QCOMPARE(words->visualRect(first).height(), words->rowDelegate()->sizeHint(option, first).height());
    }

    // Settings opens the options over the review; coming back shows the same
    // payload, writes the profile again, with what changed meanwhile, and
    // logs the view again.
    void settingsAndBackSavesTheProfileAgain()
    {
        const RoundResultPtr result = roundOf(false);
        ReviewView *screen = openReview(result);
        StartedApp::settle();
        // Only a press is sent, without a release, and that has to be enough to open the options.
        QTest::mousePress(screen->navBar()->btnSettings(), Qt::LeftButton);
        StartedApp::settle();
        QCoreApplication::processEvents();
        auto *options = qobject_cast<OptionsView_TQ *>(m_started->nav().activeView());
        QVERIFY(options);
        // Leaving the review must end its timed event, even though the screen is still in the
        // stack below the options.
        QVERIFY(!Analytics::instance().isTimedEventRunning(END_OF_GAME + QStringLiteral(" - opened")));
        profile().setCoins(4321); // not written by the options screen
        QTest::mousePress(options->backButton(), Qt::LeftButton);
        StartedApp::settle();
        QCoreApplication::processEvents();
        // Read again from the navigator, because the view on top has changed twice since the
        // screen was opened.
        screen = review();
        QVERIFY(screen);
        QCOMPARE(screen->list(), result->foundWords);
        QCOMPARE(screen->highScoreBar()->currentGame(), 67);
        QCOMPARE(screen->highScoreBar()->scores(), result->score);
        QCOMPARE(Analytics::instance().loggedEvents().count(END_OF_GAME), 2);
        QVERIFY(Analytics::instance().isTimedEventRunning(END_OF_GAME + QStringLiteral(" - opened")));
        // Done last, since it replaces the manager's state. The profile is then fetched again, so
        // 4321 has to come from what was saved, not from memory.
        ProfileDataManager::resetForTests();
        QCOMPARE(ProfileDataManager::instance().currentProfile().coins(), 4321);
    }

    // Lists and the back key pop every screen of the run at once.
    void listsAndTheBackKeyReturnHome_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("lists") << false;
        QTest::newRow("back key") << true;
    }
    void listsAndTheBackKeyReturnHome()
    {
        QFETCH(bool, backKey);
        // Three reviews are stacked as in a longer run, and only the last is of a round not
        // passed.
        for (int round = 0; round < 3; ++round)
            openReview(roundOf(round == 2));
        StartedApp::settle();
        // Two screens from the start plus three reviews make five. Going home must leave the first
        // two.
        QCOMPARE(m_started->nav().length(), 5);
        if (backKey)
            QTest::keyClick(m_started->app.get(), Qt::Key_Escape);
        else
            QTest::mousePress(review()->navBar()->btnLists(), Qt::LeftButton);
        StartedApp::settle();
        QCOMPARE(m_started->activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(m_started->nav().length(), 2);
        QVERIFY(!Analytics::instance().isTimedEventRunning(END_OF_GAME + QStringLiteral(" - opened")));
    }

    void theStoreBadgesOpenTheStores_data()
    {
        QTest::addColumn<bool>("googlePlay");
        QTest::addColumn<QString>("url");
        // The expected addresses are put together from the overrides set in the test: host,
        // application id 42 and token for one store, the package id for the other.
        QTest::newRow("app store") << false << "https://apps.example/app/id42?at=tok";
        QTest::newRow("google play") << true << "https://play.google.com/store/apps/details?id=org.example.game";
    }
    void theStoreBadgesOpenTheStores()
    {
        QFETCH(bool, googlePlay);
        QFETCH(QString, url);
        AppSettings::setOverride(Constants::RATE_BOX_APPLICATION_ID_SETTING, "42");
        AppSettings::setOverride(Constants::GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID_SETTING, "org.example.game");
        AppSettings::setOverride("stores/iosStoreHost", "apps.example");
        AppSettings::setOverride("stores/iosAffiliateToken", "tok");
        // Must exist before the tap, so that the address opened by it is recorded.
        UrlRecorder recorder;
        ReviewView *screen = openReview(roundOf(false));
        StartedApp::settle();
        ButtonNavBar *bar = screen->navBar();
        QTest::mousePress(googlePlay ? bar->googlePlayBadge() : bar->appStoreBadge(), Qt::LeftButton);
        QCOMPARE(recorder.opened, QStringList{url});
    }

    // A second payload replaces the first everywhere; an empty one changes nothing.
    void aNewPayloadReplacesTheShownOne()
    {
        // Stands alone, without navigator or round record. The started application is needed here
        // only for the terms in m_sets.
        ReviewView screen;
        screen.resize(1280, 800);
        // Derives several values from one total so that each label has its own number: for 22 the
        // red count is 22 and today's best is 44, while the winnings are passed separately.
        const auto payload = [](const RoundResult::TermList &list, int total, int winnings) {
            auto scores = std::make_shared<ScoreSet>();
            scores->setSummary(total, 1, 2, 3);
            auto best = std::make_shared<HighScoreEntry>();
            best->setTodaysBest(total * 2);
            return QVariantMap{{QStringLiteral("list"), QVariant::fromValue(list)},
                               {QStringLiteral("totalCoins"), total},
                               {QStringLiteral("scores"), QVariant::fromValue(scores)},
                               {QStringLiteral("highScore"), QVariant::fromValue(best)},
                               {QStringLiteral("winnings"), winnings}};
        };
        // The payloads take terms 0 to 3 and then 4 and 5, so they share none, and the first set
        // needs at least six terms.
        const RoundResult::TermList all = m_sets[0]->entries().values();
        screen.setPayload(payload(all.mid(0, 4), 11, 100));
        const QVariantMap second = payload(all.mid(4, 2), 22, 200);
        screen.setPayload(second);
        // The first pass checks the second payload. The empty one is then set at the end of the
        // loop, and the second pass expects the same values again.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(screen.list(), all.mid(4, 2));
            QCOMPARE(screen.lstWords()->count(), 2);
            QCOMPARE(screen.lstWords()->model()->index(0, 0).data(TermEntryListModel::TermRole).toString(),
                     all[4]->term());
            QCOMPARE(screen.totalCoins(), 22);
            QCOMPARE(screen.highScoreBar()->currentGame(), 22);
            QCOMPARE(screen.scores(), second.value("scores").value<std::shared_ptr<ScoreSet>>());
            QCOMPARE(shownCounts(screen.highScoreBar()), (QStringList{"22", "1", "2", "3"}));
            QCOMPARE(screen.highScoreBar()->lblMyBestTQ()->text(), QStringLiteral("44"));
            QCOMPARE(screen.winnings(), 200);
            QCOMPARE(screen.highScoreBar()->lblMyCoinsTQ()->text(), QStringLiteral("200"));
            screen.setPayload({});
        }
    }

    // The progress-reset notice is made once, covers the window and closes
    // with its one button.
    void theProgressResetNoticeOpensOverTheWindow()
    {
        ReviewView *screen = openReview(roundOf(false));
        StartedApp::settle();
        // The notice is created on first use, so there is none yet.
        QVERIFY(!screen->progressResetPopup());
        screen->showProgressResetPopup();
        // A QPointer turns null if the popup is deleted, so the checks after closing also show
        // that it was kept.
        QPointer<ProgressResetPopup> notice = screen->progressResetPopup();
        QVERIFY(notice && notice->isOpen());
        // Compared with the application window, not with the review inside it.
        QCOMPARE(notice->size(), m_started->app->size());
        keepPicture(m_started->app->grab().toImage(), QStringLiteral("review-progress-reset.png"));
        QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        QVERIFY(!notice->isOpen());
        screen->showProgressResetPopup();
        // Showing it a second time must reopen the same object and not create another.
        QCOMPARE(screen->progressResetPopup(), notice.data());
        QVERIFY(notice->isOpen());
    }
};

// Supplies main() and runs the private slots as tests. The class is declared in a .cpp file, so
// its moc output has to be included below.
QTEST_MAIN(TestReviewScreen)
#include "tst_reviewscreen.moc"
