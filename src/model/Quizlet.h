#pragma once

#include <QString>

// The flash-card service's settings. The API address and the client id are
// installation settings (QSettings, built-in defaults) so that a deployment
// or a test can point the client elsewhere. The client id is a secret of the
// app: never log it, nor an address that carries it in its query.
class Quizlet
{
public:
    Quizlet() = delete;

    static inline const QString API_BASE_SETTING = QStringLiteral("quizlet/apiBase");
    static inline const QString CLIENT_ID_SETTING = QStringLiteral("quizlet/clientId");
    static inline const QString TRANSFER_TIMEOUT_SETTING = QStringLiteral("quizlet/transferTimeoutMs");
    static inline const QString MAX_REPLY_BYTES_SETTING = QStringLiteral("quizlet/maxReplyBytes");

    static inline const QString HOME_PAGE_SETTING = QStringLiteral("quizlet/homePage");

    static inline const QString DEFAULT_API_BASE = QStringLiteral("https://api.quizlet.com");
    static inline const QString DEFAULT_HOME_PAGE = QStringLiteral("https://quizlet.com");
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;
    // Far above any real set or search, far below what would strain memory.
    static constexpr qint64 DEFAULT_MAX_REPLY_BYTES = 8 * 1024 * 1024;

    // The preview refuses fewer entries; saving needs more.
    static constexpr int MIN_TERMS_COUNT = 5;
    // What is kept of a set's title, description or definition: more than
    // any screen shows, so that one huge text can neither stall the screens
    // that fit it nor fill memory.
    static constexpr int MAX_TEXT_LENGTH = 2000;

    static QString CLIENT_ID();
    // The search endpoint: the API address and "/2.0/search/universal".
    static QString SET_QUERY_URL();
    // The set endpoint: the API address and "/2.0/sets".
    static QString SET_LOAD_URL();
    // A request that has not ended this long after its start is a transport failure.
    static int transferTimeoutMs();
    // A reply larger than this is a transport failure.
    static qint64 maxReplyBytes();
};
