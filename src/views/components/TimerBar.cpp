#include "views/components/TimerBar.h"

#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

TimerBar::TimerBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("barTimer"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(sizeHint());
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &TimerBar::scaleChanged);
}

QSize TimerBar::sizeHint() const { return UiScale::size(AUTHORED_SIZE); }

QSize TimerBar::minimumSizeHint() const
{
    return UiScale::size(QSizeF(AUTHORED_SIZE.width() / 4.0, AUTHORED_SIZE.height() / 2.0));
}

void TimerBar::scaleChanged()
{
    updateGeometry();
    update();
}

void TimerBar::setProgress(double progress)
{
    // The value given is compared, not the clamped one: 150 over a stored 100
    // is clamped again, and then nothing has changed.
    if (progress == m_progress)
        return;
    const double clamped = std::clamp(progress, 0.0, 100.0);
    if (clamped == m_progress)
        return;
    m_progress = clamped;
    update();
    Q_EMIT progressChanged(m_progress);
}

void TimerBar::setWarning(bool warning)
{
    if (warning == m_warning)
        return;
    m_warning = warning;
    update();
    Q_EMIT warningChanged(warning);
}

double TimerBar::glowCentreOffset() const
{
    return width() / 2.0 - emptyWidth() - UiScale::px(GLOW_OFFSET);
}

void TimerBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = rect();
    const qreal radius = bar.height() / 2;
    QPainterPath mask;
    mask.addRoundedRect(bar, radius, radius);
    painter.setClipPath(mask);

    // Both parts are drawn at the bar's whole size and cut to their share, so
    // a moving edge makes no new picture per frame.
    SvgArtCache &art = SvgArtCache::instance();
    art.paint(painter, QStringLiteral("progressbar_empty"), bar);
    painter.save();
    painter.setClipRect(QRectF(0, 0, fullWidth(), bar.height()), Qt::IntersectClip);
    art.paint(painter, m_warning ? QStringLiteral("progressbar_warning") : QStringLiteral("progressbar_full"), bar);
    painter.restore();
    if (isGlowVisible()) {
        // The glow is drawn for the authored height and scales with the bar.
        const qreal side = 64 * bar.height() / AUTHORED_SIZE.height();
        const QPointF centre(bar.width() / 2 + glowCentreOffset(), bar.height() / 2);
        art.paint(painter, QStringLiteral("progressbar_glow"),
                  QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)));
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0xc9, 0x94, 0x31), UiScale::px(1.5)));
    painter.setBrush(Qt::NoBrush);
    const qreal rim = UiScale::px(0.75);
    painter.drawRoundedRect(bar.adjusted(rim, rim, -rim, -rim), radius, radius);
}
