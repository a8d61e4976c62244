/*
 * Draws a piece of art from the shared cache with its own opacity and scale. The frame is the
 * fixed reference: place() derives the widget's geometry from frame and scale, and paintEvent()
 * draws about the frame's centre.
 */
#include "views/components/VectorPicture.h"

#include "platform/SvgArtCache.h"
#include "platform/UiScale.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

VectorPicture::VectorPicture(const QString &art, QWidget *parent)
    : QWidget(parent), m_art(art), m_frame(QPoint(0, 0), UiScale::size(SvgArtCache::instance().viewSize(art)))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void VectorPicture::setArt(const QString &art)
{
    m_art = art;
    update();
}

void VectorPicture::setFrame(const QRect &frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    place();
}

void VectorPicture::setAlpha(qreal alpha)
{
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    update();
}

void VectorPicture::setScale(qreal scale)
{
    m_scale = std::max(scale, 0.0);
    place();
    // Below scale 1 the geometry stays the same, so the repaint has to be asked for.
    update();
}

// A 100 × 100 frame at the origin with scale 1.5 gives a 150 × 150 widget at (-25, -25). With
// scale 0.5 the widget keeps the frame's size and only the drawing shrinks.
void VectorPicture::place()
{
    const qreal grow = std::max(m_scale, 1.0);
    const QSizeF size = QSizeF(m_frame.size()) * grow;
    const QPointF centre = QRectF(m_frame).center();
    setGeometry(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size).toAlignedRect());
}

void VectorPicture::paintEvent(QPaintEvent *)
{
    if (m_alpha <= 0 || m_scale <= 0 || m_frame.isEmpty())
        return;
    QPainter painter(this);
    painter.setOpacity(m_alpha);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The art is drawn once at the frame's size and scaled by the painter, so
    // an animated scale makes no new picture per frame.
    const QSizeF size = m_frame.size();
    const QSizeF device = size * devicePixelRatioF();
    const QPixmap drawn = SvgArtCache::instance().pixmap(m_art, QSize(qCeil(device.width()), qCeil(device.height())));
    // The frame is in the parent's coordinates, so the widget's position is taken off to get the
    // centre in its own.
    painter.translate(QRectF(m_frame).center() - QPointF(pos()));
    painter.scale(m_scale, m_scale);
    painter.drawPixmap(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), drawn, QRectF(drawn.rect()));
}

void VectorPicture::dispose()
{
    hide();
    setParent(nullptr);
    deleteLater();
}
