#pragma once

#include "platform/skins/ButtonSkin.h"

#include <QColor>

// A button that is one picture, drawn over the whole skin. The pressed look,
// where a skin has one, shades the picture; disabled, the skin is drawn at
// half alpha.
class EmbeddedPictureSkin : public ButtonSkin
{
public:
    static inline const QColor PRESSED_SHADE{0, 0, 0, 0x5A};

    const QString &picture() const { return m_picture; }
    bool showsPressedLook() const { return m_pressedLook && SkinState::isDown(currentState()); }

    QSizeF measure(const SkinnedButton &host) const override;
    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;

protected:
    EmbeddedPictureSkin(const QString &picture, QSizeF size, bool pressedLook)
        : m_picture(picture), m_size(size), m_pressedLook(pressedLook)
    {
    }

private:
    QString m_picture;
    QSizeF m_size;
    bool m_pressedLook;
};
