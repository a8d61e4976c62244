#pragma once

#include <QtGlobal>

// Something that the 2D layer advances every frame while it is on the layer's clock.
class IAnimatable2D
{
public:
    virtual ~IAnimatable2D() = default;
    virtual void advanceTime(qreal seconds) = 0;
};
