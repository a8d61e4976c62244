/*
 * Turns thumb gestures into the host's checked state and draws the result. A press records its
 * start and puts an event filter on the application; moves then place the thumb, and the release
 * picks the new state. The host's toggled() starts the slide to the matching rest, so changes from
 * code or keyboard move the thumb the same way. Painting and hit testing both read m_thumbX, which
 * is relative to the line's left end and not to the host.
 */
#include "views/components/toggle_switch/ToggleSwitchSkinWithoutLabels.h"

#include "platform/UiScale.h"
#include "views/components/toggle_switch/ToggleSwitch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The pictures' authored sizes at 320 dpi.
constexpr qreal LINE_WIDTH = 112;
constexpr qreal LINE_HEIGHT = 20;
constexpr qreal THUMB_WIDTH = 56;
// Horizontal travel up to which a gesture is a tap.
constexpr qreal TAP_SLOP = 2;

QString art(const char *name) { return QStringLiteral(":/assets/toggle_switch/%1.svg").arg(QLatin1String(name)); }
} // namespace

ToggleSwitchSkinWithoutLabels::ToggleSwitchSkinWithoutLabels(ToggleSwitch &host)
    : m_host(host), m_line(art("btn_switch_line_normal")), m_thumbNormal(art("btn_switch_dot_normal")),
      m_thumbDown(art("btn_switch_dot_over"))
{
    connect(&m_host, &QAbstractButton::toggled, this, &ToggleSwitchSkinWithoutLabels::animate);
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &ToggleSwitchSkinWithoutLabels::followUiScale);
    // Puts the thumb at its rest first, so the animate() after it has no distance to cover.
    followUiScale();
    animate();
}

ToggleSwitchSkinWithoutLabels::~ToggleSwitchSkinWithoutLabels() { stopListeningToStage(); }

QString ToggleSwitchSkinWithoutLabels::currentState() const
{
    QString state = !m_host.isEnabled() ? QStringLiteral("disabled")
                    : m_host.isDown()   ? QStringLiteral("down")
                    : m_host.underMouse() ? QStringLiteral("over")
                                          : QStringLiteral("up");
    return m_host.isChecked() ? state + QStringLiteral("AndSelected") : state;
}

qreal ToggleSwitchSkinWithoutLabels::lineBarWidth() const { return LINE_WIDTH * UI_SCALE; }
qreal ToggleSwitchSkinWithoutLabels::thumbWidth() const { return THUMB_WIDTH * UI_SCALE; }
qreal ToggleSwitchSkinWithoutLabels::lineHeight() const { return LINE_HEIGHT * UI_SCALE; }

qreal ToggleSwitchSkinWithoutLabels::thumbXPositionOffsetLeft() const
{
    // At scale 1 this is -56 / 16 = -3.5: at its off rest the thumb overhangs the line's left end.
    return -thumbWidth() / THUMB_POSITION_X_OFFSET_LEFT_FACTOR;
}

qreal ToggleSwitchSkinWithoutLabels::thumbXPositionOffsetRight() const { return -thumbWidth() / 7; }

// At scale 1 this is 56 - 8 = 48, which puts onRestX() at 112 - 48 = 64.
qreal ToggleSwitchSkinWithoutLabels::allowedThumbWidth() const { return thumbWidth() + thumbXPositionOffsetRight(); }

void ToggleSwitchSkinWithoutLabels::followUiScale()
{
    UI_SCALE = UiScale::instance().factor();
    // A running slide holds end points in the old scale and would overwrite the new position.
    m_slide.cancel(m_moveEffect);
    if (m_dragging)
        endDrag();
    m_thumbX = m_host.isChecked() ? onRestX() : offRestX();
    m_host.updateGeometry();
    m_host.update();
}

void ToggleSwitchSkinWithoutLabels::animate()
{
    m_slide.cancel(m_moveEffect);
    // Starting from the current place lets a switch flipped in mid-slide turn back without a jump.
    const qreal from = m_thumbX;
    const qreal to = m_host.isChecked() ? onRestX() : offRestX();
    m_moveEffect = m_slide.tween(
        SLIDE_MS, [this, from, to](qreal progress) { setThumbX(from + (to - from) * progress); }, {},
        QEasingCurve::OutCubic);
}

void ToggleSwitchSkinWithoutLabels::thumb_mouseDownHandler(qreal stageX)
{
    // A slide left running would keep moving the thumb under the pointer.
    m_slide.cancel(m_moveEffect);
    contentPosition = m_thumbX;
    mouseDownX = stageX;
    if (!m_dragging)
        qApp->installEventFilter(this);
    m_dragging = true;
}

