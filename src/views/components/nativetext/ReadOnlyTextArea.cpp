/*
 * Keeps the text in a QTextDocument that both measures and paints it. A change of text, font or
 * autoHeight invalidates the size, and measure() then stores the height that sizeHint() reports
 * once autoHeight is off. Measuring and painting share the document's text width, so each sets its
 * own before using the layout.
 */
#include "views/components/nativetext/ReadOnlyTextArea.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

ReadOnlyTextArea::ReadOnlyTextArea(QWidget *parent) : ValidatingWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The document's default margin would shift the text and add to the measured height.
    m_document.setDocumentMargin(0);
    m_document.setUndoRedoEnabled(false);
    QFont areaFont = font();
    areaFont.setPixelSize(DEFAULT_FONT_SIZE);
    setFont(areaFont);
    // The document starts with the area's font whether or not setFont() sent a change event.
    applyWidgetFont();
}

void ReadOnlyTextArea::setAutoHeight(bool on)
{
    if (on == m_autoHeight)
        return;
    m_autoHeight = on;
    invalidateSize();
    Q_EMIT autoHeightChanged(on);
}

void ReadOnlyTextArea::setText(const QString &text)
{
    m_document.setPlainText(text);
    contentChanged();
}

void ReadOnlyTextArea::contentChanged()
{
    invalidateSize();
    invalidateDisplayList();
}

int ReadOnlyTextArea::heightForWidth(int width) const
{
    m_document.setTextWidth(width);
    return qCeil(m_document.size().height());
}

QSize ReadOnlyTextArea::sizeHint() const
{
    // The area takes its parent's width: it asks for its content's unwrapped
    // width, no wider than the parent.
    int width = qCeil(m_document.idealWidth());
    // Content 900 wide in a parent 600 wide asks for 600; a parent still at width 0 sets no limit.
    if (parentWidget() && parentWidget()->width() > 0)
        width = std::min(width, parentWidget()->width());
    return QSize(width, m_autoHeight ? heightForWidth(width) : m_measuredHeight);
}

void ReadOnlyTextArea::measure()
{
    // Skipped while autoHeight is off, which is what freezes the last height.
    if (m_autoHeight)
        m_measuredHeight = sizeHint().height();
}

void ReadOnlyTextArea::changeEvent(QEvent *event)
{
    ValidatingWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyWidgetFont();
        contentChanged();
    }
}

void ReadOnlyTextArea::applyWidgetFont()
{
    m_document.setDefaultFont(font());
}

void ReadOnlyTextArea::paintEvent(QPaintEvent *)
{
    // A height query may have left the document wrapped at another width.
    m_document.setTextWidth(width());
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document layout draws uncoloured text in the Text role, while the area's colour is in
    // WindowText.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    m_document.documentLayout()->draw(&painter, context);
}
