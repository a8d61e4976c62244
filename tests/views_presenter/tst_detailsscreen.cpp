/*
 * Drives the term set details screen inside a started application. A test prepares a set, sends
 * the change-view event that carries it, and works on the view that navigation then reports as
 * active. The counts at the top, the rows of the list and the scores in the set are three readings
 * of the same ratings, and the tests compare them after clicks. Leaving the screen is checked
 * against a profile read afresh from storage. Growing and fading of the enlarged picture run on
 * Clock::ui(), which the tests move forward by hand, while picture loading is waited for.
 */
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/QuizletScoreSet.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/Scores.h"
#include "platform/Analytics.h"
#include "platform/QueuedImageCache.h"
#include "platform/UiScale.h"
#include "platform/skins/SkinnedButton.h"
#include "services/SoundManager.h"
#include "support/FreshProfileTest.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "views/TermSetDetailsView.h"
#include "views/components/ScoreStarsGroup.h"
#include "views/components/TermPictureView.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/components/nativetext/AutoScalingTextArea.h"
#include "views/events/TermSetItemRendererEvent.h"
#include "views/transitions/TweenEffect.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {
using Ratings = QList<int>;

std::shared_ptr<QuizletTermSet> firstSavedSet()
{
    return TermsetDataManager::getInstance().cachedTermSets().values().value(0);
}

// A saved set of the given ratings: the first default set, or a new empty
// one for no ratings.
std::shared_ptr<QuizletTermSet> savedSetRated(const Ratings &ratings)
{
    if (ratings.isEmpty()) {
        // The empty set is built here and never handed to the data manager, and it gets a score
        // set of its own.
        auto header = std::make_shared<QuizletSetData>();
        header->setName(QStringLiteral("Nothing yet"));
        auto empty = std::make_shared<QuizletTermSet>(header);
        empty->setScores(std::make_shared<ScoreSet>());
        return empty;
    }
    // This is the saved set itself, not a copy: the ratings given here, and the ones changed later
    // on the screen, land in the same object.
    auto set = firstSavedSet();
    const auto entries = set->entries().values();
    // A list shorter than the set is filled up with its last rating: {3, 2, 0, 1} gives the first
    // four entries those ratings and the remaining ones 1. A longer list is cut off at the last
    // entry.
    for (int i = 0; i < entries.size(); ++i)
        entries[i]->setScore(ratings.value(i, ratings.last()));
    return set;
}

// A downloaded set of six terms, enough for a preview without a notice.
std::shared_ptr<QuizletTermSet> downloadedSet()
{
    auto header = std::make_shared<QuizletSetData>();
    header->setName(QStringLiteral("Found set"));
    auto set = std::make_shared<QuizletTermSet>(header);
    for (int i = 0; i < 6; ++i)
        set->addWord(QStringLiteral("term %1").arg(i), QStringLiteral("definition %1").arg(i));
    return set;
}

TermSetDetailsView *open(StartedApp &started, const QString &viewName, const std::shared_ptr<QuizletTermSet> &set)
{
    // The set travels inside the event as a QVariant, and the view name decides between the saved
    // and the preview state of the screen.
    started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, viewName, QVariant::fromValue(set)));
    // Showing polishes the screen, and the new fonts lay it out once more.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The cast gives null when some other view is active, which is what the QVERIFY(screen) checks
    // in the tests catch.
    return qobject_cast<TermSetDetailsView *>(started.nav().activeView());
}

// The four counts at the top, red to green.
Ratings shownCounts(const TermSetDetailsView &screen)
{
    const ScoreStarsGroup &stars = *screen.scoreStars();
    // The position in the list equals the rating, 0 for red up to 3 for green, so the result can
    // be compared directly with rowCounts. A label without a number would count as 0.
    Ratings counts;
    for (const QLabel *label : {stars.lblRedCount(), stars.lblOrangeCount(), stars.lblYellowCount(), stars.lblGreenCount()})
        counts << label->text().toInt();
    return counts;
}

