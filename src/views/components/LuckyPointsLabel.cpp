/*
 * Paints a bonus number with a plus sign in front, centred in a widget that ignores the mouse and
 * starts hidden. The setters store a value and ask for a repaint, and paintEvent() builds the
 * picture from them.
 */
#include "views/components/LuckyPointsLabel.h"

#include <QPainter>
#include <QPainterPath>

LuckyPointsLabel::LuckyPointsLabel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void LuckyPointsLabel::setText(const QString &text)
{
    m_text = text;
    update();
}

void LuckyPointsLabel::setAlpha(qreal alpha)
{
    m_alpha = alpha;
    update();
}

void LuckyPointsLabel::setScale(qreal scale)
{
    m_scale = scale;
    update();
}

void LuckyPointsLabel::centreOn(QPointF point)
{
    move((point - QPointF(width() / 2.0, height() / 2.0)).toPoint());
}

void LuckyPointsLabel::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty() || m_alpha <= 0 || m_scale <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(std::min<qreal>(m_alpha, 1));
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(m_scale, m_scale);
    QFont big = font();
    big.setBold(true);
    big.setPixelSize(height() * 2 / 3);
    QPainterPath path;
    const QString shown = QStringLiteral("+") + m_text;
    const QFontMetricsF metrics(big);
    // The baseline lies half of ascent minus descent below the centre: ascent 40 and descent 10
    // give 15, so the text runs from 25 above to 25 below.
    path.addText(-metrics.horizontalAdvance(shown) / 2, metrics.ascent() / 2 - metrics.descent() / 2, big, shown);
    // Gold with a dark rim reads over any coin and background.
    painter.setPen(QPen(QColor(0x10, 0x20, 0x3f), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The rim is stroked first, so the fill then covers the pen's inner half and keeps the glyphs
    // their full weight.
    painter.drawPath(path);
    painter.fillPath(path, QColor(0xff, 0xd4, 0x5e));
}
