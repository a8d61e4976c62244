#pragma once

#include <QPointer>
#include <QWidget>

class BusyIndicator;

// The native activity indicator: a busy overlay over the main window. Without
// a host window (tests of logic) it only remembers whether it is showing.
class ActivityIndicator
{
public:
    static ActivityIndicator &instance();

    void setHost(QWidget *host);
    void show();
    void hide();
    bool isShowing() const { return m_showing; }

private:
    void place();

    QPointer<QWidget> m_host;
    QPointer<BusyIndicator> m_overlay;
    bool m_showing = false;
};
