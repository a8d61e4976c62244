#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests that talk to web services.
// Routes are matched by exact path; an unknown path answers 404. Requests
// may share a kept-alive connection. Every request is counted and kept, also
// those of routes that never answer or that drop the connection.
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QString path;            // decoded path, without the query
        QByteArray target;       // the request target exactly as sent
        QByteArray rawQuery;     // the part after "?", still encoded
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;

        QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    };

    struct Response
    {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        Response &addHeader(const QByteArray &name, const QByteArray &value)
        {
            headers.append({name, value});
            return *this;
        }

        static Response text(const QByteArray &body, int status = 200);
        static Response json(const QByteArray &body, int status = 200);
        static Response bytes(const QByteArray &body, const QByteArray &contentType, int status = 200);
    };

    using Handler = std::function<Response(const Request &)>;

    // A body written piece by piece: `bodyBytes` of filler, `chunkBytes` at a
    // time, every `intervalMs`, or as fast as the client reads when that is 0.
    // Its length is declared in Content-Length unless `declareLength` is off.
    struct Stream
    {
        qint64 bodyBytes = 0;
        qint64 chunkBytes = 64 * 1024;
        int intervalMs = 0;
        bool declareLength = true;
        QByteArray contentType = "application/json";
    };

    explicit TestHttpServer(QObject *parent = nullptr);
    ~TestHttpServer() override;

    // Binds to 127.0.0.1; port 0 takes any free port.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // The server's address for a path (and optional encoded query).
    QUrl url(const QString &path = QStringLiteral("/"), const QString &query = QString()) const;

    void route(const QString &path, Handler handler);
    // The request is read and counted, and its connection stays open without an answer.
    void routeNeverAnswers(const QString &path);
    // The request is read and counted, then the connection is closed without an answer.
    void routeDropsConnection(const QString &path);
    // Answers 200 and streams the body until it is all written or the client goes.
    void routeStreams(const QString &path, const Stream &stream);
    // Body bytes that streamed routes have handed to the connection so far.
    qint64 streamedBytes() const { return m_streamedBytes; }

    int requestCount() const { return m_requests.size(); }
    int requestCount(const QString &path) const;
    const QList<Request> &requests() const { return m_requests; }
    const Request &lastRequest() const;
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const TestHttpServer::Request &request);

private:
    enum class Kind { Answer, NeverAnswer, DropConnection, Streams };
    struct Route
    {
        Kind kind = Kind::Answer;
        Handler handler;
        Stream stream;
    };

    void onNewConnection();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request, bool keepAlive);
    static void writeResponse(QTcpSocket *socket, const Response &response, bool keepAlive);
    void startStream(QTcpSocket *socket, const Stream &stream);

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    qint64 m_streamedBytes = 0;
};
