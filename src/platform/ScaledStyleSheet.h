#pragma once

#include <QString>

// The style sheet at the window's scale. Plain widgets (labels, text fields,
// lists, push buttons) take their font size from the sheet as it is, so the
// sheet authors their sizes as "window-font-size: Npx", in authored pixels,
// and this turns each into a "font-size" at the given factor. Sizes that
// self-scaling controls (skins, scaled labels) multiply themselves stay
// plain "font-size" and are left alone.
class ScaledStyleSheet
{
public:
    static QString scaled(const QString &sheet, qreal factor);
};
