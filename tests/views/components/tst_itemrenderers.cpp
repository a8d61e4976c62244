/*
 * Checks the rows that show terms and term sets: the data their models give out, the events their
 * lists send and the pixels they draw. Most of the click tests build a set, put a list in a shown
 * Screen, fill the list's model, attach a Heard to the screen and then click at a point worked out
 * from a row's rectangle. A bubbling event therefore travels from the row to the screen, where
 * Heard records it. The picture loader and the stored picture made in initTestCase are shared by
 * the later tests. Zoom effects move only as the tests advance the UI clock, while picture loading
 * and row measuring need real turns of the event loop.
 */
#include "../HudTestHost.h"

#include "model/Constants.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "platform/Clock.h"
#include "platform/QueuedImageCache.h"
#include "platform/UiScale.h"
#include "platform/View.h"
#include "support/RowTaps.h"
#include "support/TestSupport.h"
#include "views/components/TermPictureView.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/components/itemrenderers/TermSetItem.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/events/TermSetItemRendererEvent.h"
#include "views/events/TermSetRowEvent.h"
#include "views_presenter/termset_details/TermEntryRowRequests.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A set spoken in two languages of its own.
class BilingualSet : public TermSet
{
public:
    // The two sides have different languages, so speech that took the language of the wrong side
    // would be noticed.
    QString lang_terms() const override { return QStringLiteral("de"); }
    QString lang_definitions() const override { return QStringLiteral("ja"); }
};

// Everything a screen of rows sends, by type.
struct Heard {
    // Holds the types in order of arrival from both groups of listeners, so comparing the whole
    // list also proves that no other listened-for event was sent.
    QStringList types;
    QList<std::shared_ptr<TermSetItemRendererEvent>> requests;
    // Filled only by events that are a TermSetRowEvent, so its indexes need not match those of
    // types.
    QList<std::shared_ptr<QuizletTermSet>> sets;
    ListenerGroup listeners;

    // The callbacks capture this object's address, so it must not be moved or copied while they
    // can run. Attach it after the list is filled, so that only what the clicks cause is recorded.
    explicit Heard(View &screen)
    {
        for (const QString &type : {TermEntryItem::SCORE_CHANGED, TermSetItem::LIST_SELECTED, TermSetItem::LIST_VIEW_CLICK})
            listeners.listen(screen.events(), type, [this](Event &e) {
                // A failing QVERIFY returns from this callback alone: the test is marked as failed
                // and the event is missing from types, but the dispatch goes on.
                QVERIFY(e.bubbles());
                types << e.type();
                if (auto *row = dynamic_cast<TermSetRowEvent *>(&e))
                    sets << row->list;
            });
        for (const QString &type :
             {TermSetItemRendererEvent::PLAY_TTS_FOR_TERM_ENTRY, TermSetItemRendererEvent::EXPAND_QUIZLET_PICTURE})
            listeners.listen<TermSetItemRendererEvent>(screen.events(), type, [this](TermSetItemRendererEvent &e) {
                QVERIFY(e.bubbles());
                types << e.type();
                // The event belongs to its sender and may be gone once dispatch ends, so a clone
                // is kept for the test to read later.
                requests << std::static_pointer_cast<TermSetItemRendererEvent>(e.clone());
            });
    }
};

// The reported count goes into the header only and no words are added, which is how a test gets a
// set that claims 40 terms and holds none.
std::shared_ptr<QuizletTermSet> namedSet(const QString &name, qint32 reportedTerms = 0)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setName(name);
    header->setTerm_count(reportedTerms);
    return std::make_shared<QuizletTermSet>(header);
}
} // namespace

class TestItemRenderers : public QObject
{
    Q_OBJECT

    std::unique_ptr<QueuedImageCache> m_loader;
    // Address of the stored 240 by 160 picture, whose ratio of 1.5 matches the 120 by 80
    // rectangles used in the zoom test.
    QString m_picture;

