#pragma once

// A loader of one remote asset: load() starts it, loaded() tells whether it
// has arrived.
class IAssetLoader
{
public:
    virtual ~IAssetLoader() = default;
    virtual bool loaded() const = 0;
    virtual void load() = 0;
};
