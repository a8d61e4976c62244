#pragma once

#include <QImage>
#include <QString>

// The two shared images of the chrome button skin, drawn once from the
// embedded art and shared by every chrome button.
class ChromeButtonSkinEmbeds
{
public:
    inline static const QString upImgClass = QStringLiteral(":/assets/buttons/chrome_button_up.svg");
    inline static const QString downImgClass = QStringLiteral(":/assets/buttons/chrome_button_down.svg");

    static QImage upImg;
    static QImage downImg;

    // Draws both images again, replacing any earlier pair.
    static void initializeBitmapData();
};
