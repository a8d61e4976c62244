/*
 * Lays out and paints a button with an optional icon on the left and a label in the space that
 * remains. The same rectangle methods serve painting and subclasses, with all boxes derived from
 * the paddings and the given size. Painting goes from back to front: fill, border art, icon,
 * label. The border key is stored when a state is committed, whereas the fill reads the current
 * state each time it is painted.
 */
#include "ui/skins/buttons/SettingsButtonSkin.h"

#include "platform/SvgArtCache.h"
#include "platform/skins/SkinnedButton.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

// QMarginsF takes left, top, right, bottom, so only the top padding varies here.
SettingsButtonSkin::SettingsButtonSkin(qreal labelFactor, qreal topPadding)
    : m_paddings(20, topPadding, 20, 20), m_labelFactor(labelFactor)
{
}

QString SettingsButtonSkin::getBorderClassForCurrentState() const
{
    return SkinState::isDown(currentState()) ? DOWN_BORDER : UP_BORDER;
}

void SettingsButtonSkin::commitState()
{
    // The art kind changes only when the state enters or leaves "down".
    m_border = getBorderClassForCurrentState();
}

QRectF SettingsButtonSkin::fillRect(QSizeF size) const
{
    const qreal b = borderSize();
    return {b, b, size.width() - 2 * b, size.height() - 2 * b};
}

QRectF SettingsButtonSkin::iconRect(const SkinnedButton &host, QSizeF size) const
{
    // The null rectangle means "no icon" to labelRect and paint, which both test for it.
    if (host.icon().isNull())
        return {};
    const QSizeF icon = host.iconSize();
    return {m_paddings.left(), (size.height() - icon.height()) / 2, icon.width(), icon.height()};
}

QRectF SettingsButtonSkin::labelRect(const SkinnedButton &host, QSizeF size) const
{
    const QRectF icon = iconRect(host, size);
    const qreal x = icon.isNull() ? m_paddings.left() : icon.right() + gap();
    // With paddings of 20 and the factor 0.6 the label starts at 40 × 0.6 = 24; at 0.55 it starts
    // at 22. The factor moves the box without changing its height, which is 46 on a button 86
    // high.
    const qreal vertical = m_paddings.top() + m_paddings.bottom();
    return {x, vertical * m_labelFactor, size.width() - m_paddings.right() - x, size.height() - vertical};
}

QColor SettingsButtonSkin::bright(const QColor &c)
{
    // A channel of 100 becomes 208 and one of 0 becomes 178. The result is opaque, as the alpha of
    // the input is not carried over.
    const auto lift = [](int channel) { return std::min(255, int(channel + (255 - channel) * 0.7)); };
    return QColor(lift(c.red()), lift(c.green()), lift(c.blue()));
}

QSizeF SettingsButtonSkin::measure(const SkinnedButton &host) const
{
    QSizeF content = labelSize(host.text(), host.font());
    if (!host.icon().isNull()) {
        const QSizeF icon = host.iconSize();
        // The gap counts only when there is a label to separate from the icon.
        content = QSizeF(content.width() + icon.width() + (content.isEmpty() ? 0 : gap()),
                         std::max(content.height(), icon.height()));
    }
    // The default size acts as a minimum: short labels still get 64 × 86.
    return QSizeF(content.width() + m_paddings.left() + m_paddings.right(),
                  content.height() + m_paddings.top() + m_paddings.bottom())
        .expandedTo(defaultSize());
}

void SettingsButtonSkin::paintFill(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    QColor c = host.chromeColor();
    // The hue stays, while the saturation is set to 0.1 and the brightness falls by a fifth, so a
    // value of 0.5 becomes 0.4.
    if (SkinState::isDisabled(currentState()))
        c = QColor::fromHsvF(c.hsvHueF(), 0.1, std::min(1.0, c.valueF() * 0.8));
    QBrush fill(c);
    if (!SkinState::isDown(currentState())) {
        QLinearGradient gradient(0, 0, 0, size.height());
        // The ratios are on a scale of 255, so the stops lie at 0 and 0.5: the light fades out
        // over the upper half and the lower half is plain.
        gradient.setColorAt(CHROME_COLOR_RATIOS[0] / 255, bright(c));
        gradient.setColorAt(CHROME_COLOR_RATIOS[1] / 255, c);
        gradient.setColorAt(1, c);
        fill = QBrush(gradient);
    }
    const QSizeF corner = layoutCornerEllipseSize();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The corner size is the whole ellipse, but drawRoundedRect wants radii, hence 20 / 2 = 10.
    painter.drawRoundedRect(fillRect(size), corner.width() / 2, corner.height() / 2);
}

void SettingsButtonSkin::paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    paintFill(painter, host, size);
    // Until a state has been committed the stored key is empty, and the raised border stands in.
    SvgArtCache::instance().paintNineSlice(painter, m_border.isEmpty() ? UP_BORDER : m_border,
                                           QRectF(QPointF(0, 0), size), BORDER_SLICE);
    const QRectF icon = iconRect(host, size);
    if (!icon.isNull())
        host.icon().paint(&painter, icon.toRect());
    paintLabel(painter, host, labelRect(host, size));
}

void SettingsButtonSkin::paintLabel(QPainter &painter, const SkinnedButton &host, const QRectF &box) const
{
    drawLabel(painter, box, host.text(), host.font(), host.textColor(), true);
}