// How many rows show each rating, red to green.
Ratings rowCounts(const TermSetDetailsView &screen)
{
    // The rating is used as an index, so the model must give 0 to 3 for each row. A row without a
    // score would be counted as red, since an invalid QVariant converts to 0.
    Ratings counts(4, 0);
    const QAbstractItemModel *rows = screen.lstWords()->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        ++counts[rows->index(row, 0).data(TermEntryListModel::ScoreRole).toInt()];
    return counts;
}

Ratings ratingsOf(const TermSet &set)
{
    // Read from the entries and not from the screen, so a display that failed to follow the data
    // would be noticed.
    Ratings ratings;
    for (const auto &entry : set.entries().values())
        ratings << entry->score();
    return ratings;
}

} // namespace

class TestDetailsScreen : public FreshProfileTest
{
    Q_OBJECT

private Q_SLOTS:
    // Each press gives every term one below the lowest rating, all green
    // after red, and the counts at the top follow the rows.
    void resetLowersEveryRating_data()
    {
        // One row holds the ratings at the start and then the single rating that all terms share
        // after each press, so the length of the second list is also the number of presses.
        QTest::addColumn<Ratings>("before");
        QTest::addColumn<Ratings>("afterEachPress");
        // The fourth press shows the wrap: 3 goes to 2, 1 and 0, and then back to 3.
        QTest::newRow("all green, four presses") << Ratings{3} << Ratings{2, 1, 0, 3};
        QTest::newRow("any red turns all green") << Ratings{3, 2, 0, 1} << Ratings{3};
        // The lowest rating decides for all: with 3, 1 and 2 it is 1, so even the green terms drop
        // to 0.
        QTest::newRow("lowest orange") << Ratings{3, 1, 2} << Ratings{0};
        QTest::newRow("lowest yellow") << Ratings{2, 3} << Ratings{1};
        // Here the two values only set the number of presses. With no terms, the check of the
        // ratings holds for any value and the expected counts are four zeros.
        QTest::newRow("empty set") << Ratings{} << Ratings{2, 2};
    }
    void resetLowersEveryRating()
    {
        QFETCH(Ratings, before);
        QFETCH(Ratings, afterEachPress);
        StartedApp started(true);
        // The ratings are set before the screen opens, so the first comparison below tests what
        // the screen shows on its own, before any press.
        const auto set = savedSetRated(before);
        TermSetDetailsView *screen = open(started, Constants::TermSetDetailsViewName, set);
        QVERIFY(screen);
        QCOMPARE(shownCounts(*screen), rowCounts(*screen));
        // The caption beside the button is part of it.
        QWidget *caption = screen->findChild<QLabel *>(QStringLiteral("resetCaption"));
        QVERIFY(caption);
        for (int press = 0; press < afterEachPress.size(); ++press) {
            const int rating = afterEachPress.at(press);
            // The presses alternate, the button first and then the caption, so a row with two or
            // more presses tries both.
            QTest::mouseClick(press % 2 ? caption : screen->btnReset(), Qt::LeftButton);
            const Ratings ratings = ratingsOf(*set);
            QVERIFY(std::all_of(ratings.begin(), ratings.end(), [rating](int r) { return r == rating; }));
            QCOMPARE(shownCounts(*screen), rowCounts(*screen));
            Ratings expected(4, 0);
            // All terms share one rating, so a single count holds the size of the set and the
            // other three are 0.
            expected[rating] = ratings.size();
            QCOMPARE(shownCounts(*screen), expected);
        }
    }

