#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// One piece of embedded vector art: an SVG under ":/assets/vector/" with the
// view size it was drawn for. The named factories are the board's and the
// splash's art classes; the interface's other art is drawn through the art
// cache by key.
class VectorArt
{
public:
    VectorArt() = default;
    VectorArt(const QString &name, QSize viewSize);

    bool isNull() const { return m_name.isEmpty(); }
    const QString &name() const { return m_name; }
    QSize viewSize() const { return m_viewSize; }
    QString resourcePath() const;

    // Draws the whole view into target; false when the art cannot be read.
    bool render(QPainter &painter, const QRectF &target) const;
    // A new transparent picture of the given size with the art stretched over it.
    QImage toImage(QSize size) const;
    QImage toImage(int side) const { return toImage(QSize(side, side)); }

    static VectorArt vector_bg_2();
    static VectorArt vector_bg_3();
    static VectorArt vector_bg_4();
    static VectorArt vector_bg_5();
    static VectorArt vector_bg_6();
    static VectorArt vector_bg_8();
    static VectorArt vector_bg_9();

    static VectorArt coin_bone_clean_64x64();
    static VectorArt coin_gold_clean_64x64();
    static VectorArt coin_silver_clean_64x64();
    static VectorArt coin_lucky_64x64();

    static VectorArt coin_shadow_128x128();
    static VectorArt coin_glow_normal_128x128();
    static VectorArt coin_glow_selected_128x128();
    static VectorArt coin_glow_selected_128x128_error();

private:
    QString m_name;
    QSize m_viewSize;
};
