#pragma once

#include <QObject>
#include <QPointer>

class ViewNavigator;

// Shows the system's busy indicator while the loading screen is up: hidden
// when a view transition starts, shown when one ends on the loading screen.
class ActivityIndicatorHook : public QObject
{
    Q_OBJECT
public:
    // Follows this navigator's transitions, none when null.
    void follow(ViewNavigator *navigator);
    void show();
    void hide();
    bool isShown() const { return m_shown; }

private:
    QPointer<ViewNavigator> m_navigator;
    bool m_shown = false;
};
