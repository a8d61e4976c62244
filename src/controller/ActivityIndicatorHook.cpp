/*
 * Ties the busy indicator to a navigator's transitions. The m_shown flag lets show and hide be
 * called repeatedly: the platform indicator is only told when the state changes.
 */
#include "controller/ActivityIndicatorHook.h"

#include "platform/ActivityIndicator.h"
#include "platform/ViewNavigator.h"
#include "views/LoadingView.h"

void ActivityIndicatorHook::follow(ViewNavigator *navigator)
{
    // Without this, transitions of the navigator followed before would still show and hide the
    // indicator.
    if (m_navigator)
        m_navigator->disconnect(this);
    m_navigator = navigator;
    if (!m_navigator)
        return;
    connect(m_navigator, &ViewNavigator::transitionStart, this, [this] { hide(); });
    connect(m_navigator, &ViewNavigator::transitionEnd, this, [this] {
        if (m_navigator && qobject_cast<LoadingView *>(m_navigator->activeView()))
            show();
    });
}

void ActivityIndicatorHook::show()
{
    if (m_shown)
        return;
    ActivityIndicator::instance().show();
    m_shown = true;
}

void ActivityIndicatorHook::hide()
{
    if (!m_shown)
        return;
    ActivityIndicator::instance().hide();
    m_shown = false;
}
