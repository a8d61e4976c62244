/*
 * Builds a text field with a style name and a fixed height.
 */
#include "views/components/help_page/HelpHeader.h"

HelpHeader::HelpHeader(const QString &text, QWidget *parent) : NativeTextField(text, parent)
{
    setProperty("styleName", STYLE_NAME);
    setFixedHeight(HEIGHT);
    setContentsMargins(2, 0, 0, 0);
}
