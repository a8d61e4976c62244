#pragma once

#include "platform/Clock.h"

#include <memory>

// A group of calls on whichever clock its owner names at each use: naming
// another clock drops the calls made on the old one and starts afresh. For
// calls on the board's own clock, which is the application's until a board is
// attached.
class FollowingCallGroup
{
public:
    CallGroup &on(Clock &clock);
    void reset() { m_calls.reset(); }

private:
    std::unique_ptr<CallGroup> m_calls;
};
