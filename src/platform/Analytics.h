#pragma once

#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QVariantMap>

Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)

// The usage-analytics extension of the mobile edition. On the desktop it sends
// nothing anywhere: it keeps what it was told for tests and writes it to its
// log category. The application key is never logged.
class Analytics
{
public:
    static Analytics &instance();

    void startSession(const QString &applicationKey);
    bool hasSession() const { return m_session; }
    void logEvent(const QString &name, const QVariantMap &parameters = {});
    void startTimedEvent(const QString &name);
    void endTimedEvent(const QString &name);

    const QStringList &loggedEvents() const { return m_events; }
    // The parameters the event was last logged with.
    QVariantMap lastParameters(const QString &name) const { return m_parameters.value(name); }
    bool isTimedEventRunning(const QString &name) const { return m_timed.contains(name); }
    void clearLog()
    {
        m_events.clear();
        m_parameters.clear();
    }

private:
    bool m_session = false;
    QStringList m_events;
    QHash<QString, QVariantMap> m_parameters;
    QSet<QString> m_timed;
};
