#include "views/components/TermPictureView.h"

#include "platform/QueuedImageCache.h"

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

QueuedImageCache *TermPictureView::loader() const { return m_loader; }

void TermPictureView::setLoader(QueuedImageCache *loader)
{
    if (m_loader == loader)
        return;
    if (m_loader)
        disconnect(m_loader, nullptr, this, nullptr);
    m_loader = loader;
    if (!loader)
        return;
    connect(loader, &QueuedImageCache::imageLoaded, this, [this](const QString &address, const QImage &image) {
        if (address == m_source)
            setImage(image);
    });
    connect(loader, &QueuedImageCache::imageFailed, this, [this](const QString &address) {
        if (address == m_source)
            setImage({});
    });
}

void TermPictureView::setSource(const QString &address)
{
    if (address == m_source)
        return;
    m_source = address;
    setImage(m_loader && !address.isEmpty() ? m_loader->getCacheEntry(address) : QImage());
    if (m_image.isNull() && m_loader && !address.isEmpty())
        m_loader->loadImage(address);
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
