/*
 * Turns a text field into a link that underlines on hover and emits pressed() and clicked(). A
 * mouse click needs a left press and a release inside the item, with m_pressed carrying the state
 * between them.
 */
#include "views/components/help_page/HelpLinkItem.h"

#include <QKeyEvent>
#include <QMouseEvent>

HelpLinkItem::HelpLinkItem(const QString &text, QWidget *parent) : NativeTextField(text, parent)
{
    setProperty("styleName", STYLE_NAME);
    setFixedHeight(HEIGHT);
    setCursor(Qt::PointingHandCursor);
    // Tab can reach the link, but a mouse click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void HelpLinkItem::setUnderlined(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void HelpLinkItem::enterEvent(QEnterEvent *event)
{
    setUnderlined(true);
    NativeTextField::enterEvent(event);
}

void HelpLinkItem::leaveEvent(QEvent *event)
{
    setUnderlined(false);
    m_pressed = false;
    NativeTextField::leaveEvent(event);
}

void HelpLinkItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return NativeTextField::mousePressEvent(event);
    m_pressed = true;
    Q_EMIT pressed();
}

void HelpLinkItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return NativeTextField::mouseReleaseEvent(event);
    // Cleared before the position is checked, so a release outside ends the press without a click.
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void HelpLinkItem::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter && event->key() != Qt::Key_Space)
        return NativeTextField::keyPressEvent(event);
    // A key has no separate release step here, so both signals go out at once, in the mouse's
    // order.
    Q_EMIT pressed();
    Q_EMIT clicked();
}
