/*
 * Turns a ring of spokes by advancing a step counter on a repeating call that runs from the show
 * event to the hide event; painting derives each spoke's brightness from that counter.
 */
#include "platform/BusyIndicator.h"

#include <QPainter>
#include <QtMath>

BusyIndicator::BusyIndicator(QWidget *parent, Clock &clock) : QWidget(parent), m_calls(clock)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A second show event would otherwise add another repeating call and double the speed.
    m_calls.cancelAll();
    // Twelve steps of 80 ms make a turn of 960 ms.
    m_calls.repeat(80, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    m_calls.cancelAll();
    QWidget::hideEvent(event);
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    const qreal inner = side * 0.22, outer = side * 0.46;
    for (int i = 0; i < 12; ++i) {
        // The newest spoke is brightest; the others fade behind it.
        const int age = (m_step - i + 12) % 12;
        QColor c(235, 240, 250);
        // At step 2, spoke 2 has age 0 and is opaque, while spoke 3 has age 11 and alpha 2/13.
        c.setAlphaF(1.0 - age / 13.0);
        p.setPen(QPen(c, side * 0.08, Qt::SolidLine, Qt::RoundCap));
        const qreal a = qDegreesToRadians(i * 30.0 - 90.0);
        p.drawLine(QPointF(qCos(a) * inner, qSin(a) * inner), QPointF(qCos(a) * outer, qSin(a) * outer));
    }
}
