#pragma once

#include <QString>

// The device's preferred language, read once, and what follows from it: the
// Japanese edition of the default sets and the country of the speech tags.
class DeviceLanguage
{
public:
    void detect();
    // Set by the first detection on a Japanese device, for the process.
    static bool isJapanese() { return s_isJapanese; }
    static bool wasDetected() { return s_wasDetected; }

    const QString &language() const { return m_language; }
    const QString &country() const { return m_country; }

    // The embedded default sets to install; detects the language first if
    // that has not happened yet.
    QString defaultDataClass();
    // The device's own language is spoken with its country, as "en-GB".
    QString speechTag(const QString &language) const;

private:
    static inline bool s_isJapanese = false;
    static inline bool s_wasDetected = false;
    QString m_language = QStringLiteral("en");
    QString m_country = QStringLiteral("US");
};
