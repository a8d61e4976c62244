#pragma once

#include "platform/skins/ButtonSkin.h"

#include <QMarginsF>

// The back button: a beveled shape pointing left, its fill art always tinted
// dark blue whatever the chromeColor, under the beveled border art, with the
// label inside the paddings. Disabled, the whole skin is drawn at half alpha.
class VekBackButtonSkin : public ButtonSkin
{
public:
    static inline const QColor FILL_TINT{0x11, 0x45, 0x82};
    static inline const QString FILL_ART = QStringLiteral("back_button_fill");
    static inline const QString UP_BORDER = QStringLiteral("back_button_border_up");
    static inline const QString DOWN_BORDER = QStringLiteral("back_button_border_down");
    // The point on the left and the rounded end on the right keep their size.
    static constexpr QMarginsF ART_SLICE{30, 14, 14, 14};

    QMarginsF paddings() const { return {32, 0, 20, 0}; }
    qreal borderSize() const { return 0; }
    QSizeF defaultSize() const { return {116, 54}; }

    QString borderArt() const { return SkinState::isDown(currentState()) ? DOWN_BORDER : UP_BORDER; }
    QRectF labelRect(QSizeF size) const { return QRectF(QPointF(0, 0), size).marginsRemoved(paddings()); }

    QSizeF measure(const SkinnedButton &host) const override;
    QSizeF minimumSize() const override { return {16, 54}; }
    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;
    QPainterPath focusShape(QSizeF size) const override;
};
