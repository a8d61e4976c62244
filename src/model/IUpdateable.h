#pragma once

// Advanced once per frame with the milliseconds since the last frame.
class IUpdateable
{
public:
    virtual ~IUpdateable() = default;
    virtual void Update(double elapsedMs) = 0;
};
