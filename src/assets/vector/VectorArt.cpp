#include "assets/vector/VectorArt.h"

#include <QFile>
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
    if (isNull())
        return false;
    QSvgRenderer renderer(resourcePath());
    if (!renderer.isValid()) {
        qCWarning(lcArt) << "Cannot read vector art" << m_name;
        return false;
    }
    renderer.render(&painter, target);
    return true;
}

QImage VectorArt::toImage(QSize size) const
{
    // Sizes that start-up needs are drawn at build time.
    const QString drawn = QStringLiteral(":/raster/%1_%2x%3.png").arg(m_name).arg(size.width()).arg(size.height());
    if (QFile::exists(drawn)) {
        QImage picture(drawn);
        if (!picture.isNull())
            return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render(painter, QRectF(QPointF(0, 0), size));
    return image;
}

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
VectorArt VectorArt::coin_glow_selected_128x128_error()
{
    return {QStringLiteral("coin_glow_selected_128x128_error"), QSize(128, 128)};
}

VectorArt VectorArt::red_star() { return {QStringLiteral("red_star"), QSize(69, 69)}; }
VectorArt VectorArt::orange_star() { return {QStringLiteral("orange_star"), QSize(69, 69)}; }
VectorArt VectorArt::yellow_star() { return {QStringLiteral("yellow_star"), QSize(69, 69)}; }
VectorArt VectorArt::green_star() { return {QStringLiteral("green_star"), QSize(69, 69)}; }
VectorArt VectorArt::star() { return {QStringLiteral("star"), QSize(64, 64)}; }
VectorArt VectorArt::star_landscape() { return {QStringLiteral("star_landscape"), QSize(99, 96)}; }
VectorArt VectorArt::heart() { return {QStringLiteral("heart"), QSize(64, 64)}; }
VectorArt VectorArt::deselect_icon() { return {QStringLiteral("deselect_icon"), QSize(64, 64)}; }
VectorArt VectorArt::progressbar_full() { return {QStringLiteral("progressbar_full"), QSize(320, 19)}; }
VectorArt VectorArt::progressbar_empty() { return {QStringLiteral("progressbar_empty"), QSize(320, 19)}; }
VectorArt VectorArt::progressbar_warning() { return {QStringLiteral("progressbar_warning"), QSize(320, 19)}; }
VectorArt VectorArt::progressbar_glow() { return {QStringLiteral("progressbar_glow"), QSize(64, 64)}; }
VectorArt VectorArt::score_circle() { return {QStringLiteral("score_circle"), QSize(90, 44)}; }
VectorArt VectorArt::Scores_bar() { return {QStringLiteral("Scores_bar"), QSize(204, 100)}; }
VectorArt VectorArt::stage_complete_panel() { return {QStringLiteral("stage_complete_panel"), QSize(575, 575)}; }
VectorArt VectorArt::delete_button_up() { return {QStringLiteral("delete_button_up"), QSize(64, 64)}; }
VectorArt VectorArt::delete_button_down() { return {QStringLiteral("delete_button_down"), QSize(64, 64)}; }
