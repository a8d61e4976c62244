/*
 * Runs one GET at a time and turns its end into one call of onReplyArrived() or
 * onTransportFailure(), which by default send "complete" or "fault". load() clears the last
 * outcome and connects the reply's signals: headers lead to the status hook and a size check,
 * arriving bytes to another size check, the end to onFinished(). The deadline and the size checks
 * end a request early through refuse(). m_reply is set only while a request runs, and the handlers
 * test it because a status hook may drop, restart or destroy the loader.
 */
#include "controller/TextAssetLoader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

Q_LOGGING_CATEGORY(lcWebApi, "tallow.controller.webapi")

TextAssetLoader::TextAssetLoader(QUrl address, QObject *parent)
    : QObject(parent)
    , m_address(std::move(address))
{
    // The network layer's own timeout only catches a transfer that stops; a
    // reply that trickles must end too.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { refuse(QStringLiteral("took longer than %1 ms").arg(m_transferTimeoutMs)); });
}

TextAssetLoader::~TextAssetLoader() { dropReply(); }

QNetworkAccessManager &TextAssetLoader::network()
{
    // One manager for every request, so connections to the service are reused.
    static QPointer<QNetworkAccessManager> manager;
    // The application owns the manager, so the pointer turns null when the application goes and a
    // later one gets a new manager.
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QString TextAssetLoader::loggable(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

void TextAssetLoader::load()
{
    // Everything from the last request goes before the address is checked, so a refused address
    // leaves no old data behind.
    dropReply();
    m_loaded = false;
    m_data.clear();
    m_result.reset();
    m_reportedStatus.reset();

    const QString scheme = m_address.scheme();
    if (!m_address.isValid() || m_address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcWebApi) << "not an http address, request not sent:" << loggable(m_address);
        // With this as the context, the queued call is dropped if the loader is destroyed first.
        QTimer::singleShot(0, this, [this] { onTransportFailure(); });
        return;
    }

    qCDebug(lcWebApi) << "GET" << loggable(m_address);
    m_reply = network().get(QNetworkRequest(m_address));
    // Reading pauses well past the limit, so the size check sees an endless
    // reply before much more of it arrives.
    m_reply->setReadBufferSize(2 * m_maxReplyBytes);
    // Arriving data does not restart the timer, so it bounds the whole request.
    m_deadline.start(m_transferTimeoutMs);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        QPointer<TextAssetLoader> self(this);
        reportStatus(m_reply);
        // The status hook may have destroyed the loader or dropped the reply. Without a length
        // header the value is 0 and passes.
        if (self && m_reply)
            checkSize(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    // Nothing is read before the end, so the bytes available are all those received so far.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { checkSize(m_reply->bytesAvailable()); });
    connect(m_reply, &QNetworkReply::finished, this, &TextAssetLoader::onFinished);
}

const QJsonValue &TextAssetLoader::resultObject()
{
    // The first call fixes the result until the next load(), so ask only once the reply has
    // arrived.
    if (!m_result) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(m_data, &error);
        if (error.error != QJsonParseError::NoError)
            m_result = QJsonValue(QJsonValue::Undefined);
        else
            m_result = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    return *m_result;
}

void TextAssetLoader::reportStatus(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || m_reportedStatus == status.toInt())
        return;
    // Stored before the hook runs. A 404 reported with the headers is thus not reported again from
    // onFinished().
    m_reportedStatus = status.toInt();
    onHttpStatus(*m_reportedStatus);
}

void TextAssetLoader::checkSize(qint64 bytes)
{
    // A reply of exactly the limit passes: by default 8388608 bytes are accepted, one more is
    // refused.
    if (bytes > m_maxReplyBytes)
        refuse(QStringLiteral("reply over %1 bytes").arg(m_maxReplyBytes));
}

void TextAssetLoader::refuse(const QString &reason)
{
    if (!m_reply)
        return;
    qCWarning(lcWebApi).noquote() << "request to" << loggable(m_address) << "dropped:" << reason;
    dropReply();
    onTransportFailure();
}

void TextAssetLoader::onFinished()
{
    QPointer<QNetworkReply> reply = m_reply;
    // Cleared before the status hook, so a reply found in m_reply after it belongs to a new
    // request.
    m_reply.clear();
    m_deadline.stop();
    if (!reply)
        return;
    reply->deleteLater();
    // A listener of the status may have dropped or restarted this request.
    QPointer<TextAssetLoader> self(this);
    reportStatus(reply);
    if (!self || m_reply)
        return;

    if (reply->error() != QNetworkReply::NoError) {
        // The error text quotes the whole address, key included: log only the codes.
        qCWarning(lcWebApi) << "request to" << loggable(m_address) << "failed:" << reply->error() << "HTTP status"
                            << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        onTransportFailure();
        return;
    }
    m_data = reply->readAll();
    onReplyArrived();
}

// Ends the running request without any outcome. abort() emits finished, so the signals are
// disconnected first; otherwise onFinished() would run for a dropped request.
void TextAssetLoader::dropReply()
{
    m_deadline.stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply.clear();
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void TextAssetLoader::onHttpStatus(int) {}

void TextAssetLoader::onReplyArrived()
{
    // Set before sending, so listeners already see loaded() as true.
    m_loaded = true;
    send(COMPLETE);
}

void TextAssetLoader::onTransportFailure() { send(FAULT); }

void TextAssetLoader::send(const QString &type)
{
    Event event(type);
    dispatchEvent(event);
}
