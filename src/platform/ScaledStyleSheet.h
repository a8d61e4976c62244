#pragma once

#include <QString>

// The style sheet at the window's scale. Plain widgets (labels, text fields,
// lists, push buttons) take their font and box sizes from the sheet as it is,
// so the sheet authors them with a "window-" prefix ("window-font-size: Npx",
// "window-padding: 6px 12px", "window-min-height", "window-spacing"...), in
// authored pixels, and this turns each into the plain property with every
// pixel size at the given factor. Sizes that self-scaling controls (skins,
// scaled labels) multiply themselves stay unprefixed and are left alone.
class ScaledStyleSheet
{
public:
    static QString scaled(const QString &sheet, qreal factor);
};