    // The three words differ in their picture: the first has the given address, the second the
    // NO_IMAGE marker, the third nothing at all. Ratings belong to the words by position, so {0,
    // 3, 1} gives "give up" a 3. The models take a raw pointer to the set, so the caller has to
    // keep it alive while they use it.
    std::unique_ptr<BilingualSet> makeSet(const QList<qint32> &ratings, const QString &image = QString())
    {
        auto set = std::make_unique<BilingualSet>();
        set->addWord(QStringLiteral("look after"), QStringLiteral("to take care of someone or something"), image);
        set->addWord(QStringLiteral("give up"), QStringLiteral("to stop trying"), TermEntry::NO_IMAGE);
        set->addWord(QStringLiteral("run into"), QStringLiteral("to meet by chance"));
        set->setScores(std::make_shared<ScoreSet>(ratings));
        return set;
    }

    // A screen holding one list of rows, shown at the reference window size.
    struct Screen {
        View view;
        // The list becomes a child of the view and is deleted with it, which is why the tests
        // create lists with a plain new and never delete them.
        explicit Screen(QWidget *list)
        {
            auto *layout = new QVBoxLayout(&view);
            layout->addWidget(list);
            list->setParent(&view);
            view.resize(UiScale::REFERENCE_WINDOW);
            // Showing the view lets the layout give the list its real size; the click points are
            // derived from row rectangles that depend on it.
            view.show();
        }
    };

    // At scale 1 the point lies 88 + 4 = 92 pixels from the row's left edge and 14 above its
    // middle, in the upper part of the row where the term stands.
    static QPoint termPoint(TermEntryListView *list, int row)
    {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        const int x = r.left() + int(UiScale::px(16 + 56 + 16)) + 4;
        return {x, r.top() + r.height() / 2 - int(UiScale::px(14))};
    }

    // A point on the definition's drawn line: just below the term's line.
    static QPoint definitionPoint(TermEntryListView *list, int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        const QRect r = list->visualRect(index);
        // Asks the delegate itself, pixel by pixel from the top, and takes the first height it
        // counts as the definition. The click test thus keeps working when fonts or wrapping move
        // the line.
        for (int y = r.top(); y < r.bottom(); ++y) {
            const QPoint p(r.left() + int(UiScale::px(16 + 56 + 16)) + 6, y);
            if (list->rowDelegate()->partAt(r, index, p) == TermEntryItem::Part::Definition)
                return p;
        }
        // A null point means that no height matched. A hit cannot be mistaken for it, because in a
        // row starting at 0 its x is 94.
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before anything asks for a storage path, so that standard locations point to Qt's
        // test directories and not to the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The pixel positions written out in the tests hold at factor 1; a test that changes the
        // factor has to put it back.
        UiScale::instance().setFactor(1);
        m_loader = std::make_unique<QueuedImageCache>(true, true, 4, 50);
        // A class-wide setting, so lists made later draw pictures without being given a loader
        // each.
        TermEntryItem::setImagePreloader(m_loader.get());
        m_picture = writeStoredPicture(QStringLiteral("row-picture.png"), {240, 160});
        m_loader->loadImage(m_picture);
        // Waits until the picture is in the cache, because later tests expect it at once: the zoom
        // test checks that its copy is visible straight after asking.
        QTRY_VERIFY(!m_loader->getCacheEntry(m_picture).isNull());
    }

    // A picture view told its address before it has a loader shows the
    // picture once the loader comes.
    void aPictureAskedForBeforeItsLoaderShowsWhenTheLoaderComes()
    {
        TermPictureView view;
        view.setSource(m_picture);
        QVERIFY(view.image().isNull());
        view.setLoader(m_loader.get());
        QTRY_VERIFY(!view.image().isNull());
        QCOMPARE(view.image(), m_loader->getCacheEntry(m_picture));
    }

    // Both ways of having no picture, the marker and a missing address, must read as an empty
    // string from the model, so that a row never takes the marker for an address.
    void entryRowsShowTheSetsTermsPicturesAndRatings()
    {
        auto set = makeSet({0, 3, 1}, m_picture);
        TermEntryListModel model;
        model.setTermSet(set.get());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(0).data(TermEntryListModel::TermRole).toString(), QStringLiteral("look after"));
        QCOMPARE(model.index(2).data(TermEntryListModel::DefinitionRole).toString(), QStringLiteral("to meet by chance"));
        QCOMPARE(model.index(0).data(TermEntryListModel::ImageRole).toString(), m_picture);
        QVERIFY(model.index(1).data(TermEntryListModel::ImageRole).toString().isEmpty()); // "NA"
        QVERIFY(model.index(2).data(TermEntryListModel::ImageRole).toString().isEmpty()); // none
        QCOMPARE(model.index(0).data(TermEntryListModel::ScoreRole).toInt(), 0);
        QCOMPARE(model.index(1).data(TermEntryListModel::ScoreRole).toInt(), 3);

