#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"

#include <functional>

// Spreads a long job over timer ticks so that the UI keeps running: each tick
// calls the job up to `chunkSize` times, and the next tick comes a full
// `delay` after this one's work ended. The job returns the work left, 0 when
// done. Sends "chunkerProgress" after a tick with work left, "chunkerComplete"
// when done and "chunkerCancelled" on stop().
class Chunker : public EventDispatcher
{
public:
    using Job = std::function<quint64()>;

    explicit Chunker(Job job = {}, Clock &clock = Clock::ui());
    ~Chunker() override;

    void setHandler(Job job) { m_job = std::move(job); }

    uint chunkSize() const { return m_chunkSize; }
    void setChunkSize(uint size) { m_chunkSize = size; }
    uint delay() const { return m_delay; }
    void setDelay(uint ms) { m_delay = ms; }
    uint length() const { return m_length; }
    void setLength(uint length) { m_length = length; }
    int position() const { return m_position; }
    bool isRunning() const { return m_timerActive; }

    // Raises std::logic_error without a job; nothing runs before the first tick.
    void start();
    // Raises std::logic_error when not running.
    void stop();

private:
    void tick();
    void schedule();
    void dropTimer();

    Job m_job;
    Clock &m_clock;
    uint m_chunkSize = 2;
    uint m_delay = 150;
    int m_position = -1;
    uint m_length = 0;
    bool m_timerActive = false;
    Clock::CallId m_call = 0;
    quint64 m_workLeft = 0;
    ScopedListener m_cancelled;
};
