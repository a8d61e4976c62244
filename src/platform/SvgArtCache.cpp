/*
 * Draws SVG art by key, rasterized at the size it covers on the device. paint() and
 * paintNineSlice() work out that size from the painter's transform and ask pixmap() for the
 * drawing, which comes from QPixmapCache or is rendered and stored there. Parsed files are kept
 * apart in m_renderers, so a new size or tint needs no second parse. clear() drops the parsed
 * files and moves to a new generation of pixmap keys.
 */
#include "platform/SvgArtCache.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtMath>

Q_LOGGING_CATEGORY(lcArtCache, "tallow.platform.art")

namespace {

// The folders are tried in the order of artFolders(), so a key present in two of them gives the
// file from the earlier one.
QString findArt(const QString &key)
{
    for (const QString &folder : SvgArtCache::artFolders()) {
        const QString path = QStringLiteral("%1/%2.svg").arg(folder, key);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

// How many device pixels one unit of the painter's user space covers.
qreal deviceScale(const QPainter &painter)
{
    const QTransform t = painter.deviceTransform();
    // The length of the transformed horizontal unit vector, so a rotation does not change the
    // result. The one number serves both axes.
    return std::hypot(t.m11(), t.m12());
}

QSize devicePixels(const QSizeF &size, qreal scale)
{
    // Rounds up so the art is not drawn with fewer pixels than it covers. The small subtraction
    // absorbs floating-point noise: 100 * 1.1 comes out just above 110 and would otherwise give
    // 111. A side is at least 1 pixel.
    return QSize(std::max(1, qCeil(size.width() * scale - 1e-6)), std::max(1, qCeil(size.height() * scale - 1e-6)));
}

// The logical coordinate nearest to `at` that falls on a device pixel's edge,
// along an axis that the painter scales by `scale` and moves by `offset`.
qreal snappedToDevicePixel(qreal at, qreal scale, qreal offset)
{
    // A zero scale, such as m11 under a quarter turn, would divide by zero below.
    if (qFuzzyIsNull(scale))
        return at;
    // At scale 1.5 and offset 0, 3 maps to 4.5, rounds to 5 and comes back as 3.33.
    return (std::round(at * scale + offset) - offset) / scale;
}

} // namespace

SvgArtCache &SvgArtCache::instance()
{
    static SvgArtCache cache;
    return cache;
}

const QStringList &SvgArtCache::artFolders()
{
    static const QStringList folders{QStringLiteral(":/assets/buttons"), QStringLiteral(":/assets/vector"),
                                     QStringLiteral(":/assets/options")};
    return folders;
}

bool SvgArtCache::contains(const QString &key) const { return !findArt(key).isEmpty(); }

// The pointer belongs to the cache, so it must not be used after clear().
QSvgRenderer *SvgArtCache::renderer(const QString &key)
{
    auto found = m_renderers.constFind(key);
    if (found != m_renderers.constEnd())
        return found->get();
    auto art = std::make_shared<QSvgRenderer>(findArt(key));
    if (!art->isValid()) {
        qCWarning(lcArtCache) << "No readable art for" << key;
        art.reset();
    }
    // Failures are stored as null too, so missing art is looked up and logged once until clear().
    m_renderers.insert(key, art);
    return art.get();
}

QSizeF SvgArtCache::viewSize(const QString &key)
{
    QSvgRenderer *art = renderer(key);
    return art ? art->viewBoxF().size() : QSizeF();
}

QPixmap SvgArtCache::pixmap(const QString &key, QSize size, const QColor &tint)
{
    if (size.isEmpty())
        return {};
    // Whatever changes the drawn pixels must be part of this key, or a pixmap drawn for other
    // values would be returned.
    const QString cacheKey = QStringLiteral("tallow.art/%1/%2/%3x%4/%5")
                                 .arg(m_generation)
                                 .arg(key)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(tint.isValid() ? tint.name(QColor::HexArgb) : QString());
    QPixmap drawn;
    if (QPixmapCache::find(cacheKey, &drawn))
        return drawn;
    QSvgRenderer *art = renderer(key);
    if (!art)
        return {};
    drawn = QPixmap(size);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    art->render(&painter, QRectF(QPointF(0, 0), size));
    if (tint.isValid()) {
        // SourceAtop colours the art where it has been painted and keeps its transparency, so the
        // tint does not fill the empty background.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(drawn.rect(), tint);
    }
    // Painting ends before the pixmap is shared with the cache; copying one that is still being
    // painted on would force a deep copy.
    painter.end();
    QPixmapCache::insert(cacheKey, drawn);
    return drawn;
}

void SvgArtCache::paint(QPainter &painter, const QString &key, const QRectF &target, const QColor &tint)
{
    const QPixmap drawn = pixmap(key, devicePixels(target.size(), deviceScale(painter)), tint);
    if (drawn.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pixmap has whole pixels while the target may be fractional, so the full pixmap is fitted
    // to the target.
    painter.drawPixmap(target, drawn, QRectF(drawn.rect()));
    painter.restore();
}

void SvgArtCache::paintNineSlice(QPainter &painter, const QString &key, const QRectF &target, const QMarginsF &margins,
                                 const QColor &tint)
{
    const QSizeF view = viewSize(key);
    if (view.isEmpty())
        return;
    // The pieces are cut from the whole art drawn at its view size in device
    // pixels, so the fixed corners stay sharp.
    const qreal scale = deviceScale(painter);
    const QPixmap drawn = pixmap(key, devicePixels(view, scale), tint);
    if (drawn.isNull())
        return;
    // Pixels per view unit as actually drawn, which rounding up can make larger than `scale`: a
    // view 10 wide at 1.25 gets 13 pixels, so sx is 1.3.
    const qreal sx = drawn.width() / view.width(), sy = drawn.height() / view.height();
    // Cut lines in view units. The margins apply unchanged to the target as well, so corners keep
    // their size while the edges and the centre stretch.
    const qreal xs[] = {0, margins.left(), view.width() - margins.right(), view.width()};
    const qreal ys[] = {0, margins.top(), view.height() - margins.bottom(), view.height()};
    // The pieces meet on whole device pixels: joined mid-pixel, both edges are
    // antialiased and the background shows through as a faint line.
    const QTransform &t = painter.deviceTransform();
    const auto snapX = [&t](qreal x) { return snappedToDevicePixel(x, t.m11(), t.dx()); };
    const auto snapY = [&t](qreal y) { return snappedToDevicePixel(y, t.m22(), t.dy()); };
    const qreal txs[] = {snapX(target.left()), snapX(target.left() + margins.left()),
                         snapX(target.right() - margins.right()), snapX(target.right())};
    const qreal tys[] = {snapY(target.top()), snapY(target.top() + margins.top()),
                         snapY(target.bottom() - margins.bottom()), snapY(target.bottom())};
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF to(QPointF(txs[col], tys[row]), QPointF(txs[col + 1], tys[row + 1]));
            const QRectF from(QPointF(xs[col] * sx, ys[row] * sy), QPointF(xs[col + 1] * sx, ys[row + 1] * sy));
            // Skips pieces without area, as with a zero margin or a target too small to leave room
            // between its margins.
            if (to.isValid() && from.isValid())
                painter.drawPixmap(to, drawn, from);
        }
    }
    painter.restore();
}

void SvgArtCache::clear()
{
    m_renderers.clear();
    // Pixmaps of the former generation stay in QPixmapCache but no longer match a key, so they are
    // left for it to evict.
    ++m_generation;
}
