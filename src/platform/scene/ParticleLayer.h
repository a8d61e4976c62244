#pragma once

#include "platform/Clock.h"
#include "platform/scene/IAnimatable2D.h"
#include "platform/scene/Sprite2D.h"

#include <memory>
#include <vector>

// The 2D layer drawn over the board scene on the same surface, with its own
// clock. It never runs on its own: each nextFrame() advances the clock and
// every animatable on it, and the owner then paints the layer.
class ParticleLayer
{
public:
    ParticleLayer();
    ParticleLayer(const ParticleLayer &) = delete;
    ParticleLayer &operator=(const ParticleLayer &) = delete;
    ~ParticleLayer();

    Clock &clock() { return m_clock; }
    const Clock &clock() const { return m_clock; }
    Sprite2D *root() const { return m_root.get(); }
    void setRoot(std::unique_ptr<Sprite2D> root) { m_root = std::move(root); }

    void add(IAnimatable2D *animatable);
    void remove(IAnimatable2D *animatable);
    bool contains(const IAnimatable2D *animatable) const;

    // Something on the layer changes from frame to frame: a burst plays or a
    // tween runs.
    bool isMoving() const { return !m_animatables.empty() || m_clock.nextWorkIn() == 0; }

    void nextFrame(qint64 elapsedMs);
    void paint(QPainter &painter) const;

private:
    Clock m_clock;
    std::unique_ptr<Sprite2D> m_root;
    std::vector<IAnimatable2D *> m_animatables;
};
