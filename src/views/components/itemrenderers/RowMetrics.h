#pragma once

#include "platform/UiScale.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <algorithm>

// The rows' authored (320-dpi) sizes in window pixels.
namespace RowMetrics {
inline int px(qreal authored) { return qRound(UiScale::px(authored)); }

inline QFont font(int authoredPx, bool bold)
{
    QFont font;
    font.setPixelSize(std::max(1, px(authoredPx)));
    font.setBold(bold);
    return font;
}
inline qreal cornerRadius() { return UiScale::px(14); }

// A row's panel: filled with the list's alternate background, framed in its selection colour.
inline void paintPanel(QPainter &painter, const QRect &panel, const QPalette &palette)
{
    painter.setPen(QPen(palette.highlight().color(), std::max(1.0, UiScale::px(2))));
    painter.setBrush(palette.alternateBase());
    painter.drawRoundedRect(QRectF(panel).adjusted(1, 1, -1, -1), cornerRadius(), cornerRadius());
}
} // namespace RowMetrics
