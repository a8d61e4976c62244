#include "views/components/DeselectButton.h"

#include "platform/SvgArtCache.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

DeselectButton::DeselectButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(2 / M_SQRT2, 2 / M_SQRT2);
    shadow->setBlurRadius(4);
    shadow->setColor(QColor(0x22, 0x22, 0x22, int(0.7 * 255)));
    setGraphicsEffect(shadow);
}

void DeselectButton::setAlpha(qreal alpha)
{
    m_alpha = alpha;
    setAttribute(Qt::WA_TransparentForMouseEvents, alpha < 1);
    update();
}

void DeselectButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return QPushButton::mouseDoubleClickEvent(event);
    event->accept();
    Q_EMIT doubleClicked();
}

void DeselectButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? m_alpha : m_alpha * 0.45);
    const qreal side = std::min(width(), height());
    const QRectF art((width() - side) / 2, (height() - side) / 2, side, side);
    SvgArtCache::instance().paint(painter, QStringLiteral("deselect_icon"), art);
    if (!isDown())
        return;
    // Pushed in: a dark inner shadow over the picture's face.
    QRadialGradient inner(art.center(), side / 2);
    inner.setColorAt(0.6, QColor(0x22, 0x22, 0x22, 0));
    inner.setColorAt(1, QColor(0x22, 0x22, 0x22, int(0.6 * 255)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(inner);
    painter.drawEllipse(art.adjusted(2, 2, -2, -2));
}
