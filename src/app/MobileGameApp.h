#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>

class ViewNavigator;

// The frame loop of the application: a frame follows every step of the UI
// clock (driven from real time in the game, by hand in tests); it measures the
// milliseconds since the previous frame, capped at 2000, and hands them to
// UpdateEachFrameProcessing. The window holds the view navigator.
class MobileGameApp : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int MAX_FRAME_DT_MS = 2000;

    explicit MobileGameApp(QWidget *parent = nullptr);
    ~MobileGameApp() override;

    ViewNavigator &navigator() const { return *m_navigator; }

    // Milliseconds since the runtime started.
    static qint64 runtimeMs();
    // Tests drive the runtime's clock by hand, as every other clock; an
    // empty source gives the real one back.
    static void setRuntimeSource(std::function<qint64()> source);

    // The framework reports the application complete (the splash is gone).
    void applicationComplete();
    bool isApplicationComplete() const { return m_complete; }

    // One frame at the given time: passes the capped delta on.
    void UpdateEachFrameAt(qint64 nowMs);

    qint32 LastTimer = 0;

protected:
    virtual void appInit();
    virtual void UpdateEachFrameProcessing(double dt) { Q_UNUSED(dt); }

private:
    ViewNavigator *m_navigator;
    quint64 m_frames = 0;
    bool m_complete = false;
};
