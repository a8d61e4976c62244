/*
 * Turns colours into relative luminance and compares two of them as a ratio; a picture is first
 * reduced to a count of pixels per colour.
 */
#include "support/TextContrast.h"

#include <QHash>
#include <cmath>

namespace {
double relativeLuminance(const QColor &c)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it.
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter; white and black
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double textContrast(const QImage &picture)
{
    // Inside a control's frame, which is no background.
    constexpr int FRAME = 4;
    const QRect inside = picture.rect().adjusted(FRAME, FRAME, -FRAME, -FRAME);
    // A picture 8 pixels wide or high has nothing left inside the frame and is measured whole.
    const QImage rgb = picture.copy(inside.isValid() ? inside : picture.rect()).convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x]];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double farthest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        farthest = std::max(farthest, contrastRatio(QColor(background), QColor(it.key())));
    return farthest;
}