void ToggleSwitchSkinWithoutLabels::stageMouseMoveHandler(qreal stageX)
{
    // Counted from the press, not from the last move, so overshooting an end causes no drift. At
    // scale 1, from -3.5, a travel of 40 gives 36.5, and one of 100 gives 96.5, held to 64.
    setThumbX(std::min(onRestX(), std::max(offRestX(), contentPosition + stageX - mouseDownX)));
}

void ToggleSwitchSkinWithoutLabels::stageMouseUpHandler(qreal stageX)
{
    // Done before the state changes, so slots of toggled() and change() find the drag already
    // over.
    stopListeningToStage();
    m_host.setDown(false);
    if (std::abs(stageX - mouseDownX) > TAP_SLOP) {
        // At scale 1 the threshold is 56 - 28 + 3.5 = 31.5, so a thumb let go at 36.5 ends on.
        const bool on = m_thumbX > releaseThreshold();
        // Setting an unchanged state emits no toggled(), so the slide back to the rest is started
        // here.
        if (on == m_host.isChecked())
            animate();
        else
            m_host.setChecked(on);
    } else {
        // Only the press and release positions are compared, so a drag brought back to within the
        // slop also flips the switch.
        m_host.setChecked(!m_host.isChecked());
    }
    Q_EMIT m_host.change();
}

bool ToggleSwitchSkinWithoutLabels::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // Global coordinates, because the filter sees events sent to different receivers, each
        // with its own local origin.
        stageMouseMoveHandler(static_cast<QMouseEvent *>(event)->globalPosition().x());
        break;
    case QEvent::MouseButtonRelease:
        stageMouseUpHandler(static_cast<QMouseEvent *>(event)->globalPosition().x());
        break;
    // The release will not come when the window loses the pointer, and a new
    // press means it was lost: the drag ends where it began.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        endDrag();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // Other windows and widgets send these too; only the host's own end the drag.
        if (watched == m_host.window() || watched == &m_host)
            endDrag();
        break;
    default:
        break;
    }
    // Events are watched, not consumed, so their receivers still get them.
    return false;
}

void ToggleSwitchSkinWithoutLabels::endDrag()
{
    stopListeningToStage();
    m_host.setDown(false);
    animate();
}

void ToggleSwitchSkinWithoutLabels::stopListeningToStage()
{
    // The flag pairs one removal with one installation and makes repeated calls harmless.
    if (m_dragging)
        qApp->removeEventFilter(this);
    m_dragging = false;
}

QPointF ToggleSwitchSkinWithoutLabels::groupOrigin() const { return {-thumbXPositionOffsetLeft(), 0}; }

QRectF ToggleSwitchSkinWithoutLabels::thumbRect() const
{
    const qreal y = (m_host.height() - thumbWidth()) / 2;
    return QRectF(groupOrigin() + QPointF(m_thumbX, y), QSizeF(thumbWidth(), thumbWidth()));
}

bool ToggleSwitchSkinWithoutLabels::thumbContains(const QPointF &hostPos) const
{
    return thumbRect().contains(hostPos);
}

void ToggleSwitchSkinWithoutLabels::setThumbX(qreal x)
{
    m_thumbX = x;
    m_host.update();
}

QSize ToggleSwitchSkinWithoutLabels::preferredSize() const
{
    // At scale 1: 3.5 + 64 + 56 = 123.5, rounded up to 124, so the thumb fits at its on rest.
    const qreal width = groupOrigin().x() + onRestX() + thumbWidth();
    return QSize(qCeil(width), qCeil(thumbWidth()));
}

void ToggleSwitchSkinWithoutLabels::paint(QPainter &painter)
{
    if (m_host.isEnabled())
        return paintPieces(painter);
    // The disabled switch fades as one picture, so the line never shows
    // through the thumb.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Sized in device pixels to stay sharp: a 124 by 56 host at ratio 2 gets a 248 by 112 layer,
    // still drawn in logical units.
    QImage layer(m_host.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    QPainter pieces(&layer);
    paintPieces(pieces);
    pieces.end();
    painter.save();
    painter.setOpacity(painter.opacity() * DISABLED_ALPHA);
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

void ToggleSwitchSkinWithoutLabels::paintPieces(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = groupOrigin() + QPointF(0, (m_host.height() - lineHeight()) / 2);
    m_line.render(&painter, QRectF(origin, QSizeF(lineBarWidth(), lineHeight())));
    (m_host.isDown() ? m_thumbDown : m_thumbNormal).render(&painter, thumbRect());
}
