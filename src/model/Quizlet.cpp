/*
 * Builds the endpoint addresses and request limits from the settings, reading them anew on each
 * call, so nothing here has to be reset when a setting changes.
 */
#include "model/Quizlet.h"

#include "platform/AppSettings.h"

namespace {
QString apiBase()
{
    QString base = AppSettings::value(Quizlet::API_BASE_SETTING, Quizlet::DEFAULT_API_BASE).toString();
    // The endpoint paths begin with a slash, so a base ending in "//" loses both here.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}
} // namespace

QString Quizlet::CLIENT_ID()
{
    return AppSettings::value(CLIENT_ID_SETTING, QStringLiteral("Tr7mQ2vKp9LwZ4nB")).toString();
}

QString Quizlet::SET_QUERY_URL() { return apiBase() + QStringLiteral("/2.0/search/universal"); }

QString Quizlet::SET_LOAD_URL() { return apiBase() + QStringLiteral("/2.0/sets"); }

int Quizlet::transferTimeoutMs()
{
    bool ok = false;
    const int ms = AppSettings::value(TRANSFER_TIMEOUT_SETTING, DEFAULT_TRANSFER_TIMEOUT_MS).toInt(&ok);
    // Text that is no number, 0 and negative values give the default, so no setting can remove the
    // limit.
    return ok && ms > 0 ? ms : DEFAULT_TRANSFER_TIMEOUT_MS;
}

qint64 Quizlet::maxReplyBytes()
{
    bool ok = false;
    const qint64 bytes = AppSettings::value(MAX_REPLY_BYTES_SETTING, DEFAULT_MAX_REPLY_BYTES).toLongLong(&ok);
    return ok && bytes > 0 ? bytes : DEFAULT_MAX_REPLY_BYTES;
}