        // A rating changed elsewhere (the details screen's reset) reaches the row.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The rating is set on the entry and not through the model, so the row can only learn of
        // it by listening.
        set->entries().values().at(2)->setScore(2);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(model.index(2).data(TermEntryListModel::ScoreRole).toInt(), 2);

        // A new word refills the rows.
        set->addWord(QStringLiteral("put off"), QStringLiteral("to delay"));
        QCOMPARE(model.rowCount(), 4);
    }

    // The rows are picked from two sets, as in a mixed list. Row 1 must show 3 from the second
    // set, where the first set has 0, and a change there must be reported once and for row 1
    // alone.
    void entryRowsFollowEachEntrysOwnSet()
    {
        auto first = makeSet({0, 0, 0});
        auto second = makeSet({3, 3, 3});
        TermEntryListModel model;
        model.setEntries({first->entries().values().at(0), second->entries().values().at(1)});
        QCOMPARE(model.index(1).data(TermEntryListModel::ScoreRole).toInt(), 3);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        second->entries().values().at(1)->setScore(1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(model.index(1).data(TermEntryListModel::ScoreRole).toInt(), 1);
    }

    // The rows are the four steps of a closed cycle, in which the next rating is (rating + 3) % 4:
    // 0 gives 3, 3 gives 2, 2 gives 1 and 1 gives 0 again.
    void aStarTapCyclesTheRatingAndSendsScoreChanged_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("red to green") << 0 << 3;
        QTest::newRow("green to yellow") << 3 << 2;
        QTest::newRow("yellow to orange") << 2 << 1;
        QTest::newRow("orange to red") << 1 << 0;
    }
    void aStarTapCyclesTheRatingAndSendsScoreChanged()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        auto set = makeSet({before, 0, 0});
        auto *list = new TermEntryListView(TermEntryListView::Rows::Saved);
        Screen screen(list);
        list->entries()->setTermSet(set.get());
        Heard heard(screen.view);
        const QModelIndex row = list->model()->index(0, 0);
        // The delegate is asked for the star's place, so the click follows the drawing if the
        // row's layout changes.
        const QPoint star = list->rowDelegate()->starRect(list->visualRect(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, star);
        QCOMPARE(set->entries().values().at(0)->score(), after);
        // The new rating has to reach the set's score list as well as the entry, or the two would
        // disagree.
        QCOMPARE(set->scores()->entryScores().at(0), after);
        // Exactly one event: a tap on the star must not also ask for speech, as a tap elsewhere on
        // the row does.
        QCOMPARE(heard.types, QStringList{TermEntryItem::SCORE_CHANGED});
    }

    // A set of thousands of terms shows its first rows at once; the rows below
    // are measured on the next turns of the event loop, and the list is then
    // laid out as if every row had been measured before the first paint.
    void aLongSetShowsBeforeEveryRowIsMeasured()
    {
        auto set = std::make_unique<BilingualSet>();
        QList<qint32> ratings;
        // The definitions run from 1 to 40 repeats and then start over, so row heights can differ
        // and a layout left on guessed heights would show up in the comparison below.
        for (int i = 0; i < 2000; ++i) {
            set->addWord(QStringLiteral("term %1").arg(i), QStringLiteral("meaning ").repeated(1 + i % 40) + QString::number(i));
            ratings << i % 4;
        }
        set->setScores(std::make_shared<ScoreSet>(ratings));
        auto *list = new TermEntryListView(TermEntryListView::Rows::Saved);
        Screen screen(list);
        // The spy is in place before the model is filled, so no signal can slip by unseen.
        QSignalSpy measured(list->rowDelegate(), &TermEntryItem::rowsMeasured);
        list->entries()->setTermSet(set.get());
        const QRect top = list->visualRect(list->model()->index(0, 0));
        QVERIFY(top.isValid());
        // The star and the start of the texts; the right end follows the scroll bar.
        const QRect start(top.topLeft(), QSize(top.width() / 2, top.height()));
        // Taken before control returns to the event loop, so it shows what the list can draw
        // without the later measuring.
        const QImage first = list->viewport()->grab(start).toImage();
        // The wait needs a signal that arrives while it runs, so it would fail if the measuring
        // had already ended before the first picture was taken.
        QVERIFY(measured.wait());
        QCOMPARE(list->viewport()->grab(start).toImage(), first);

        // The last rows, as a list of those rows alone measures them.
        constexpr int TAIL = 30;
        auto *tail = new TermEntryListView(TermEntryListView::Rows::Saved);
        Screen tailScreen(tail);
        tail->entries()->setEntries(set->entries().values().mid(2000 - TAIL));
        // Where each row starts below the one before, as laid out.
        const auto stepsOf = [](TermEntryListView *view, int from) {
            // Differences between neighbouring tops do not depend on scrolling or on the rows
            // above. Starting from 1970 in the long list and from 0 in the short one, both calls
            // give 29 steps for the same 30 entries.
            QList<int> steps;
            for (int row = from + 1; row < view->count(); ++row)
                steps << view->visualRect(view->model()->index(row, 0)).top() -
                             view->visualRect(view->model()->index(row - 1, 0)).top();
            return steps;
        };
        // Tried repeatedly, since one signal is not taken as proof that the very last rows have
        // been measured too.
        QTRY_COMPARE(stepsOf(list, 2000 - TAIL), stepsOf(tail, 0));
        // Both lists are scrolled to the end because a grab of the viewport shows only the rows
        // now in view; entry 1999 is the last row of each.
        list->scrollToBottom();
        tail->scrollToBottom();
        const QRect last = list->visualRect(list->model()->index(1999, 0));
        QCOMPARE(list->viewport()->grab(last).toImage(),
                 tail->viewport()->grab(tail->visualRect(tail->model()->index(TAIL - 1, 0))).toImage());
    }

    // The definition is tapped before the term on the same row, so the second request also shows
    // that the definition flag does not carry over from the first.
    void aRowTapAsksForSpeechOfTheTermOrItsDefinition()
    {
        auto set = makeSet({0, 0, 0});
        auto *list = new TermEntryListView(TermEntryListView::Rows::Saved);
        Screen screen(list);
        list->entries()->setTermSet(set.get());
        Heard heard(screen.view);
        const QPoint onDefinition = definitionPoint(list, 1);
        QVERIFY(!onDefinition.isNull());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onDefinition);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, termPoint(list, 1));
        const QRect row2 = list->visualRect(list->model()->index(2, 0));
        // A point near the bottom right corner, away from these short texts. Such a tap still asks
        // for speech, and for the term rather than the definition.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row2.right() - 30, row2.bottom() - 14));
        QCOMPARE(heard.types, QStringList(3, TermSetItemRendererEvent::PLAY_TTS_FOR_TERM_ENTRY));
        QCOMPARE(heard.requests.at(0)->termEntry, set->entries().values().at(1));
        QVERIFY(heard.requests.at(0)->descriptionTapped);
        QVERIFY(!heard.requests.at(1)->descriptionTapped);
        QVERIFY(!heard.requests.at(2)->descriptionTapped);
        QCOMPARE(heard.requests.at(2)->termEntry, set->entries().values().at(2));
    }

    // The single expected event proves that a tap on the picture is not also taken as a tap on the
    // row, which would speak the term.
    void aPictureTapAsksOnlyForTheZoom()
    {
        auto set = makeSet({0, 0, 0}, m_picture);
        auto *list = new TermEntryListView(TermEntryListView::Rows::Saved);
        Screen screen(list);
        list->entries()->setTermSet(set.get());
        Heard heard(screen.view);
        const QModelIndex row = list->model()->index(0, 0);
        const QRect drawn = list->rowDelegate()->pictureRect(list->visualRect(row), row);
        QVERIFY(!drawn.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, drawn.center());
        QCOMPARE(heard.types, QStringList{TermSetItemRendererEvent::EXPAND_QUIZLET_PICTURE});
        const auto &picture = heard.requests.first()->pictureObject;
        QVERIFY(picture);
        QCOMPARE(picture->source, m_picture);
        // The request carries screen coordinates, since whoever shows the zoom does not know the
        // list's own; only the corner is mapped and the size stays as drawn.
        QCOMPARE(picture->globalRect, QRect(list->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
    }

    // The click goes where a saved row would have its star. In a downloaded set that place is
    // ordinary row: it asks for speech and leaves the rating at 0.
    void aDownloadedSetsRowsHaveNoStar()
    {
        auto set = makeSet({0, 0, 0});
        auto *list = new TermEntryListView(TermEntryListView::Rows::Remote);
        Screen screen(list);
        list->entries()->setTermSet(set.get());
        Heard heard(screen.view);
        const QModelIndex row = list->model()->index(0, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->rowDelegate()->starRect(list->visualRect(row)).center());
        QCOMPARE(heard.types, QStringList{TermSetItemRendererEvent::PLAY_TTS_FOR_TERM_ENTRY});
        QCOMPARE(set->entries().values().at(0)->score(), 0);
    }

    void speechUsesTheLanguagesOfTheSet()
    {
        auto set = makeSet({0, 0, 0});
        QList<QStringList> spoken;
        bool flag = false;
        TermEntryRowRequests requests([&](const QString &t, const QString &l) { spoken << QStringList{t, l}; },
                                      nullptr, flag);
        TermSetItemRendererEvent tap(TermSetItemRendererEvent::PLAY_TTS_FOR_TERM_ENTRY, true);
        // The same event is sent twice with only the flag changed in between, so the differences
        // in text and language come from that flag: "give up" in "de", then "to stop trying" in
        // "ja".
        tap.termEntry = set->entries().values().at(1);
        requests.onPlayTTSForTermEntryRequested(tap);
        tap.descriptionTapped = true;
        requests.onPlayTTSForTermEntryRequested(tap);
        QCOMPARE(spoken, (QList<QStringList>{{QStringLiteral("give up"), QStringLiteral("de")},
                                             {QStringLiteral("to stop trying"), QStringLiteral("ja")}}));
    }

    // The zoom grows a loaded picture to twice its size about its centre,
    // waits for one still loading, and shows nothing for one that failed.
    void theZoomGrowsLoadedPicturesOnly()
    {
        View screen;
        screen.resize(1280, 800);
        auto *list = new TermEntryListView(TermEntryListView::Rows::Saved, &screen);
        // The list covers y from 100 to 800 of the screen, which gives the zoom a top limit
        // different from the screen's own edge.
        list->setGeometry(0, 100, 1280, 700);
        auto *copy = TermPictureView::makeZoomedCopy(&screen);
        QWidget *backdrop = TermPictureView::makeBackdrop(&screen);
        screen.show();
        // The requests object keeps hold of this variable. It starts as true, so the later check
        // for false passes only if that object has written to it.
        bool flag = true;
        TermEntryRowRequests requests(nullptr, nullptr, flag);
        requests.setupEventBindings({&screen, list, copy, backdrop, nullptr});
        // Sends what a tapped row would send, but straight to the screen, so any source and
        // rectangle can be tried without a matching row. Rectangles are given in screen-widget
        // coordinates and mapped to global ones here.
        const auto ask = [&](const QString &source, QRect local) {
            TermSetItemRendererEvent request(TermSetItemRendererEvent::EXPAND_QUIZLET_PICTURE, true);
            request.pictureObject = TermEntryPicture{source, QRect(screen.mapToGlobal(local.topLeft()), local.size())};
            screen.events().dispatchEvent(request);
        };

        // Writes a real file and then alters the name in its address, which gives an address of
        // the right form for a picture that does not exist.
        ask(writeStoredPicture(QStringLiteral("missing-later.png"), {10, 10}).replace(QLatin1String("missing-later"),
                                                                                 QLatin1String("never-written")),
            QRect(400, 300, 120, 80));
        // Leaves the load time to fail, so that the checks below do not pass merely because it is
        // still under way.
        QTest::qWait(50);
        QVERIFY(!copy->isVisible());
        QVERIFY(!requests.expandedImageDisplayed());

        ask(m_picture, QRect(400, 300, 120, 80));
        QVERIFY(copy->isVisible() && backdrop->isVisible());
        // The clock has not moved yet, so the copy still lies exactly over the small picture; 120
        // / 80 gives the ratio of 1.5.
        QCOMPARE(copy->geometry(), QRect(400, 300, 120, 80));
        QCOMPARE(requests.imageOriginalAspectRatio(), 1.5);
        // The clock is advanced in milliseconds. This duration has to be multiplied by 1000 for
        // that, while the fade-out duration further down is passed as it is.
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_SCALE_UP_EFFECT_DURATION * 1000);
        // The centre stays at (460, 340): twice the size is 240 by 160, so the corner is 460 - 120
        // = 340 and 340 - 80 = 260.
        QCOMPARE(copy->geometry(), QRect(340, 260, 240, 160));
        keepPicture(screen.grab().toImage(), QStringLiteral("term-picture-zoomed.png"));
        QCOMPARE(requests.initialImagePosition(), QPoint(400, 300));

        // The press ends the expanded state at once, but the copy and the backdrop are hidden only
        // when the fade-out has run. Code asking whether a picture is expanded must not go by
        // their visibility.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!requests.expandedImageDisplayed());
        QVERIFY(!flag);
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION);
        QVERIFY(!copy->isVisible() && !backdrop->isVisible());

        // Near the top of the list the copy is held at the list's top edge,
        // and then the bottom edge is not tested.
        ask(m_picture, QRect(400, 110, 120, 80));
        Clock::ui().advance(300);
        // Centred on y = 150 the copy would start at 70, above the list, so it is moved down to
        // 100.
        QCOMPARE(copy->geometry(), QRect(340, 100, 240, 160));
        ask(m_picture, QRect(400, 110, 120, 400));
        Clock::ui().advance(300);
        // Centred on y = 310 the 800 pixels of height would start at -90, so the top is held at
        // 100 and the copy runs down to 900, past the screen's 800.
        QCOMPARE(copy->geometry(), QRect(340, 100, 240, 800));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        Clock::ui().advance(Constants::QUIZLET_EXPANDED_IMAGES_FADE_OUT_EFFECT_DURATION);

        const QString later = writeStoredPicture(QStringLiteral("arrives-later.png"), {100, 100});
        ask(later, QRect(1200, 740, 60, 60));
        QVERIFY(!copy->isVisible());
        QTRY_VERIFY(copy->isVisible());
        // The centre is (1230, 770), so a copy of 120 by 120 would reach 1290 and 830. On a screen
        // of 1280 by 800 it is moved back to start at (1160, 680).
        Clock::ui().advance(300);
        // Held at the right edge by its estimated width, and at the screen's bottom.
        QCOMPARE(copy->geometry(), QRect(screen.width() - 120, screen.height() - 120, 120, 120));
    }

    void setRowsShowNameTickAndGreenCount()
    {
        auto set = namedSet(QStringLiteral("Phrasal verbs"));
        // All 25 ratings start at 0 and the first 12 become 3, which is the rating counted as
        // green, so the row has to report 12 of 25.
        QList<qint32> ratings(25, 0);
        for (int i = 0; i < 12; ++i)
            ratings[i] = 3;
        for (int i = 0; i < 25; ++i)
            set->addWord(QStringLiteral("term %1").arg(i), QStringLiteral("definition"));
        set->setScores(std::make_shared<ScoreSet>(ratings));
        set->setChecked(true);
        TermSetListModel model;
        model.setSets({set});
        QCOMPARE(model.index(0).data(TermSetListModel::NameRole).toString(), QStringLiteral("Phrasal verbs"));
        QCOMPARE(model.index(0).data(TermSetListModel::GreenRole).toInt(), 12);
        QCOMPARE(model.index(0).data(TermSetListModel::TermCountRole).toInt(), 25);
        QVERIFY(model.index(0).data(TermSetListModel::CheckedRole).toBool());

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Word 20 lies beyond the first 12 and was still at 0, so the green count goes from 12 to
        // 13. The set's total is counted again before the row is checked.
        set->entries().values().at(20)->setScore(3);
        set->totalWordScores();
        QVERIFY(!changed.isEmpty());
        QCOMPARE(model.index(0).data(TermSetListModel::GreenRole).toInt(), 13);

        // A list given other sets no longer follows the first.
        model.setSets({std::make_shared<QuizletTermSet>()});
        // Signals caused by the change of sets are dropped here, so the empty spy at the end
        // speaks only for the two changes made to the old set.
        changed.clear();
        set->totalWordScores();
        set->setChecked(false);
        QVERIFY(changed.isEmpty());
    }

    void ticksAndTheViewButtonSendTheirEvents()
    {
        auto first = namedSet(QStringLiteral("First"));
        auto second = namedSet(QStringLiteral("Second"));
        auto *list = new TermSetListView(TermSetListView::Rows::Saved);
        Screen screen(list);
        list->sets()->setSets({first, second});
        Heard heard(screen.view);

        // Two clicks on one box tick the set and clear it again, and both must send the event with
        // the second set, not the first.
        clickTermSetTick(list, 1);
        QVERIFY(second->checked());
        clickTermSetTick(list, 1);
        QVERIFY(!second->checked());
        QCOMPARE(heard.types, QStringList(2, TermSetItem::LIST_SELECTED));
        QCOMPARE(heard.sets, (QList<std::shared_ptr<QuizletTermSet>>{second, second}));

        // The view button acts on the press; a release elsewhere changes nothing.
        heard.types.clear();
        heard.sets.clear();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->viewButtonRect(0).center());
        QCOMPARE(heard.types, QStringList{TermSetItem::LIST_VIEW_CLICK});
        QCOMPARE(heard.sets.first(), first);
        // The release falls on the other row's tick box. With no press there it must not tick that
        // set, nor may it send a second view event.
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->checkBoxRect(1).center());
        QCOMPARE(heard.types.size(), 1);
        QVERIFY(!second->checked());
    }

    // A row's tool tip tells the set's whole name, which the row may cut short.
    void rowsTellTheSetsNameInAToolTip_data()
    {
        QTest::addColumn<TermSetListView::Rows>("rows");
        QTest::newRow("saved set") << TermSetListView::Rows::Saved;
        QTest::newRow("search result") << TermSetListView::Rows::Remote;
    }
    void rowsTellTheSetsNameInAToolTip()
    {
        QFETCH(TermSetListView::Rows, rows);
        const QString name = QStringLiteral("Irregular verbs of everyday English, with their past participles");
        auto *list = new TermSetListView(rows);
        Screen screen(list);
        list->sets()->setSets({namedSet(name, 20)});
        const QPoint onRow = list->visualRect(list->model()->index(0, 0)).center();
        // A tool tip request carries the point twice, in the viewport's coordinates to find the
        // row and in global ones to place the tip.
        QHelpEvent hover(QEvent::ToolTip, onRow, list->viewport()->mapToGlobal(onRow));
        QCoreApplication::sendEvent(list->viewport(), &hover);
        QTRY_COMPARE(QToolTip::text(), name);
        // Both data rows expect the same text, so a tip still showing from the first could answer
        // for the second.
        QToolTip::hideText();
    }

    // With no words in the set the row falls back on the count from the header; the saved set
    // above had 25 words and a header count of 0, and showed 25.
    void aSearchResultShowsTheReportedTermCount()
    {
        TermSetListModel model;
        model.setSets({namedSet(QStringLiteral("Found"), 40)});
        QCOMPARE(model.index(0).data(TermSetListModel::TermCountRole).toInt(), 40);
    }

    void rowsAsAPlayerSeesThem_data() { addWindowSizeRows(); }
    void rowsAsAPlayerSeesThem()
    {
        QFETCH(QSize, size);
        // Has to come before the host is built, because its constructor scales the style sheet by
        // the factor in force at that moment.
        UiScale::instance().setWindowSize(size);
        // A failing check returns from the test early, so the factor is restored by a guard and
        // not by a last line that might be skipped.
        const auto resetScale = qScopeGuard([] { UiScale::instance().setFactor(1); });
        HudTestHost host(size);
        auto *screen = host.fill(new View);
        auto *layout = new QHBoxLayout(screen);
        auto *sets = new TermSetListView(TermSetListView::Rows::Saved, screen);
        auto *terms = new TermEntryListView(TermEntryListView::Rows::Saved, screen);
        layout->addWidget(sets, 1);
        layout->addWidget(terms, 1);
        QList<std::shared_ptr<QuizletTermSet>> saved;
        for (const char *name : {"Phrasal verbs", "Kitchen words", "Irregular verbs of everyday English"}) {
            saved << namedSet(QString::fromLatin1(name));
            for (int i = 0; i < 20; ++i)
                saved.last()->addWord(QStringLiteral("t"), QStringLiteral("d"));
            saved.last()->setScores(std::make_shared<ScoreSet>(QList<qint32>{3, 3, 3, 1, 2}));
        }
        saved.at(1)->setChecked(true);
        sets->sets()->setSets(saved);
        auto set = makeSet({0, 2, 3}, m_picture);
        set->addWord(QStringLiteral("get along with"),
                     QStringLiteral("to have a friendly relationship with someone; to manage to live or work together"));
        // The ratings were attached when the set had three words, so the fourth word gets its own:
        // index 3 with rating 1, the orange star tested last.
        set->scores()->setScore(3, 1);
        terms->entries()->setTermSet(set.get());
        // Gives the layouts and the pictures a few turns of the event loop before the window is
        // grabbed.
        QTest::qWait(20);
        const QImage picture = host.window.grab().toImage();
        keepPicture(picture, QStringLiteral("item-renderers-%1x%2.png").arg(size.width()).arg(size.height()));

        // Row rectangles are in the coordinates of a list's viewport, while the grabbed picture is
        // in those of the window; every sample below has to pass through this mapping.
        const auto onWindow = [&](const QAbstractItemView *list, const QRect &r) {
            return QRect(list->viewport()->mapTo(&host.window, r.topLeft()), r.size());
        };
        // Only the ticked set's box holds a tick: light strokes on its dark ground.
        for (int row = 0; row < saved.size(); ++row) {
            const QRect box = onWindow(sets, sets->checkBoxRect(row));
            // A quarter is cut off each side, so the box's own frame cannot be taken for the light
            // strokes of a tick.
            const QRect inside = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
            bool light = false;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    light = light || picture.pixelColor(x, y).lightness() > 150;
            QCOMPARE(light, row == 1);
        }
        // Each term's star takes its rating's colour: red, yellow, green and
        // orange here (hues in degrees, red about 0).
        const QList<std::pair<int, int>> hues{{-12, 12}, {40, 60}, {80, 150}, {20, 38}};
        for (int row = 0; row < hues.size(); ++row) {
            const QRect star = terms->rowDelegate()->starRect(terms->visualRect(terms->model()->index(row, 0)));
            const int hue = picture.pixelColor(onWindow(terms, star).center()).hsvHue();
            // Red lies on both sides of hue 0. Hues above 180 are made negative, so 350 becomes
            // -10 and one range from -12 to 12 covers both sides.
            const int signedHue = hue > 180 ? hue - 360 : hue;
            QVERIFY2(signedHue >= hues.at(row).first && signedHue <= hues.at(row).second, qPrintable(QString::number(hue)));
        }
        // The first term's picture is drawn the right way up: its gold quarter at the top left.
        const QModelIndex first = terms->model()->index(0, 0);
        const QRect shown = onWindow(terms, terms->rowDelegate()->pictureRect(terms->visualRect(first), first));
        // A quarter of the size in from a corner is the middle of that corner's quadrant, clear of
        // the borders between colours. Gold and blue would change places if the picture were drawn
        // turned by half a turn.
        const QSize quarter = shown.size() / 4;
        QVERIFY(showsColour(picture, QRect(shown.topLeft() + QPoint(quarter.width(), quarter.height()), QSize(1, 1)),
                            STORED_PICTURE_GOLD, 8));
        QVERIFY(showsColour(picture, QRect(shown.bottomRight() - QPoint(quarter.width(), quarter.height()), QSize(1, 1)),
                            STORED_PICTURE_BLUE, 8));
    }
};

// Supplies the main function, with the application object that widgets need. The moc file is
// included below it because a class with Q_OBJECT that is defined in a .cpp file needs its
// generated code in the same file.
QTEST_MAIN(TestItemRenderers)
#include "tst_itemrenderers.moc"
