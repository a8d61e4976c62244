#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

// A plain text wrapped to a width, as a row draws it: its height, its drawing,
// and whether a point lies on its drawn lines (not merely in its box).
class RowText
{
public:
    RowText(const QString &text, const QFont &font, qreal width, int maxLines = 0);

    qreal height() const { return m_height; }
    void draw(QPainter &painter, const QPointF &topLeft) const;
    bool hits(const QPointF &point, const QPointF &topLeft) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_height = 0;
};
