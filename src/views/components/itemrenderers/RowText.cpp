/*
 * Wraps the text once, in the constructor, into lines that drawing and hit tests then share.
 */
#include "views/components/itemrenderers/RowText.h"

#include <QPainter>
#include <QTextOption>

RowText::RowText(const QString &text, const QFont &font, qreal width, int maxLines)
    : m_layout(std::make_unique<QTextLayout>(text, font))
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    // A limit of 0 means none; otherwise the text past the last allowed line is dropped.
    for (int n = 0; maxLines == 0 || n < maxLines; ++n) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // Each line starts where the one above ended, so the sum ends as the full height.
        line.setPosition({0, m_height});
        m_height += line.height();
    }
    m_layout->endLayout();
}

void RowText::draw(QPainter &painter, const QPointF &topLeft) const { m_layout->draw(&painter, topLeft); }

// Blank space to the right of a short line is no hit.
bool RowText::hits(const QPointF &point, const QPointF &topLeft) const
{
    const QPointF local = point - topLeft;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        if (m_layout->lineAt(i).naturalTextRect().contains(local))
            return true;
    }
    return false;
}
