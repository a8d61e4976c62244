#include "views/components/TermPictureView.h"

#include <QPainter>

TermPictureView::TermPictureView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TermPictureView *TermPictureView::makeZoomedCopy(QWidget *screen)
{
    auto *copy = new TermPictureView(screen);
    copy->setObjectName(QStringLiteral("termEntryImageZoommedUp"));
    copy->hide();
    return copy;
}

QWidget *TermPictureView::makeBackdrop(QWidget *screen)
{
    auto *backdrop = new QWidget(screen);
    backdrop->setObjectName(QStringLiteral("termEntryImageBackground"));
    backdrop->setAttribute(Qt::WA_StyledBackground);
    backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    backdrop->hide();
    return backdrop;
}

void TermPictureView::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void TermPictureView::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

void TermPictureView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect drawn({}, m_image.size().scaled(size(), Qt::KeepAspectRatio));
    drawn.moveCenter(rect().center());
    painter.drawImage(drawn, m_image);
}
