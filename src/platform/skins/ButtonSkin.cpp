#include "platform/skins/ButtonSkin.h"

#include <QFontMetricsF>
#include <QPainter>

void ButtonSkin::setCurrentState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    commitState();
}

QPainterPath ButtonSkin::focusShape(QSizeF size) const
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2), 10, 10);
    return shape;
}

void ButtonSkin::drawLabel(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                           const QColor &color, bool wrap)
{
    if (text.isEmpty())
        return;
    painter.save();
    // The label stays opaque over faded art, so a disabled button still reads.
    painter.setOpacity(1);
    painter.setFont(font);
    painter.setPen(color);
    if (wrap) {
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    } else {
        painter.drawText(box, Qt::AlignCenter, oneLineLabel(text, font, box.width()));
    }
    painter.restore();
}

QString ButtonSkin::oneLineLabel(const QString &text, const QFont &font, qreal width)
{
    // Boxes are worked out from the label's own measure, so a label that
    // fits may miss its box by a hair of rounding.
    constexpr qreal ROUNDING = 0.01;
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= width + ROUNDING)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QSizeF ButtonSkin::labelSize(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return {};
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}