    void aStarTapRecountsTheTop()
    {
        StartedApp started(true);
        started.app->show();
        const auto set = savedSetRated({3});
        TermSetDetailsView *screen = open(started, Constants::TermSetDetailsViewName, set);
        TermEntryListView *rows = screen->lstWords();
        const QModelIndex second = rows->model()->index(1, 0);
        // The star is hit by position: the delegate works out its rectangle from that of the row,
        // and the click goes to the viewport, whose coordinates visualRect uses.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->rowDelegate()->starRect(rows->visualRect(second)).center());
        QCOMPARE(set->entries().values().at(1)->score(), TermEntryItem::nextScore(Scores::GREEN));
        QCOMPARE(shownCounts(*screen), rowCounts(*screen));
        // All entries started green and one was tapped, so the green count is one short of the
        // full set. A tap that also reached a neighbouring row would lower it further.
        QCOMPARE(shownCounts(*screen).at(Scores::GREEN), set->entries().length() - 1);
    }

    // The back key and the Back button both clink, return home and write
    // the ratings changed on the screen.
    void leavingClinksReturnsHomeAndSaves_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("back key") << true;
        QTest::newRow("Back button") << false;
    }
    void leavingClinksReturnsHomeAndSaves()
    {
        QFETCH(bool, backKey);
        StartedApp started(true);
        started.app->show();
        // Starting from orange, one press of Reset makes every term red, a result that is easy to
        // tell from what was stored before.
        const auto set = savedSetRated({Scores::ORANGE});
        // The log belongs to a shared instance and may hold events from earlier rows, so the
        // number is taken before opening and compared with one more afterwards.
        const qsizetype views = Analytics::instance().loggedEvents().count(Constants::ANALYTICS_LIST_PREVIEW_VIEW_EVENT);
        TermSetDetailsView *screen = open(started, Constants::TermSetDetailsViewName, set);
        QCOMPARE(screen->titleLabel()->text(), set->name());
        QCOMPARE(started.nav().activeView()->data().value(QStringLiteral("isFixed_list_version")), QVariant(false));
        QCOMPARE(Analytics::instance().loggedEvents().count(Constants::ANALYTICS_LIST_PREVIEW_VIEW_EVENT), views + 1);
        QVERIFY(Analytics::instance().isTimedEventRunning(Constants::ANALYTICS_LIST_PREVIEW_VIEW_OPENED_EVENT));
        QTest::mouseClick(screen->btnReset(), Qt::LeftButton);
        // A new manager loads the profile each time this is called, so it reports what has been
        // written and not what the running application holds in memory. It gives an empty list
        // when the profile has no scores for the set.
        const auto stored = [&] {
            ProfileDataManager reader;
            reader.load();
            const auto scores = reader.currentProfile().getScore(set->quizletID());
            return scores ? scores->entryScores() : QList<qint32>();
        };
        const QList<qint32> reset(set->entries().length(), Scores::RED);
        QCOMPARE(ratingsOf(*set), reset);
        // The press has changed the ratings in memory but not yet in storage. Without this check,
        // the last comparison could not show that leaving is what saves them.
        QVERIFY(stored() != reset);

        // The spy is made after the press of Reset, so a sound from that press cannot be counted
        // as the one for leaving.
        QSignalSpy sounds(&SoundManager::instance(), &SoundManager::soundPlayed);
        // The key goes to the application and not to the screen. For the button the press is
        // enough, without a release.
        if (backKey)
            QTest::keyClick(started.app.get(), Qt::Key_Back);
        else
            QTest::mousePress(screen->btnBack(), Qt::LeftButton);
        // The screen pointer is not used after this, because leaving may have deleted the screen.
        StartedApp::settle();
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.at(0).at(0).toString(), QStringLiteral("sounds/clink"));
        QCOMPARE(stored(), reset);
        QVERIFY(!Analytics::instance().isTimedEventRunning(Constants::ANALYTICS_LIST_PREVIEW_VIEW_OPENED_EVENT));
    }

    // A saved set shows Reset, the counts and starred rows under a header
    // 169 (authored) high; a preview shows none of them.
    void eachStateShowsItsHeader_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QSize>("size");
        // Three sizes in two states make six rows. The row name also becomes part of the picture's
        // file name, so no picture replaces another.
        for (const QSize size : {QSize(1280, 800), QSize(1024, 768), QSize(800, 500)}) {
            QTest::addRow("LocalDetail %dx%d", size.width(), size.height()) << true << size;
            QTest::addRow("RemoteDetail %dx%d", size.width(), size.height()) << false << size;
        }
    }
    void eachStateShowsItsHeader()
    {
        QFETCH(bool, saved);
        QFETCH(QSize, size);
        StartedApp started(true);
        started.app->show();
        started.app->resize(size);
        // The five ratings put all four colours in the rows, and entries after the fifth are
        // green.
        const auto set = saved ? savedSetRated({0, 1, 2, 3, 3}) : downloadedSet();
        TermSetDetailsView *screen =
            open(started, saved ? Constants::TermSetDetailsViewName : Constants::RemoteTermSetDetailsViewName, set);
        QVERIFY(screen);
        // Both view names lead to the same class, so the state is what tells a saved set from a
        // preview.
        QCOMPARE(screen->currentState(), saved ? TermSetDetailsView::LOCAL_DETAIL : TermSetDetailsView::REMOTE_DETAIL);
        QCOMPARE(screen->btnReset()->isVisible(), saved);
        QCOMPARE(screen->scoreStars()->isVisible(), saved);
        QCOMPARE(screen->lstWords()->rowDelegate()->hasStar(), saved);
        QVERIFY(!screen->termSetsDetailsErrorPopup());
        QCOMPARE(screen->titleLabel()->text(), set->name());
        QCOMPARE(screen->lstWords()->count(), set->entries().length());
        // The top of the list is given in authored units and must be scaled to pixels and rounded
        // before it is compared. From there the list fills the screen to its right and bottom
        // edges.
        const int top = qRound(UiScale::px(saved ? TermSetDetailsView::LOCAL_LIST_TOP : TermSetDetailsView::REMOTE_LIST_TOP));
        QCOMPARE(screen->lstWords()->geometry(), QRect(0, top, screen->width(), screen->height() - top));
        keepPicture(started.app->grab().toImage(), QStringLiteral("details-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));

        // A resize lays the list out again before anything reads it.
        const QSize smaller = size - QSize(100, 60);
        // The screen alone is resized and the window keeps its size, so the top worked out above
        // still holds. For 1280 x 800 the screen becomes 1180 x 740, and the list 1180 wide and
        // 740 - top high.
        screen->resize(smaller);
        QCOMPARE(screen->lstWords()->geometry().size(), QSize(smaller.width(), smaller.height() - top));
    }

    // The enlarged picture fades on the screen's effect, after which neither
    // it nor its backdrop shows or takes space.
    void theFadeOutTakesTheZoomAway()
    {
        StartedApp started(true);
        started.app->show();
        TermSetDetailsView *screen = open(started, Constants::TermSetDetailsViewName, savedSetRated({3}));
        QueuedImageCache *loader = TermEntryItem::imagePreloader();
        QVERIFY(loader);
        const QString picture = writeStoredPicture(QStringLiteral("zoomed.png"), {240, 160});
        loader->loadImage(picture);
        // Loading finishes later, and the picture must be in the cache before the zoom asks for
        // it.
        QTRY_VERIFY(!loader->getCacheEntry(picture).isNull());
        // The guarded pointer becomes null if the picture view is deleted, which is checked near
        // the end, after the screen has been left.
        QPointer<TermPictureView> copy = screen->termEntryImageZoommedUp();
        QWidget *backdrop = screen->termEntryImageBackground();
        // Sends the screen a request to enlarge directly, without a click on a row. The start
        // rectangle is given in global coordinates, so the local one is mapped first; its 120 x 80
        // has the same proportions as the 240 x 160 picture.
        const auto zoom = [&] {
            TermSetItemRendererEvent request(TermSetItemRendererEvent::EXPAND_QUIZLET_PICTURE, true);
            const QRect local(600, 400, 120, 80);
            request.pictureObject = TermEntryPicture{picture, QRect(screen->mapToGlobal(local.topLeft()), local.size())};
            screen->events().dispatchEvent(request);
        };

        zoom();
        QVERIFY(copy->isVisible() && backdrop->isVisible());
        // This duration is multiplied by 1000 for the clock, while the fade-out duration below is
        // passed as it stands: the two constants are kept in different units.
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_SCALE_UP_EFFECT_DURATION * 1000);
        keepPicture(started.app->grab().toImage(), QStringLiteral("details-zoomed.png"));
        // A press on the list while the picture is enlarged starts the fade.
        QTest::mousePress(screen->lstWords()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(screen->fadeOutEffect()->isPlaying());
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION);
        for (QWidget *control : {static_cast<QWidget *>(copy.data()), backdrop}) {
            QVERIFY(control->isHidden());
            QVERIFY(control->geometry().isEmpty());
        }

        // Leaving while the copy grows stops the growth: the screen may be
        // gone before it would end.
        zoom();
        Clock::ui().advance(100);
        QTest::keyClick(started.app.get(), Qt::Key_Back);
        // The geometry is taken after the back key and compared once the full growing time has
        // passed, so an effect still running would show as a changed rectangle.
        const QRect left = copy->geometry();
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_SCALE_UP_EFFECT_DURATION * 1000);
        QVERIFY(copy);
        QCOMPARE(copy->geometry(), left);
    }

    // A large picture is kept no larger than the enlarged copy shows it at
    // the window's size, and never smaller, so the copy stays sharp.
    void theEnlargedPictureIsDecodedAtTheSizeItShows_data() { addWindowSizeRows(); }
    void theEnlargedPictureIsDecodedAtTheSizeItShows()
    {
        QFETCH(QSize, size);
        StartedApp started(true);
        started.app->show();
        started.app->resize(size);
        const auto set = savedSetRated({3});
        // The stored picture is large so that it has to be reduced when decoded, and it is set
        // before the screen opens, so the rows have it from the start.
        set->entries().values().first()->setImage(writeStoredPicture(QStringLiteral("photo.png"), {1024, 768}));
        TermSetDetailsView *screen = open(started, Constants::TermSetDetailsViewName, set);
        TermEntryListView *list = screen->lstWords();
        const QModelIndex first = list->entries()->index(0);
        QTRY_VERIFY(!TermEntryItem::imagePreloader()->getCacheEntry(set->entries().values().first()->image()).isNull());
        const QRect row = list->visualRect(first);
        // This time the zoom comes from a real click on the row's picture, so the row supplies
        // both the picture and the place it grows from.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowDelegate()->pictureRect(row, first).center());
        TermPictureView *copy = screen->termEntryImageZoommedUp();
        QTRY_VERIFY(copy->isVisible());
        // The extra 50 take the clock past the end of the growth, so the size read next is the
        // final one.
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_SCALE_UP_EFFECT_DURATION * 1000 + 50);
        // The size at which the picture is drawn inside the copy, with its proportions kept. In a
        // copy of 700 x 480, a 4:3 picture is shown 640 x 480, so its decoded width must lie
        // between 640 and 644.
        const QSize shown = copy->image().size().scaled(copy->size(), Qt::KeepAspectRatio);
        // The rows round their picture box to whole pixels: a few pixels to spare.
        QVERIFY2(copy->image().width() >= shown.width() && copy->image().width() <= shown.width() + 4,
                 qPrintable(QStringLiteral("%1 pixels wide, shown at %2").arg(copy->image().width()).arg(shown.width())));
        keepPicture(started.app->grab().toImage(),
                    QStringLiteral("details-enlarged-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(TestDetailsScreen)
#include "tst_detailsscreen.moc"
