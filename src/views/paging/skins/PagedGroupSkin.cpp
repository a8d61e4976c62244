/*
 * Shows a content group through a horizontal scroller and works out the current page from the
 * scroll position instead of storing it. Scroll bar changes redraw the dots, and the end of a
 * touch or a press on the dots reports the page to the container, which is looked up as the parent
 * widget. Changes of size, style, scale or content run updateDisplayList, which notes the page
 * before it alters the geometry and restores the position afterwards. Presses on the dots are
 * ignored while the scroller is busy.
 */
#include "views/paging/skins/PagedGroupSkin.h"

#include "platform/UiScale.h"
#include "views/paging/components/QuickstartContainer.h"
#include "views/paging/skins/PageIndicator.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScrollerProperties>
#include <cmath>

namespace {
// The pointer clears itself when the skin is destroyed, so callers of currentInstance must expect
// null.
QPointer<PagedGroupSkin> s_currentInstance;

// Rounds to the nearest page, a half going up: in a viewport 800 wide, position 1199 is page 1 and
// 1200 is page 2. A viewport of width zero gives no finite quotient and counts as page 0.
int pageAt(qreal position, qreal viewportWidth)
{
    const qreal quotient = position / viewportWidth;
    return std::isfinite(quotient) ? int(std::floor(quotient + 0.5)) : 0;
}
} // namespace

PagedGroupSkin *PagedGroupSkin::currentInstance() { return s_currentInstance; }

PagedGroupSkin::PagedGroupSkin(QWidget *host)
    : QWidget(host), m_scrollArea(new QScrollArea(this)), m_pageIndicator(new PageIndicator(this))
{
    s_currentInstance = this;
    m_scrollArea->setObjectName(QStringLiteral("pagerScroller"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->viewport()->installEventFilter(this);
    m_scrollArea->viewport()->setAutoFillBackground(false);

    QScroller::grabGesture(m_scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScrollerProperties properties = scroller()->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::SnapTime, 0.3);
    scroller()->setScrollerProperties(properties);
    connect(scroller(), &QScroller::stateChanged, this, &PagedGroupSkin::scrollerStateChanged);
    // Follows the bar rather than the scroller's state, so the dots change in the middle of a
    // swipe too.
    connect(m_scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, &PagedGroupSkin::drawDots);

    m_pageIndicator->raise();
    applyScale();
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &PagedGroupSkin::applyScale);
    connect(m_pageIndicator, &PageIndicator::pressed, this, &PagedGroupSkin::pageIndicatorPressed);
}

void PagedGroupSkin::setContentGroup(QWidget *contentGroup)
{
    // The scroll area takes ownership of the group and turns on its background filling, so the
    // filling can only be switched off after this call.
    m_scrollArea->setWidget(contentGroup);
    // The screen behind shows between and around the pages.
    contentGroup->setAutoFillBackground(false);
    contentGroup->installEventFilter(this);
    updateDisplayList();
}

QScroller *PagedGroupSkin::scroller() const { return QScroller::scroller(m_scrollArea->viewport()); }

// Without a QuickstartContainer as parent there are no pages, hence no dots.
int PagedGroupSkin::pageCount() const
{
    auto *container = qobject_cast<QuickstartContainer *>(parentWidget());
    return container ? container->pageCount() : 0;
}

void PagedGroupSkin::applyScale()
{
    m_indicatorSize = qRound(UiScale::px(INDICATOR_SIZE));
    m_pageIndicator->setCell(m_indicatorSize);
    updateDisplayList();
}

int PagedGroupSkin::scrollPosition() const { return m_scrollArea->horizontalScrollBar()->value(); }

int PagedGroupSkin::viewportWidth() const { return m_scrollArea->viewport()->width(); }

int PagedGroupSkin::currentPage() const { return pageAt(scrollPosition(), viewportWidth()); }

void PagedGroupSkin::setScrollPosition(int x) { m_scrollArea->horizontalScrollBar()->setValue(x); }

void PagedGroupSkin::scrollToPosition(qint32 index)
{
    setScrollPosition(index * viewportWidth());
    // An unchanged scroll value sends no signal, so the dots are redrawn here in any case.
    drawDots();
}

void PagedGroupSkin::resizeEvent(QResizeEvent *) { updateDisplayList(); }

void PagedGroupSkin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        updateDisplayList();
    QWidget::changeEvent(event);
}

