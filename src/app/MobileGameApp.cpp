/*
 * Turns steps of the UI clock into frames with a capped delta, from applicationComplete() until
 * the window is destroyed.
 */
#include "app/MobileGameApp.h"

#include "platform/ViewNavigator.h"

namespace {
QElapsedTimer &runtimeClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

std::function<qint64()> &runtimeSource()
{
    static std::function<qint64()> source;
    return source;
}
} // namespace

MobileGameApp::MobileGameApp(QWidget *parent) : QMainWindow(parent), m_navigator(new ViewNavigator(Clock::ui(), this))
{
    // The first call starts the timer, so runtime counts from here at the latest.
    runtimeClock();
    setCentralWidget(m_navigator);
}

MobileGameApp::~MobileGameApp()
{
    // The listener captures this window and must not outlive it; m_frames is 0 if appInit() never
    // ran.
    if (m_frames)
        Clock::ui().removeAdvanceListener(m_frames);
}

qint64 MobileGameApp::runtimeMs() { return runtimeSource() ? runtimeSource()() : runtimeClock().elapsed(); }

void MobileGameApp::setRuntimeSource(std::function<qint64()> source) { runtimeSource() = std::move(source); }

void MobileGameApp::applicationComplete()
{
    if (m_complete)
        return;
    m_complete = true;
    appInit();
}

void MobileGameApp::appInit()
{
    m_frames = Clock::ui().addAdvanceListener([this](qint64 now) { UpdateEachFrameAt(now); });
}

void MobileGameApp::UpdateEachFrameAt(qint64 nowMs)
{
    // With LastTimer at 500, a frame at 5000 passes on 2000; the other 2500 ms are dropped, not
    // caught up.
    const qint64 dt = std::min<qint64>(MAX_FRAME_DT_MS, nowMs - LastTimer);
    LastTimer = qint32(nowMs);
    UpdateEachFrameProcessing(double(dt));
}
