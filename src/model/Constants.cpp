/*
 * Looks up each link, store id and key in AppSettings on every call, under the setting key
 * declared in the header, and passes the built-in default to use when nothing is set. Nothing is
 * cached here.
 */
#include "model/Constants.h"

#include "platform/AppSettings.h"

QString Constants::RATE_BOX_MAIL_TO()
{
    return AppSettings::value(RATE_BOX_MAIL_TO_SETTING, QStringLiteral("mailto:hello@tallowrise.example")).toString();
}

QString Constants::RATE_BOX_FACEBOOK_APP_LINK()
{
    return AppSettings::value(RATE_BOX_FACEBOOK_APP_LINK_SETTING, QStringLiteral("https://www.facebook.com/tallowrise"))
        .toString();
}

QString Constants::PRODUCT_WEB_SITE_LINK()
{
    return AppSettings::value(PRODUCT_WEB_SITE_LINK_SETTING, QStringLiteral("https://www.tallowrise.example/")).toString();
}

QString Constants::RATE_BOX_APPLICATION_ID()
{
    // Kept as text although the default is all digits, so it is never subject to number ranges or
    // formatting.
    return AppSettings::value(RATE_BOX_APPLICATION_ID_SETTING, QStringLiteral("1480000001")).toString();
}

QString Constants::GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID()
{
    return AppSettings::value(GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID_SETTING, QStringLiteral("com.tallowrise.game"))
        .toString();
}

QString Constants::ANALYTICS_APPLICATION_ID()
{
    return AppSettings::value(ANALYTICS_APPLICATION_ID_SETTING, QStringLiteral("TALLOWRISE0000000001")).toString();
}
