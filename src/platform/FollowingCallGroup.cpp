/*
 * Reuses one call group until a different clock is named.
 */
#include "platform/FollowingCallGroup.h"

CallGroup &FollowingCallGroup::on(Clock &clock)
{
    if (!m_calls || &m_calls->clock() != &clock)
        m_calls = std::make_unique<CallGroup>(clock);
    return *m_calls;
}
