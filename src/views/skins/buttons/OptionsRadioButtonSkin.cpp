/*
 * Lays out and paints a radio button from the host's text, font and colours and the skin's own
 * state. Measuring and painting share ICON_SIZE and GAP, so a skin of its measured size gives the
 * label the width it asked for. The state is read anew at each paint, through iconArt and
 * symbolArt.
 */
#include "views/skins/buttons/OptionsRadioButtonSkin.h"

#include "platform/SvgArtCache.h"
#include "platform/skins/SkinnedButton.h"

#include <QPainter>
#include <algorithm>

QRectF OptionsRadioButtonSkin::labelRect(QSizeF size) const
{
    const qreal x = ICON_SIZE + GAP;
    // Clamped at 0, so a skin 74 wide or narrower has an empty label box and paint skips the text.
    return {x, 0, std::max<qreal>(0, size.width() - x), size.height()};
}

QString OptionsRadioButtonSkin::iconArt() const
{
    return SkinState::isDown(currentState()) ? QStringLiteral("radio_icon_down") : QStringLiteral("radio_icon_up");
}

QString OptionsRadioButtonSkin::symbolArt() const
{
    const bool down = SkinState::isDown(currentState());
    if (SkinState::isSelected(currentState()))
        return down ? QStringLiteral("Radio_downSymbolSelected") : QStringLiteral("Radio_upSymbolSelected");
    return down ? QStringLiteral("radio_symbol_down") : QStringLiteral("radio_symbol_up");
}

QSizeF OptionsRadioButtonSkin::measure(const SkinnedButton &host) const
{
    const QSizeF label = labelSize(host.text(), host.font());
    // The gap counts only with a label: one of 100 × 20 gives 64 + 10 + 100 = 174 by 64, none
    // gives 64 by 64.
    return QSizeF(ICON_SIZE + (label.isEmpty() ? 0 : GAP + label.width()), std::max(ICON_SIZE, label.height()))
        .expandedTo(minimumSize());
}

void OptionsRadioButtonSkin::paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    const QRectF icon = iconRect(size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(host.chromeColor());
    // Painted first, so that both art pieces lie over the disc.
    painter.drawEllipse(discRect(icon));
    SvgArtCache &art = SvgArtCache::instance();
    art.paint(painter, iconArt(), icon);
    art.paint(painter, symbolArt(), icon);
    const QRectF label = labelRect(size);
    if (!label.isEmpty()) {
        painter.save();
        painter.setFont(host.font());
        painter.setPen(host.textColor());
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, host.text());
        painter.restore();
    }
}

QPainterPath OptionsRadioButtonSkin::focusShape(QSizeF size) const
{
    QPainterPath shape;
    shape.addEllipse(iconRect(size).adjusted(-1, -1, 1, 1));
    return shape;
}