// Pages coming or going in the content group, and the viewport's own resize
// (which a hidden pager gets only when it shows), lay the pager out again.
bool PagedGroupSkin::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_scrollArea->widget() && event->type() == QEvent::LayoutRequest)
        || (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize))
        updateDisplayList();
    return QWidget::eventFilter(watched, event);
}

// Lays the pages out one viewport wide each, keeps the page that showed, and
// places the dots.
void PagedGroupSkin::updateDisplayList()
{
    // Setting the scroll area's geometry can resize the viewport, whose event comes back here
    // through eventFilter. The flag stops that inner run, and the outer one finishes the work.
    if (m_inLayout)
        return;
    m_inLayout = true;
    // Must be read before the geometry changes, as it depends on the viewport's width. Page 2 at
    // width 800 is position 1600; read at a new width of 500, that would be page 3.
    const int page = currentPage();
    m_scrollArea->setGeometry(rect());
    const int n = pageCount();
    const QSize viewport = m_scrollArea->viewport()->size();
    // The content gets its full width before the position is restored, because the scroll bar
    // limits a value to its range.
    if (QWidget *content = m_scrollArea->widget())
        content->resize(std::max(1, n) * viewport.width(), viewport.height());
    scroller()->setSnapPositionsX(0, std::max(1, viewport.width()));
    // A swipe under way is left to the scroller, which comes to rest on the new snap positions.
    if (scroller()->state() == QScroller::Inactive)
        setScrollPosition(page * viewport.width());
    const int cell = m_indicatorSize;
    // With 3 pages and a cell of 48 in an area of 1280 × 800, the row starts at (1280 − 144) / 2 =
    // 568, and its top is 800 − 57.6, floored to 742.
    m_pageIndicator->setGeometry(int(std::floor((width() - n * cell) / 2.0)),
                                 int(std::floor(height() - cell * INDICATOR_PADDING_BOTTOM_RATE)), n * cell, cell);
    drawDots();
    m_inLayout = false;
}

void PagedGroupSkin::drawDots() { m_pageIndicator->showPages(pageCount(), currentPage()); }

void PagedGroupSkin::scrollerStateChanged(QScroller::State state)
{
    // Only leaving and reaching Inactive count, so pressing, dragging and coasting make up one
    // interaction. A plain tap also ends in a report.
    const QScroller::State previous = std::exchange(m_scrollerState, state);
    if (previous == QScroller::Inactive && state != QScroller::Inactive)
        touchInteractionStart();
    else if (previous != QScroller::Inactive && state == QScroller::Inactive)
        touchInteractionEnd();
}

void PagedGroupSkin::touchInteractionStart() { m_suspendPageIndicatorShortcut = true; }

void PagedGroupSkin::touchInteractionEnd()
{
    m_suspendPageIndicatorShortcut = false;
    reportPage();
}

void PagedGroupSkin::reportPage()
{
    if (auto *container = qobject_cast<QuickstartContainer *>(parentWidget()))
        container->activeItemChanged(currentPage());
}

// A press across the dot row turns to the page under it.
void PagedGroupSkin::pageIndicatorPressed(qreal x)
{
    // The scroller is still moving the content, and a jump now would compete with it.
    if (m_suspendPageIndicatorShortcut)
        return;
    const int n = pageCount();
    const qreal cell = m_indicatorSize;
    const qreal drawnWidth = n * cell - cell / 2;
    // Maps the row, measured from the first dot's centre, onto the content's width. With 3 pages,
    // a cell of 48 and a viewport of 800, the drawn width is 120: a press at 72 gives 48 / 120 ×
    // 2400 = 960, which is page 1. A press at 0 gives −480, which rounds to page −1 and is clamped
    // to 0.
    const qreal position = (std::clamp(x, 0.0, drawnWidth) - cell / 2) / drawnWidth * (n * viewportWidth());
    // The pager rests on whole pages only: the page under the press, not the
    // point between pages that the press maps to.
    setScrollPosition(std::clamp(pageAt(position, viewportWidth()), 0, std::max(0, n - 1)) * viewportWidth());
    // The jump goes straight to the scroll bar and leaves the scroller's state alone, so
    // touchInteractionEnd will not report it.
    reportPage();
    drawDots();
}
