#pragma once

#include "controller/IAssetLoader.h"
#include "platform/EventDispatcher.h"

#include <QByteArray>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcWebApi)

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one address with an HTTP GET and keeps the reply's text. Sends
// "complete" when the reply has arrived and "fault" on a transport failure:
// no connection, an HTTP error status, a request that has not ended within
// the transfer timeout of its start, a reply larger than the reply limit
// (refused as soon as its size is known, the rest is not read), or an
// address that is not http or https.
// Outcomes arrive on a later turn of the event loop, never inside load().
//
// The address may carry a key in its query: it is logged without it. Do not
// destroy a loader from inside one of its own events; use deleteLater().
class TextAssetLoader : public QObject, public EventDispatcher, public IAssetLoader
{
    Q_OBJECT

public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString FAULT = QStringLiteral("fault");
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;
    static constexpr qint64 DEFAULT_MAX_REPLY_BYTES = 8 * 1024 * 1024;

    explicit TextAssetLoader(QUrl address, QObject *parent = nullptr);
    ~TextAssetLoader() override;

    const QUrl &address() const { return m_address; }

    // The search text the request belongs to.
    const QString &term() const { return m_term; }
    void setTerm(const QString &term) { m_term = term; }

    // The longest a request may take, from its start to its last byte.
    int transferTimeout() const { return m_transferTimeoutMs; }
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }
    qint64 maxReplyBytes() const { return m_maxReplyBytes; }
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }

    bool loaded() const override { return m_loaded; }
    // Starts the request; a request still running is dropped first.
    void load() override;

    const QByteArray &data() const { return m_data; }
    // The reply parsed as JSON on first access, and kept; undefined when the
    // reply is not JSON.
    const QJsonValue &resultObject();

    // The address without its query, fit for a log.
    static QString loggable(const QUrl &url);

protected:
    // Each HTTP status reported for the request, once.
    virtual void onHttpStatus(int status);
    // The reply has arrived without a transport error.
    virtual void onReplyArrived();
    virtual void onTransportFailure();

    void setLoaded(bool loaded) { m_loaded = loaded; }
    void send(const QString &type);

private:
    static QNetworkAccessManager &network();
    void reportStatus(QNetworkReply *reply);
    void checkSize(qint64 bytes);
    void refuse(const QString &reason);
    void onFinished();
    void dropReply();

    QUrl m_address;
    QString m_term;
    int m_transferTimeoutMs = DEFAULT_TRANSFER_TIMEOUT_MS;
    qint64 m_maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
    QTimer m_deadline;
    QPointer<QNetworkReply> m_reply;
    std::optional<int> m_reportedStatus;
    bool m_loaded = false;
    QByteArray m_data;
    std::optional<QJsonValue> m_result;
};
