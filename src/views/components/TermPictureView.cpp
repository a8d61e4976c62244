/*
 * Paints a picture fitted into the widget, taken either from setImage() or from a source address
 * and a loader. Loader and address may come in either order: each setter ends in fetchSource(),
 * which shows the cached picture or clears the old one and asks for a load. The answer comes back
 * through the loader's signals and is used only while its address is still the current source.
 */
#include "views/components/TermPictureView.h"

#include "model/Constants.h"
#include "platform/QueuedImageCache.h"
#include "platform/UiScale.h"
#include "views/components/itemrenderers/TermEntryItem.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

TermPictureView::TermPictureView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize TermPictureView::largestShownSize()
{
    // The hint box's picture, at most GameView::IMAGE_MAX_WIDTH wide, is smaller.
    const qreal scale = Constants::QUIZLET_EXPANDED_ZOOM_IN_EFFECT_SCALE_TO_VALUE * qGuiApp->devicePixelRatio();
    return UiScale::size(QSizeF(TermEntryItem::TERM_IMAGE_MAX_WIDTH, TermEntryItem::TERM_IMAGE_MAX_HEIGHT) * scale);
}

// For a box of 400 × 300 device pixels this allows sides up to 400 and 64 × 4 × 400 × 300 =
// 30,720,000 bytes. The 64-bit BYTES_PER_PIXEL comes early in the product, so the later factors
// are multiplied in 64 bits too.
void TermPictureView::fitToShownSize(QueuedImageCache &cache)
{
    // A picture of the other orientation needs the box's longer side either way.
    const QSize box = largestShownSize();
    cache.setMaxDecodedSide(std::max(box.width(), box.height()));
    constexpr qint64 BYTES_PER_PIXEL = 4;
    cache.setMaxCacheBytes(KEPT_PICTURES * BYTES_PER_PIXEL * box.width() * box.height());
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
    // Without this the former loader could still deliver pictures here. The QPointer is already
    // null if that loader has been destroyed.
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
    // An address given before the loader came is fetched now.
    fetchSource();
}

void TermPictureView::setSource(const QString &address)
{
    if (address == m_source)
        return;
    // The address is stored before the fetch, because the loader's handlers compare against it.
    m_source = address;
    fetchSource();
}

void TermPictureView::fetchSource()
{
    setImage(m_loader && !m_source.isEmpty() ? m_loader->getCacheEntry(m_source) : QImage());
    if (m_image.isNull() && m_loader && !m_source.isEmpty())
        m_loader->loadImage(m_source);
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
    // A 400 × 200 picture in a 100 × 100 control is drawn 100 × 50, with 25 pixels free above and
    // below.
    QRect drawn({}, m_image.size().scaled(size(), Qt::KeepAspectRatio));
    drawn.moveCenter(rect().center());
    painter.drawImage(drawn, m_image);
}
