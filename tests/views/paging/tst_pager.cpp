/*
 * Checks a pager of three pages that is turned by its dots, by swipes or from code, and compares
 * the page it shows with the pages it reports. Pager builds the container, listens for
 * POSITION_CHANGED and supplies the input. Presses on the dots and finished swipes are reported;
 * moving the scroll bar or calling scrollToPosition() only moves the content and the highlighted
 * dot. Swipes run on a QScroller in real time, so a test calls waitForRest() before it reads where
 * one ended.
 */
#include "support/TestSupport.h"
#include "views/paging/components/QuickstartContainer.h"
#include "views/paging/events/PagedGroupEvent.h"
#include "views/paging/skins/PageIndicator.h"
#include "views/paging/skins/PagedGroupSkin.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

// A pager of three plain pages, shown at a given size, that records the
// pages it reports.
struct Pager
{
    explicit Pager(QSize size = {1024, 768})
    {
        auto *tiles = new QHBoxLayout(container.contentGroup());
        // No margins and no spacing, so that page i starts at exactly i times the page width.
        tiles->setContentsMargins(0, 0, 0, 0);
        tiles->setSpacing(0);
        for (int i = 0; i < 3; ++i) {
            auto *page = new QWidget;
            // The pages are empty, so their size hints must not count; the layout alone gives them
            // their size.
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            tiles->addWidget(page);
        }
        container.resize(size);
        container.show();
        // Lets the pending layout run before a test reads any geometry.
        QCoreApplication::processEvents();
        // Attached last, so nothing sent while the pager is built gets recorded. The lambda holds
        // this, so a Pager must stay where it was made.
        listener = ScopedListener(container.events(), PagedGroupEvent::POSITION_CHANGED, [this](Event &e) {
            reported << static_cast<PagedGroupEvent &>(e).position;
        });
    }
    PagedGroupSkin &skin() const { return container.skin(); }
    int width() const { return skin().viewportWidth(); }
    // Goes past the skin straight to the scroll bar, as a move that no press or swipe has caused.
    void scrollTo(int x) const { skin().scrollArea()->horizontalScrollBar()->setValue(x); }
    void pressDots(int x) const
    {
        QTest::mousePress(skin().pageIndicator(), Qt::LeftButton, {}, QPoint(x, skin().indicatorSize() / 2));
    }
    // A slow drag by `dx` that stops before it lets go, so the pager settles
    // on the page nearest to where the drag ended.
    void swipe(int dx) const
    {
        QScroller *scroller = skin().scroller();
        const QPointF start(width() / 2.0, 300);
        QElapsedTimer clock;
        clock.start();
        const auto input = [&](QScroller::Input kind, qreal x) {
            // The scroller works out its speed from these times, so they come from a running
            // clock.
            scroller->handleInput(kind, start + QPointF(x, 0), clock.elapsed());
            QTest::qWait(30); // the scroller moves the content on its animation ticks
        };
        input(QScroller::InputPress, 0);
        // Ten equal moves: a dx of -620 goes 62 px at a time.
        for (int step = 1; step <= 10; ++step)
            input(QScroller::InputMove, dx * step / 10.0);
        // The pause and the repeated move at the same place bring the speed down, so the release
        // is no flick that could carry the content to a further page.
        QTest::qWait(300);
        input(QScroller::InputMove, dx);
        input(QScroller::InputRelease, dx);
    }
    void waitForRest() const { QTRY_COMPARE_WITH_TIMEOUT(skin().scroller()->state(), QScroller::Inactive, 5000); }

    QuickstartContainer container;
    // Declared after the container and so destroyed before it, while the sender it listens to
    // still exists.
    ScopedListener listener;
    QList<int> reported;
};

