/*
 * Scales a pixmap to the widget at paint time, leaving the pixmap itself untouched.
 */
#include "views/paging/renderers/FittedPicture.h"

#include <QPainter>

FittedPicture::FittedPicture(QWidget *parent) : QWidget(parent)
{
    // Keeps the size hint out of layout decisions: the box sets the picture's size.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void FittedPicture::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

QRect FittedPicture::pictureRect() const
{
    if (m_pixmap.isNull())
        return {};
    // A 400 by 200 picture in a 300 by 300 box becomes 300 by 150, placed at (0, 75).
    const QSize size = m_pixmap.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void FittedPicture::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), m_pixmap);
}
