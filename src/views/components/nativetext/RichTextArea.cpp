/*
 * Swaps in parsed HTML, then has the base measure and redraw.
 */
#include "views/components/nativetext/RichTextArea.h"

RichTextArea::RichTextArea(QWidget *parent) : ReadOnlyTextArea(parent) {}

void RichTextArea::setDescriptionTextFlow(const QString &markup)
{
    content().setHtml(markup);
    contentChanged();
}
