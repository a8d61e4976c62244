/*
 * Records events in memory and in the log; timed events also sit in a set of running names until
 * they are ended.
 */
#include "platform/Analytics.h"

Q_LOGGING_CATEGORY(lcAnalytics, "tallow.platform.analytics")

Analytics &Analytics::instance()
{
    static Analytics analytics;
    return analytics;
}

void Analytics::startSession(const QString &applicationKey)
{
    m_session = !applicationKey.isEmpty();
    qCInfo(lcAnalytics) << "session started" << (m_session ? "with a key" : "without a key");
}

void Analytics::logEvent(const QString &name, const QVariantMap &parameters)
{
    // The list keeps repeats in order, while the parameters of an earlier event with the same name
    // are replaced.
    m_events << name;
    m_parameters.insert(name, parameters);
    qCDebug(lcAnalytics).noquote() << "event" << name << parameters;
}

void Analytics::startTimedEvent(const QString &name)
{
    m_timed.insert(name);
    m_events << name;
    qCDebug(lcAnalytics).noquote() << "timed event started" << name;
}

void Analytics::endTimedEvent(const QString &name)
{
    // Ending an event that is not running changes nothing and logs nothing.
    if (m_timed.remove(name))
        qCDebug(lcAnalytics).noquote() << "timed event ended" << name;
}
