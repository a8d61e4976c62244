/*
 * Runs a job in small portions from delayed calls on a clock: start() books the first tick, and a
 * tick that leaves work books the next one. Completion, cancelling, restarting and destruction all
 * go through dropTimer, which cancels a pending call and marks the runner as stopped.
 */
#include "utils/Chunker.h"

#include "utils/ChunkerProgressEvent.h"

#include <stdexcept>

Chunker::Chunker(Job job, Clock &clock)
    : m_job(std::move(job)), m_clock(clock)
{
    // The runner listens to its own cancel event, so stop() only has to send it for the timer to
    // be dropped.
    m_cancelled = ScopedListener(*this, ChunkerProgressEvent::CANCELLED, [this](Event &) { dropTimer(); });
}

Chunker::~Chunker()
{
    dropTimer();
}

void Chunker::start()
{
    if (!m_job)
        throw std::logic_error("The processFunction property must be set before any processing can occur");
    dropTimer();
    m_position = 0;
    // Any value but 0 will do: with a chunk size of 0 the job is not called, and a 0 left here
    // would pass for completion.
    m_workLeft = 1;
    m_timerActive = true;
    schedule();
}

void Chunker::stop()
{
    if (!m_timerActive)
        throw std::logic_error("internal timer not initialized.");
    ChunkerProgressEvent cancelled(ChunkerProgressEvent::CANCELLED, uint(m_position), m_length);
    dispatchEvent(cancelled);
}

void Chunker::schedule()
{
    m_call = m_clock.delayedCall(m_delay, [this] { tick(); });
}

void Chunker::tick()
{
    // This call has fired, so its id must not be cancelled later.
    m_call = 0;
    for (uint i = 0; i < m_chunkSize; ++i) {
        m_workLeft = m_job();
        if (m_workLeft == 0)
            break;
    }
    if (m_workLeft == 0) {
        // Dropped before the event goes out, so that a listener finds the runner idle and may
        // start it again.
        dropTimer();
        ChunkerProgressEvent complete(ChunkerProgressEvent::COMPLETE, uint(m_position), m_length);
        dispatchEvent(complete);
        return;
    }
    ChunkerProgressEvent progress(ChunkerProgressEvent::PROGRESS, uint(m_position), m_length);
    dispatchEvent(progress);
    // A listener may have stopped the runner.
    if (m_timerActive)
        schedule();
}

void Chunker::dropTimer()
{
    if (m_call)
        m_clock.cancel(m_call);
    m_call = 0;
    m_timerActive = false;
}
