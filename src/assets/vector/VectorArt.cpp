/*
 * Turns a name into drawable vector art. The name leads to an SVG resource, which render() reads
 * anew at each call; toImage() first looks for a raster picture prepared at the exact size and
 * draws through render() only when there is none. The factories only store a name and a view size,
 * and nothing is read until the art is drawn.
 */
#include "assets/vector/VectorArt.h"

#include "assets/raster/RasterPicture.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcArt, "tallow.assets")

VectorArt::VectorArt(const QString &name, QSize viewSize) : m_name(name), m_viewSize(viewSize) {}

QString VectorArt::resourcePath() const
{
    return QStringLiteral(":/assets/vector/%1.svg").arg(m_name);
}

bool VectorArt::render(QPainter &painter, const QRectF &target) const
{
    // Art without a name fails silently; a name whose SVG cannot be read also logs a warning.
    if (isNull())
        return false;
    QSvgRenderer renderer(resourcePath());
    if (!renderer.isValid()) {
        qCWarning(lcArt) << "Cannot read vector art" << m_name;
        return false;
    }
    // The art is stretched without keeping its proportions: a 240x320 view drawn into 240x240
    // loses a quarter of its height.
    renderer.render(&painter, target);
    return true;
}

// The requested size is added to the full name, so "coin_lucky_64x64" at 96x96 is looked up as
// "coin_lucky_64x64_96x96".
QImage VectorArt::toImage(QSize size) const
{
    // Sizes that start-up needs are drawn at build time.
    const QImage drawn =
        RasterPicture::load(QStringLiteral("%1_%2x%3").arg(m_name).arg(size.width()).arg(size.height()));
    if (!drawn.isNull())
        return drawn;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // If the art cannot be drawn, the picture stays transparent at the requested size.
    render(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// The string is also the SVG's file name, so the two must change together. The view size is only
// carried along: neither render() nor toImage() uses it.
VectorArt VectorArt::vector_bg_2() { return {QStringLiteral("vector_bg_2"), QSize(240, 320)}; }
VectorArt VectorArt::vector_bg_3() { return {QStringLiteral("vector_bg_3"), QSize(240, 320)}; }
VectorArt VectorArt::vector_bg_4() { return {QStringLiteral("vector_bg_4"), QSize(240, 320)}; }
VectorArt VectorArt::vector_bg_5() { return {QStringLiteral("vector_bg_5"), QSize(240, 320)}; }
VectorArt VectorArt::vector_bg_6() { return {QStringLiteral("vector_bg_6"), QSize(240, 320)}; }
VectorArt VectorArt::vector_bg_8() { return {QStringLiteral("vector_bg_8"), QSize(240, 320)}; }
VectorArt VectorArt::vector_bg_9() { return {QStringLiteral("vector_bg_9"), QSize(240, 320)}; }

VectorArt VectorArt::coin_bone_clean_64x64() { return {QStringLiteral("coin_bone_clean_64x64"), QSize(64, 64)}; }
VectorArt VectorArt::coin_gold_clean_64x64() { return {QStringLiteral("coin_gold_clean_64x64"), QSize(64, 64)}; }
VectorArt VectorArt::coin_silver_clean_64x64() { return {QStringLiteral("coin_silver_clean_64x64"), QSize(64, 64)}; }
VectorArt VectorArt::coin_lucky_64x64() { return {QStringLiteral("coin_lucky_64x64"), QSize(64, 64)}; }

VectorArt VectorArt::coin_shadow_128x128() { return {QStringLiteral("coin_shadow_128x128"), QSize(128, 128)}; }
VectorArt VectorArt::coin_glow_normal_128x128() { return {QStringLiteral("coin_glow_normal_128x128"), QSize(128, 128)}; }
VectorArt VectorArt::coin_glow_selected_128x128()
{
    return {QStringLiteral("coin_glow_selected_128x128"), QSize(128, 128)};
}
// Here "_error" follows the size, and the string must keep that order to reach its SVG.
VectorArt VectorArt::coin_glow_selected_128x128_error()
{
    return {QStringLiteral("coin_glow_selected_128x128_error"), QSize(128, 128)};
}
