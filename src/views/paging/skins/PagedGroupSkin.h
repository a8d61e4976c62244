#pragma once

#include <QPointer>
#include <QScroller>
#include <QWidget>

class PageIndicator;
class QScrollArea;

// The look and the touch of a QuickstartContainer: a horizontal scroller over
// the content group that comes to rest on whole pages, and the row of page
// dots above it, centred near the bottom edge. At the end of every swipe and
// after every press on the dots it tells its container which page shows.
class PagedGroupSkin : public QWidget
{
    Q_OBJECT
public:
    // The top of the dot row, in dot cells above the bottom edge.
    static constexpr qreal INDICATOR_PADDING_BOTTOM_RATE = 1.2;
    // The dot cell in authored pixels (320 dpi).
    static constexpr int INDICATOR_SIZE = 48;
    // The skin made last, for code outside the pager that turns its pages.
    static PagedGroupSkin *currentInstance();

    explicit PagedGroupSkin(QWidget *host);

    void setContentGroup(QWidget *contentGroup);
    // The dot cell at the window's scale.
    int indicatorSize() const { return m_indicatorSize; }

    // Shows page `index` at once, without sending anything.
    void scrollToPosition(qint32 index);
    // The page whose left edge is nearest the scroll position (a half goes up).
    int currentPage() const;
    int scrollPosition() const;
    int viewportWidth() const;
    bool isSwiping() const { return m_suspendPageIndicatorShortcut; }

    QScroller *scroller() const;
    PageIndicator *pageIndicator() const { return m_pageIndicator; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pageCount() const;
    void applyScale();
    void updateDisplayList();
    void drawDots();
    void setScrollPosition(int x);
    void scrollerStateChanged(QScroller::State state);
    void touchInteractionStart();
    void touchInteractionEnd();
    void pageIndicatorPressed(qreal x);
    void reportPage();

    QScrollArea *m_scrollArea;
    PageIndicator *m_pageIndicator;
    int m_indicatorSize = INDICATOR_SIZE;
    bool m_suspendPageIndicatorShortcut = false;
    bool m_inLayout = false;
    QScroller::State m_scrollerState = QScroller::Inactive;
};