class TestPager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three pages of 1024 px stand side by side at x = 0, 1024 and 2048, each with the full height
    // of 768.
    void pagesAreOneViewportWideEach()
    {
        Pager pager;
        QCOMPARE(pager.container.pageCount(), 3);
        QCOMPARE(pager.width(), 1024);
        QCOMPARE(pager.container.contentGroup()->width(), 3 * 1024);
        const auto pages = pager.container.contentGroup()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i]->geometry(), QRect(i * 1024, 0, 1024, 768));
    }

    void dotsSitCentredNearTheBottom()
    {
        Pager pager;
        PageIndicator *dots = pager.skin().pageIndicator();
        // Three dots of 48 px make 144; (1024 - 144) / 2 = 440, and 768 - 48 - 710 leaves 10 px
        // below.
        QCOMPARE(dots->geometry(), QRect(440, 710, 144, 48));
        QImage drawn(dots->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        dots->render(&drawn, {}, {}, QWidget::DrawChildren);
        keepPicture(drawn, QStringLiteral("pager_dots.png"));
        QCOMPARE(drawn.pixelColor(24, 24), QColor::fromRgb(PageIndicator::SELECTION_COLOR));
        for (int centre : {72, 120}) {
            QCOMPARE(drawn.pixelColor(centre, 24).alpha(), 64);
            // rgb() carries an alpha byte on top, which the mask removes; the colour left must be
            // black.
            QCOMPARE(drawn.pixelColor(centre, 24).rgb() & 0xffffff, 0u);
        }
        // 13 px from its centre a dot has already ended.
        QCOMPARE(drawn.pixelColor(72 + 13, 24).alpha(), 0);
    }

    void highlightedDotFollowsTheNearestPage_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("page");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("just below half") << 511 << 0;
        // 512 / 1024 is exactly one half and rounds up, as does 1536 / 1024 = 1.5 to page 2.
        QTest::newRow("exactly half goes up") << 512 << 1;
        QTest::newRow("second") << 1024 << 1;
        QTest::newRow("one and a half") << 1536 << 2;
    }
    void highlightedDotFollowsTheNearestPage()
    {
        QFETCH(int, position);
        QFETCH(int, page);
        Pager pager;
        pager.scrollTo(position);
        QCOMPARE(pager.skin().currentPage(), page);
        QCOMPARE(pager.skin().pageIndicator()->currentPage(), page);
        QVERIFY(pager.reported.isEmpty());
    }

    void pressOnTheDotsTurnsToThePageUnderIt_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("page");
        QTest::newRow("first dot") << 24 << 0;
        QTest::newRow("left of the first dot") << 2 << 0;
        QTest::newRow("second dot") << 72 << 1;
        QTest::newRow("third dot") << 120 << 2;
        // The rows fit slots 48 px wide: 72 / 48 = 1.5 lies in slot 1, and 142 / 48 = 2.96 still
        // in slot 2.
        QTest::newRow("right of the third dot") << 142 << 2;
    }
    void pressOnTheDotsTurnsToThePageUnderIt()
    {
        QFETCH(int, x);
        QFETCH(int, page);
        Pager pager;
        pager.pressDots(x);
        // The press alone turns the page, with no release and no wait, and reports it once.
        QCOMPARE(pager.reported, QList<int>{page});
        // At rest on the whole page, never between two pages.
        QCOMPARE(pager.skin().scrollPosition(), page * pager.width());
        QCOMPARE(pager.skin().pageIndicator()->currentPage(), page);
    }

    void swipeSnapsToAWholePageAndReportsIt()
    {
        Pager pager;
        // 620 px is more than half of 1024, so page 1 is the nearest when the drag stops.
        pager.swipe(-620);
        // Right after the release the pager may still be sliding home or already be there; both
        // are fine.
        QVERIFY(pager.skin().isSwiping() || pager.skin().scroller()->state() == QScroller::Inactive);
        pager.waitForRest();
        QVERIFY(!pager.skin().isSwiping());
        QCOMPARE(pager.skin().scrollPosition(), pager.width());
        QCOMPARE(pager.reported, QList<int>{1});
        QCOMPARE(pager.skin().pageIndicator()->currentPage(), 1);
    }

    void shortSwipeComesBackAndStillReports()
    {
        Pager pager;
        pager.skin().scrollToPosition(1);
        // 1024 - 200 = 824 is still nearest to page 1. The swipe is reported although the page
        // stays the same.
        pager.swipe(200);
        pager.waitForRest();
        QCOMPARE(pager.skin().scrollPosition(), pager.width());
        QCOMPARE(pager.reported, QList<int>{1});
    }

    void pressOnTheDotsDuringASwipeIsIgnored()
    {
        Pager pager;
        QScroller *scroller = pager.skin().scroller();
        scroller->handleInput(QScroller::InputPress, QPointF(500, 300), 1000);
        // 200 px in 100 ms, by times given here, is enough to start a swipe.
        scroller->handleInput(QScroller::InputMove, QPointF(300, 300), 1100);
        QVERIFY(pager.skin().isSwiping());
        const int before = pager.skin().scrollPosition();
        pager.pressDots(120);
        QCOMPARE(pager.skin().scrollPosition(), before);
        QVERIFY(pager.reported.isEmpty());
        // Ends the swipe, so that the scroller comes to rest before the pager is destroyed.
        scroller->handleInput(QScroller::InputRelease, QPointF(300, 300), 1500);
        pager.waitForRest();
    }

    void scrollToPositionShowsThePageSilently()
    {
        Pager pager;
        pager.skin().scrollToPosition(1);
        QCOMPARE(pager.skin().scrollPosition(), pager.width());
        QCOMPARE(pager.skin().pageIndicator()->currentPage(), 1);
        QVERIFY(pager.reported.isEmpty());
    }

    void resizingKeepsTheShowingPage()
    {
        Pager pager;
        pager.skin().scrollToPosition(2);
        pager.container.resize(800, 500);
        QCoreApplication::processEvents();
        QCOMPARE(pager.width(), 800);
        // The page is kept and not the offset: 2 * 800 = 1600, where the old offset was 2048. The
        // dots keep their size and their 10 px from the bottom.
        QCOMPARE(pager.skin().scrollPosition(), 1600);
        QCOMPARE(pager.skin().pageIndicator()->geometry(), QRect(328, 442, 144, 48));
    }

    void lastMadeSkinIsTheCurrentInstance()
    {
        Pager first;
        QCOMPARE(PagedGroupSkin::currentInstance(), &first.skin());
        // The first pager is still alive here, so the newer skin takes over without the older one
        // being destroyed.
        Pager second;
        QCOMPARE(PagedGroupSkin::currentInstance(), &second.skin());
    }

    void eventCopyKeepsTypeAndPosition()
    {
        const PagedGroupEvent event(PagedGroupEvent::POSITION_CHANGED, 2);
        QVERIFY(!event.bubbles() && !event.cancelable());
        // clone() returns a pointer to the base type, so the cast is needed to reach the position.
        const auto copy = std::static_pointer_cast<PagedGroupEvent>(event.clone());
        QCOMPARE(copy->type(), QStringLiteral("POSITION_CHANGED"));
        QCOMPARE(copy->position, 2);
    }
};

QTEST_MAIN(TestPager)
#include "tst_pager.moc"
