/*
 * Keeps one plain text in a QTextDocument and answers all measuring, hit testing and drawing from
 * that document's layout. Font, alignment and wrapping are pushed into the document as they
 * change, and both setWordWrap and applyFormat end in applyOption, which lays the text out again.
 * The text colour stays outside the document and is handed over only when painting.
 */
#include "ui/TextField.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

QFont TextFormat::font() const
{
    QFont font(fontName);
    // The rounded product is the pixel size: 12 at scale 1.5 gives 18. The floor of 1 matters at
    // tiny scales, since QFont refuses a pixel size of 0 or less.
    font.setPixelSize(std::max(1, qRound(size * scale)));
    font.setBold(bold);
    return font;
}

Qt::Alignment TextFormat::alignmentFrom(const QString &name)
{
    if (name == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (name == QLatin1String("right"))
        return Qt::AlignRight;
    if (name == QLatin1String("justify"))
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

TextField::TextField()
{
    m_document.setDocumentMargin(0);
    m_document.setUndoRedoEnabled(false);
    applyFormat(m_format);
}

void TextField::setText(const QString &text)
{
    m_document.setPlainText(text);
}

void TextField::setWidth(qreal width)
{
    m_document.setTextWidth(width);
}

void TextField::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    applyOption();
}

void TextField::applyFormat(const TextFormat &format)
{
    m_format = format;
    m_document.setDefaultFont(format.font());
    applyOption();
}

void TextField::applyOption()
{
    // Built afresh from both stored settings, so that changing the wrapping keeps the alignment
    // and the other way round.
    QTextOption option(m_format.align);
    option.setWrapMode(m_wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    m_document.setDefaultTextOption(option);
    // Blocks keep the option they were made with: lay the text out again.
    m_document.setPlainText(m_document.toPlainText());
}

int TextField::lineCount() const
{
    // The size itself is not used: asking for it makes Qt finish the layout, without which blocks
    // could still report no lines.
    m_document.documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return std::max(1, lines);
}

qreal TextField::textWidth() const
{
    return m_document.idealWidth();
}

qreal TextField::textHeight() const
{
    return m_document.documentLayout()->documentSize().height();
}

int TextField::charIndexAt(QPointF point) const
{
    // A fuzzy hit takes the nearest character; hitTest's -1 for no hit becomes index 0.
    return std::max(0, m_document.documentLayout()->hitTest(point, Qt::FuzzyHit));
}

void TextField::paint(QPainter &painter, QPointF topLeft) const
{
    painter.save();
    painter.translate(topLeft);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_format.color);
    m_document.documentLayout()->draw(&painter, context);
    painter.restore();
}
