#pragma once

#include "platform/skins/SkinState.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class SkinnedButton;

// The view of one button: a small painter object that a SkinnedButton holds.
// It works in authored pixels (320 dpi): sizes it reports and the size it is
// painted at are authored, and the host scales the painter to the window.
// A skin reads its host's state, text and styles and draws; it raises no
// events and holds no application data.
class ButtonSkin
{
public:
    virtual ~ButtonSkin() = default;

    const QString &currentState() const { return m_state; }
    // Takes a new state from the host; commitState() runs when it changed.
    void setCurrentState(const QString &state);

    // The size the skin wants for its host (the measured default size).
    virtual QSizeF measure(const SkinnedButton &host) const = 0;
    virtual QSizeF minimumSize() const { return {16, 16}; }
    // Draws the whole skin at size, bottom to top.
    virtual void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const = 0;
    // The alpha the host paints the skin at: 0.5 while disabled.
    virtual qreal alpha() const { return SkinState::isDisabled(m_state) ? 0.5 : 1; }
    // Where keyboard focus is drawn around the skin.
    virtual QPainterPath focusShape(QSizeF size) const;
    // The host's "skinClass" property, for style sheet rules that apply to
    // every button of one look ([skinClass="back"]); empty for most skins.
    virtual QString styleClass() const { return {}; }
    // Runs when the skin is put on a host and whenever the scale changes, for
    // skins that give their host an effect of its own.
    virtual void attach(SkinnedButton &host) { Q_UNUSED(host); }

    // The label as one line of `width` shows it: whole when it fits, to
    // within the rounding of the box it was measured for, else cut short
    // with an ellipsis.
    static QString oneLineLabel(const QString &text, const QFont &font, qreal width);

protected:
    ButtonSkin() = default;
    virtual void commitState() {}

    // A label centred in box, wrapped onto several lines or cut short with
    // an ellipsis on one.
    static void drawLabel(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                          const QColor &color, bool wrap);
    // The label's one-line size.
    static QSizeF labelSize(const QString &text, const QFont &font);

private:
    QString m_state = SkinState::UP;
};
