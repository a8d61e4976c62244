/*
 * Splits the first of the device's languages into language and country, and picks the default sets
 * from the result.
 */
#include "controller/DeviceLanguage.h"

#include "platform/DeviceProfile.h"

void DeviceLanguage::detect()
{
    const QStringList languages = DeviceProfile::current().languages;
    if (!languages.isEmpty()) {
        const QString tag = languages.first();
        // "en-GB" has five characters and gives "en" and "GB"; a bare "de" is taken whole and
        // leaves the country as it was.
        if (tag.size() > 4) {
            m_language = tag.left(2);
            m_country = tag.mid(3, 2);
        } else {
            m_language = tag;
        }
        if (m_language == u"ja" || m_language == u"jp")
            s_isJapanese = true;
    }
    s_wasDetected = true;
}

QString DeviceLanguage::defaultDataClass()
{
    if (!s_wasDetected)
        detect();
    return s_isJapanese ? QStringLiteral("DefaultData_TallowRise_PhrasalVerbs_Japanese")
                        : QStringLiteral("DefaultData_TallowRise_PhrasalVerbs_English");
}

QString DeviceLanguage::speechTag(const QString &language) const
{
    if (language == m_language)
        return language + u'-' + m_country.toUpper();
    return language;
}
