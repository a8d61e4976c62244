#pragma once

#include "platform/scene/BoardScene.h"

#include <QHash>
#include <QImage>
#include <QRegion>

// A raster frame of the board scene that is kept between frames: each frame
// compares every quad with how it was last drawn and repaints only the areas
// that changed. The clear colour is black.
class SceneFrame
{
public:
    // Brings the frame up to date with the scene at the given device pixel ratio.
    const QImage &render(const BoardScene &scene, qreal devicePixelRatio = 1);
    const QImage &image() const { return m_image; }

    // The area repainted by the last render, in target pixels.
    const QRegion &lastRepaint() const { return m_lastRepaint; }
    // Forgets what was drawn: the next render repaints everything, into the
    // same buffer.
    void invalidate()
    {
        m_snapshot.clear();
        m_repaintAll = true;
    }

private:
    struct Drawn {
        QRect rect;
        qreal z;
        qreal alpha;
        const SceneTexture *texture;
        bool blending;
        bool operator==(const Drawn &) const = default;
    };
    QImage m_image;
    bool m_repaintAll = true;
    QHash<quint64, Drawn> m_snapshot;
    QRegion m_lastRepaint;
};
