/*
 * Shows a pixmap scaled into the widget and tells layouts the height that suits a given width.
 * Sizes are device-independent, so a high-resolution pixmap takes no more room.
 */
#include "views/components/help_page/HelpPageImage.h"

#include <QPainter>

HelpPageImage::HelpPageImage(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HelpPageImage::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

void HelpPageImage::setImageWidth(int width)
{
    m_width = width;
    setMaximumWidth(width);
    updateGeometry();
}

// With an image width of 400, an 800 × 600 picture gets height 300 for any width from 400 up, and
// 150 for width 200.
int HelpPageImage::heightForWidth(int width) const
{
    const QSizeF size = m_picture.deviceIndependentSize();
    // Without a picture there is no shape to keep, and the division below would be by zero.
    if (size.isEmpty())
        return 0;
    return qRound(std::min(width, m_width) * size.height() / size.width());
}

QSize HelpPageImage::sizeHint() const { return {m_width, heightForWidth(m_width)}; }

void HelpPageImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF fitted = m_picture.deviceIndependentSize().scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawPixmap(target, m_picture, m_picture.rect());
}
