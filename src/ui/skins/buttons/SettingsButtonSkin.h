#pragma once

#include "platform/skins/ButtonSkin.h"

#include <QMarginsF>

// The chrome-gradient text button: a rounded fill in the host's chromeColor,
// lit from the top (plain while pressed), under the standard border art, with
// a centred label that wraps. Disabled, the fill turns grey and the whole
// skin is drawn at half alpha.
class SettingsButtonSkin : public ButtonSkin
{
public:
    static constexpr qreal CHROME_COLOR_RATIOS[2] = {0, 127.5};
    static constexpr qreal CHROME_COLOR_ALPHAS[2] = {1, 1};
    static inline const QString UP_BORDER = QStringLiteral("button_border_up");
    static inline const QString DOWN_BORDER = QStringLiteral("button_border_down");
    // The border art's corners, in its own units, that keep their size.
    static constexpr QMarginsF BORDER_SLICE{16, 16, 16, 16};

    SettingsButtonSkin() = default;

    QMarginsF paddings() const { return m_paddings; }
    qreal gap() const { return 10; }
    QSizeF layoutCornerEllipseSize() const { return {20, 20}; }
    qreal borderSize() const { return 2; }
    QSizeF defaultSize() const { return {64, 86}; }
    qreal labelPlacementFactor() const { return m_labelFactor; }

    // The border art now shown (its key), none before the first state commit.
    const QString &border() const { return m_border; }
    QString getBorderClassForCurrentState() const;

    // The fill: inset by the border size on every side.
    QRectF fillRect(QSizeF size) const;
    // The label box: the base's x and width inside the paddings (after an
    // icon), a height of h less the top and bottom paddings, placed at
    // (top + bottom padding) × the placement factor.
    QRectF labelRect(const SkinnedButton &host, QSizeF size) const;
    QRectF iconRect(const SkinnedButton &host, QSizeF size) const;

    // Each channel moved 70 % of the way to 255, cut to an integer.
    static QColor bright(const QColor &c);

    QSizeF measure(const SkinnedButton &host) const override;
    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;

protected:
    SettingsButtonSkin(qreal labelFactor, qreal topPadding);
    void commitState() override;
    virtual void paintLabel(QPainter &painter, const SkinnedButton &host, const QRectF &box) const;

private:
    void paintFill(QPainter &painter, const SkinnedButton &host, QSizeF size) const;

    QMarginsF m_paddings{20, 20, 20, 20};
    qreal m_labelFactor = 0.6;
    QString m_border;
};
