/*
 * Paints a square icon with inner shadows by hand and leaves the outer shadow to a graphics
 * effect. setFilters() feeds both: applyShadow() sets up the effect, and paintEvent() draws the
 * inner filters over the icon.
 */
#include "views/components/DeselectButton.h"

#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace {
const QString ART = QStringLiteral("deselect_icon");
}

DeselectButton::DeselectButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent), m_shadow(new QGraphicsDropShadowEffect(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_shadow->setEnabled(false);
    setGraphicsEffect(m_shadow);
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &DeselectButton::applyShadow);
}

void DeselectButton::setAlpha(qreal alpha)
{
    m_alpha = alpha;
    // Any alpha below 1 lets the mouse through to what lies beneath, from the first step of a
    // fade.
    setAttribute(Qt::WA_TransparentForMouseEvents, alpha < 1);
    update();
}

void DeselectButton::setFilters(const QList<BitmapFilter> &filters)
{
    m_filters = filters;
    applyShadow();
    update();
}

// Runs again on each scale change, because the filter's sizes are handed to the effect with the
// current factor.
void DeselectButton::applyShadow()
{
    const auto outer = std::find_if(m_filters.cbegin(), m_filters.cend(), [](const BitmapFilter &f) { return !f.inner; });
    m_shadow->setEnabled(outer != m_filters.cend());
    if (outer != m_filters.cend())
        outer->apply(*m_shadow, UiScale::instance().factor());
}

// Not passing the left button on keeps Qt from treating the second press as a new click, so a
// double click gives one clicked() and then doubleClicked().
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
    // Disabled dims on top of the fade: alpha 0.5 is drawn at 0.225.
    painter.setOpacity(isEnabled() ? m_alpha : m_alpha * 0.45);
    const qreal side = std::min(width(), height());
    const QRectF art((width() - side) / 2, (height() - side) / 2, side, side);
    SvgArtCache::instance().paint(painter, ART, art);
    const qreal ratio = devicePixelRatioF();
    // Shadows are made in device pixels, hence the factor times the ratio, and drawn back into the
    // logical square.
    const QSize device(qCeil(side * ratio), qCeil(side * ratio));
    for (const BitmapFilter &filter : std::as_const(m_filters)) {
        if (!filter.inner)
            continue;
        painter.drawPixmap(art, filter.innerShadowOf(ART, device, UiScale::instance().factor() * ratio),
                           QRectF(QPointF(0, 0), device));
    }
}
