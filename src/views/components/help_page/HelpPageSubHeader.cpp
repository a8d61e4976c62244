/*
 * Builds a sub-header text field with a style name and fixed height.
 */
#include "views/components/help_page/HelpPageSubHeader.h"

HelpPageSubHeader::HelpPageSubHeader(const QString &text, QWidget *parent) : NativeTextField(text, parent)
{
    setProperty("styleName", STYLE_NAME);
    setFixedHeight(HEIGHT);
}
