#include "app/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The frame is known only once the window manager has framed the window,
// which happens after it is shown; at that moment a frame that reaches past
// the available area is moved inside, or the window maximized where it
// cannot fit. Where nothing frames the window, there is nothing to fit.
class FrameFitter : public QObject
{
public:
    explicit FrameFitter(QWidget &window) : QObject(&window), m_window(window) { window.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && m_window.frameGeometry() != m_window.geometry()) {
            fit();
            deleteLater();
        }
        return false;
    }

private:
    void fit()
    {
        const QScreen *screen = m_window.screen();
        if (!screen || m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        const QRect available = screen->availableGeometry();
        const QRect frame = m_window.frameGeometry();
        if (available.contains(frame))
            return;
        if (frame.width() > available.width() || frame.height() > available.height()) {
            m_window.showMaximized();
            return;
        }
        QRect inside = frame;
        inside.moveLeft(std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
        inside.moveTop(std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
        m_window.move(inside.topLeft());
    }

    QWidget &m_window;
};

} // namespace

namespace WindowPlacement {

void show(QWidget &window, QSize preferred)
{
    const QScreen *screen = window.screen();
    const QSize available = screen ? screen->availableGeometry().size() : preferred;
    // Also the size the window returns to from maximized.
    window.resize(preferred.boundedTo(available).expandedTo(window.minimumSize()));
    // No room for a frame around the preferred size: the window manager
    // knows its frame and fits the window to the screen.
    if (preferred.width() >= available.width() || preferred.height() >= available.height()) {
        window.showMaximized();
        return;
    }
    new FrameFitter(window);
    window.show();
}

} // namespace WindowPlacement
