/*
 * Paints a circle per page from values handed in through setCell and showPages, and leaves it to
 * the signal's receiver to decide which page a press means.
 */
#include "views/paging/skins/PageIndicator.h"

#include <QMouseEvent>
#include <QPainter>

PageIndicator::PageIndicator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageIndicator"));
    setCursor(Qt::PointingHandCursor);
}

void PageIndicator::showPages(int count, int current)
{
    m_count = count;
    m_current = current;
    update();
}

void PageIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // With a cell of 48 the radius is 12, and the dot of page 2 is centred at x 120, y 24.
    const qreal radius = m_cell / 4.0;
    for (int i = 0; i < m_count; ++i) {
        painter.setBrush(i == m_current ? QColor::fromRgb(SELECTION_COLOR) : QColor(0, 0, 0, 64));
        painter.drawEllipse(QPointF(i * m_cell + m_cell / 2.0, m_cell / 2.0), radius, radius);
    }
}

void PageIndicator::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from going on to the parent widget.
    event->accept();
    Q_EMIT pressed(event->position().x());
}
