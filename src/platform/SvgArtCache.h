#pragma once

#include <QColor>
#include <QHash>
#include <QMarginsF>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QSvgRenderer;

// The interface's vector art by key: "<key>.svg" in the art folders, read on
// first use and drawn into pixmaps cached by key, size and tint (the shape of
// KDE's KGameRenderer). Callers ask by key and never hold the SVG themselves.
class SvgArtCache
{
public:
    static SvgArtCache &instance();

    // Searched in this order for "<key>.svg".
    static const QStringList &artFolders();

    bool contains(const QString &key) const;
    // Whether the art of key has been read: it is read on first use only.
    bool isLoaded(const QString &key) const { return m_renderers.contains(key); }
    // The size the art was drawn for (its view box); empty when there is none.
    QSizeF viewSize(const QString &key);

    // The art stretched over size device pixels. A tint is painted over the
    // art's own pixels at the tint's alpha: an opaque one recolours the art, a
    // translucent one shades it. A null pixmap when the art cannot be read.
    QPixmap pixmap(const QString &key, QSize size, const QColor &tint = {});

    // Draws the art over target at the painter's device resolution.
    void paint(QPainter &painter, const QString &key, const QRectF &target, const QColor &tint = {});
    // Draws the art with corners that keep their size: margins (in the art's
    // view-box units, drawn at the same units in target) stay fixed while the
    // middle stretches, for frames of any size.
    void paintNineSlice(QPainter &painter, const QString &key, const QRectF &target, const QMarginsF &margins,
                        const QColor &tint = {});

    // Forgets the read art and drawn pixmaps.
    void clear();

private:
    SvgArtCache() = default;
    QSvgRenderer *renderer(const QString &key);
    // A null renderer marks art that could not be read, so it is tried once.
    QHash<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
    // Part of every pixmap key, so that clear() orphans the drawn pixmaps.
    quint64 m_generation = 0;
};
