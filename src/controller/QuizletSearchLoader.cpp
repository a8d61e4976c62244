/*
 * Sorts the outcome of a request into a usable reply, no result or a fault. The remembered HTTP
 * status links the callbacks: once a 400 has been reported, a following transport failure stays
 * silent.
 */
#include "controller/QuizletSearchLoader.h"

#include "model/Quizlet.h"

#include <QJsonObject>

QuizletSearchLoader::QuizletSearchLoader(QUrl address, QObject *parent)
    : TextAssetLoader(std::move(address), parent)
{
    setTransferTimeout(Quizlet::transferTimeoutMs());
    setMaxReplyBytes(Quizlet::maxReplyBytes());
}

void QuizletSearchLoader::load()
{
    // Reset for each request; a 400 left from an earlier one would swallow this one's fault.
    m_lastStatus = 0;
    TextAssetLoader::load();
}

void QuizletSearchLoader::onHttpStatus(int status)
{
    m_lastStatus = status;
    if (status == NO_RESULT_STATUS)
        send(NO_RESULT);
}

void QuizletSearchLoader::onReplyArrived()
{
    const QJsonValue &reply = resultObject();
    if (reply.isUndefined()) {
        qCWarning(lcWebApi) << "reply of" << loggable(address()) << "is not JSON," << data().size() << "bytes";
        onTransportFailure();
        return;
    }
    // A reply that is a list has no such field and passes as complete.
    const QJsonValue code = reply.toObject().value(QLatin1String("http_code"));
    if (code.isDouble() && code.toDouble() == NO_RESULT_STATUS) {
        send(NO_RESULT);
        return;
    }
    setLoaded(true);
    send(COMPLETE);
}

void QuizletSearchLoader::onTransportFailure()
{
    // A 400 has already been reported as no result.
    if (m_lastStatus != NO_RESULT_STATUS)
        send(FAULT);
}
