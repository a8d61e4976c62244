/*
 * Keeps a screen's state and life flags, set before the signals go out, so that slots read the new
 * values; a repeated call emits nothing.
 */
#include "platform/View.h"

View::View(QWidget *parent) : QWidget(parent) {}

void View::setCurrentState(const QString &state)
{
    if (state == m_currentState)
        return;
    m_currentState = state;
    Q_EMIT currentStateChanged(state);
    Q_EMIT stateChangeComplete();
}

void View::markInitialized()
{
    if (m_initialized)
        return;
    m_initialized = true;
    Q_EMIT initialize();
}

void View::markAdded()
{
    if (m_onStage)
        return;
    m_onStage = true;
    Q_EMIT addedToStage();
    // A view shown again after being covered gets addedToStage alone.
    if (!m_creationComplete) {
        m_creationComplete = true;
        Q_EMIT creationComplete();
    }
}

void View::markRemoved()
{
    if (!m_onStage)
        return;
    m_onStage = false;
    Q_EMIT removedFromStage();
}
