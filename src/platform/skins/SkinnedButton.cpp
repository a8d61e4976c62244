/*
 * Turns Qt button events into skin states and draws the skin at the window's scale. The event
 * handlers let QAbstractButton act first and then call refreshState, which passes a changed state
 * to the skin, repolishes the style and emits stateChanged. The current state is kept in the skin
 * and not in the button, so replacing the skin means handing the state over again.
 */
#include "platform/skins/SkinnedButton.h"

#include "platform/UiScale.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

SkinnedButton::SkinnedButton(std::unique_ptr<ButtonSkin> skin, QWidget *parent)
    : SkinnedButton(std::move(skin), QString(), parent)
{
}

SkinnedButton::SkinnedButton(std::unique_ptr<ButtonSkin> skin, const QString &text, QWidget *parent)
    : QAbstractButton(parent), m_skin(std::move(skin))
{
    setText(text);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::toggled, this, &SkinnedButton::refreshState);
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &SkinnedButton::scaleChanged);
    // attach comes before the first refreshState, so the skin knows its button before it is given
    // a state.
    m_skin->attach(*this);
    refreshState();
}

SkinnedButton::~SkinnedButton() = default;

// The old skin is destroyed here, so references taken from skin() end with this call. The new one
// gets the state directly, without stateChanged, because only the skin was replaced.
void SkinnedButton::setSkin(std::unique_ptr<ButtonSkin> skin)
{
    m_skin = std::move(skin);
    m_skin->attach(*this);
    m_skin->setCurrentState(workOutState());
    updateGeometry();
    update();
}

void SkinnedButton::setChromeColor(const QColor &color)
{
    m_chromeColor = color;
    update();
}

void SkinnedButton::setTextShadowColor(const QColor &color)
{
    m_textShadowColor = color;
    update();
}

void SkinnedButton::setTextShadowAlpha(qreal alpha)
{
    m_textShadowAlpha = alpha;
    update();
}

QColor SkinnedButton::textColor() const { return palette().color(QPalette::ButtonText); }

QSize SkinnedButton::sizeHint() const { return UiScale::size(m_skin->measure(*this)); }

QSize SkinnedButton::minimumSizeHint() const { return UiScale::size(m_skin->minimumSize()); }

// Disabled wins over down, and down over hover. A checked button that is disabled under the
// pointer gives "disabledAndSelected".
QString SkinnedButton::workOutState() const
{
    QString base = SkinState::UP;
    if (!isEnabled())
        base = SkinState::DISABLED;
    else if (isDown())
        base = SkinState::DOWN;
    else if (m_hovered)
        base = SkinState::OVER;
    return SkinState::compose(base, isCheckable() && isChecked());
}

void SkinnedButton::refreshState()
{
    const QString state = workOutState();
    if (state == m_skin->currentState())
        return;
    // The state property reads from the skin, so this must precede the repolish or the style rules
    // would match the old state.
    m_skin->setCurrentState(state);
    // Rules keyed by [state="…"] apply again.
    style()->unpolish(this);
    style()->polish(this);
    update();
    Q_EMIT stateChanged(state);
}

void SkinnedButton::scaleChanged()
{
    m_skin->attach(*this);
    updateGeometry();
    update();
}

void SkinnedButton::paintEvent(QPaintEvent *)
{
    const qreal f = UiScale::instance().factor();
    // At factor 0.5 a widget of 100 by 40 pixels is painted as 200 by 80 authored ones, and the
    // painter's scale brings it back.
    const QSizeF authored(width() / f, height() / f);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(f, f);
    painter.setOpacity(m_skin->alpha());
    m_skin->paint(painter, *this, authored);
    if (hasFocus()) {
        // Undoes the skin's alpha, so the focus ring stays opaque on a faded skin.
        painter.setOpacity(1);
        painter.setBrush(Qt::NoBrush);
        // The dark line is 5 wide and the gold one over it 3, which leaves a dark edge of 1 on
        // either side.
        painter.setPen(QPen(QColor(0x0B, 0x17, 0x30), 5));
        painter.drawPath(m_skin->focusShape(authored));
        painter.setPen(QPen(FOCUS_COLOR, 3));
        painter.drawPath(m_skin->focusShape(authored));
    }
}

void SkinnedButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    QAbstractButton::enterEvent(event);
    refreshState();
}

void SkinnedButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    QAbstractButton::leaveEvent(event);
    refreshState();
}

void SkinnedButton::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    refreshState();
}

void SkinnedButton::mouseReleaseEvent(QMouseEvent *event)
{
    QAbstractButton::mouseReleaseEvent(event);
    refreshState();
}

void SkinnedButton::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging off a held button changes isDown without a release, so moves need a refresh too.
    QAbstractButton::mouseMoveEvent(event);
    refreshState();
}

void SkinnedButton::keyPressEvent(QKeyEvent *event)
{
    QAbstractButton::keyPressEvent(event);
    refreshState();
}

void SkinnedButton::keyReleaseEvent(QKeyEvent *event)
{
    QAbstractButton::keyReleaseEvent(event);
    refreshState();
}

void SkinnedButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    refreshState();
}

void SkinnedButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // Polishing in refreshState can itself cause change events; only a change of enabling matters
    // to the state.
    if (event->type() == QEvent::EnabledChange)
        refreshState();
}
