#pragma once

// Setters only record a change and mark the object; a later validation
// applies everything recorded at once.
class IInvalidateable
{
public:
    virtual ~IInvalidateable() = default;
    virtual bool invalid() const = 0;
    virtual void invalidate() = 0;
    virtual void validateNow() = 0;
};
