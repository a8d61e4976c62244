#pragma once

#include "platform/skins/ButtonSkin.h"

#include <QMarginsF>

// A button whose picture lies under its label or content group: the pressed
// picture while "down", the normal one otherwise; the whole skin at half
// alpha while disabled. Pictures stretch with fixed corners.
class PictureButtonSkin : public ButtonSkin
{
public:
    static constexpr QMarginsF PICTURE_SLICE{14, 14, 14, 14};
    static constexpr qreal CONTENT_PADDING = 16;

    QSizeF minimumSize() const override { return {21, 21}; }
    QSizeF measure(const SkinnedButton &host) const override;
    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;

    bool showsPressedPicture() const { return SkinState::isDown(currentState()); }

protected:
    PictureButtonSkin() = default;
    // The picture's own size, in authored pixels.
    virtual QSizeF pictureSize() const = 0;
    virtual void paintPicture(QPainter &painter, const QRectF &target) const = 0;
    // The content above the picture: a label by default.
    virtual QSizeF contentSize(const SkinnedButton &host) const;
    virtual void paintContent(QPainter &painter, const SkinnedButton &host, const QRectF &box) const;
    virtual bool wrapsLabel() const { return false; }
};
