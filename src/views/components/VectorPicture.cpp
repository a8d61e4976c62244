#include "views/components/VectorPicture.h"

#include "views/components/ComponentArt.h"

#include <QPainter>
#include <algorithm>

VectorPicture::VectorPicture(const VectorArt &art, QWidget *parent)
    : QWidget(parent), m_art(art), m_frame(QPoint(0, 0), art.viewSize())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void VectorPicture::setArt(const VectorArt &art)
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
    update();
}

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
    painter.translate(QRectF(m_frame).center() - QPointF(pos()));
    painter.scale(m_scale, m_scale);
    ComponentArt::draw(painter, m_art, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
}

void VectorPicture::dispose()
{
    hide();
    setParent(nullptr);
    deleteLater();
}
