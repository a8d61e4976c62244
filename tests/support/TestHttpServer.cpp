/*
 * Gathers bytes per socket until a whole HTTP request has arrived, records it, announces it and
 * answers by the route stored for its decoded path. A read parses as many complete requests as the
 * buffer holds, so a request split over several reads waits and several sent together are answered
 * in order. Routes that stall, stream or drop mark their socket, and later input on it is ignored.
 * Everything runs on socket and timer signals, so an event loop must be running for requests to be
 * served.
 */
#include "support/TestHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {
// The limit of 65536 bytes is tested while the blank line after the headers has not been found:
// 65536 bytes still wait, 65537 get a 431.
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
// Kept as a dynamic property on the socket, so it goes with the socket; a socket without it reads
// as false.
const char *const kStalledProperty = "testHttpServerStalled";

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Decodes a complete chunked body starting at `from`; returns false while
// more bytes are needed. `end` is set past the final chunk and trailers.
bool decodeChunked(const QByteArray &data, qsizetype from, QByteArray &body, qsizetype &end, bool &malformed)
{
    // The caller decodes from the first chunk again after each read, so nothing of an earlier pass
    // is kept. With from = 0, "4\r\nabcd\r\n0\r\n\r\n" moves pos to 3, 9 and 12, and end becomes
    // 14.
    body.clear();
    qsizetype pos = from;
    for (;;) {
        const qsizetype lineEnd = data.indexOf("\r\n", pos);
        if (lineEnd < 0)
            return false;
        QByteArray sizeText = data.mid(pos, lineEnd - pos);
        // A chunk extension after the semicolon is cut off: "1A;x=y" leaves "1A", which is 26
        // bytes.
        sizeText = sizeText.left(sizeText.indexOf(';') < 0 ? sizeText.size() : sizeText.indexOf(';')).trimmed();
        bool ok = false;
        const qsizetype size = sizeText.toLongLong(&ok, 16);
        if (!ok || size < 0) {
            // True here means only that no more bytes are needed; end is left untouched, so the
            // caller must look at malformed first. An empty size line also ends up here.
            malformed = true;
            return true;
        }
        pos = lineEnd + 2;
        if (size == 0) {
            const qsizetype trailersEnd = data.indexOf("\r\n", pos);
            if (trailersEnd < 0)
                return false;
            // Trailer lines follow the last chunk, so the body ends at their blank line; without
            // trailers the blank line comes at once.
            if (trailersEnd != pos) {
                const qsizetype blank = data.indexOf("\r\n\r\n", pos);
                if (blank < 0)
                    return false;
                end = blank + 4;
            } else {
                end = pos + 2;
            }
            return true;
        }
        // The extra 2 is the line break after the chunk's data, which is skipped but not added to
        // the body.
        if (data.size() < pos + size + 2)
            return false;
        body += data.mid(pos, size);
        pos += size + 2;
    }
}
} // namespace

TestHttpServer::Response TestHttpServer::Response::text(const QByteArray &body, int status)
{
    return bytes(body, "text/plain; charset=utf-8", status);
}

TestHttpServer::Response TestHttpServer::Response::json(const QByteArray &body, int status)
{
    return bytes(body, "application/json; charset=utf-8", status);
}

TestHttpServer::Response TestHttpServer::Response::bytes(const QByteArray &body, const QByteArray &contentType,
                                                         int status)
{
    Response response;
    response.status = status;
    response.addHeader(QByteArrayLiteral("Content-Type"), contentType);
    response.body = body;
    return response;
}

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer()
{
    // The sockets are the server's children; stop their signals reaching us
    // while members are being torn down.
    for (QTcpSocket *socket : m_buffers.keys())
        socket->disconnect(this);
}

bool TestHttpServer::listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }

quint16 TestHttpServer::port() const { return m_server.serverPort(); }

QUrl TestHttpServer::url(const QString &path, const QString &query) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    // Read at the time of the call, so with a free port chosen by the system the address is right
    // only after listen().
    url.setPort(port());
    url.setPath(path);
    // Setting an empty but non-null query would leave a bare "?" at the end of the address.
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

void TestHttpServer::route(const QString &path, Handler handler)
{
    // A second registration for the same path replaces the first, whatever its kind.
    m_routes.insert(path, Route{Kind::Answer, std::move(handler)});
}

void TestHttpServer::routeNeverAnswers(const QString &path) { m_routes.insert(path, Route{Kind::NeverAnswer, {}}); }

void TestHttpServer::routeDropsConnection(const QString &path)
{
    m_routes.insert(path, Route{Kind::DropConnection, {}});
}

void TestHttpServer::routeStreams(const QString &path, const Stream &stream)
{
    m_routes.insert(path, Route{Kind::Streams, {}, stream});
}

int TestHttpServer::requestCount(const QString &path) const
{
    return int(std::count_if(m_requests.cbegin(), m_requests.cend(),
                             [&path](const Request &request) { return request.path == path; }));
}

const TestHttpServer::Request &TestHttpServer::lastRequest() const
{
    // The returned reference points into m_requests, so copy the request if it must outlast the
    // next one or clearRequests().
    Q_ASSERT(!m_requests.isEmpty());
    return m_requests.constLast();
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Having an entry here marks a socket as still connected; readFrom tests for it before and
        // after answering.
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer goes at once, but the socket is emitting this very signal, so its
            // deletion waits for the event loop.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::readFrom(QTcpSocket *socket)
{
    if (!m_buffers.contains(socket) || socket->property(kStalledProperty).toBool())
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();

    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            if (buffer.size() > kMaxHeaderBytes) {
                writeResponse(socket, Response::text("header too large", 431), false);
                socket->disconnectFromHost();
            }
            return;
        }

        // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes
        // off.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
            writeResponse(socket, Response::text("bad request line", 400), false);
            socket->disconnectFromHost();
            return;
        }

        Request request;
        request.method = requestLine[0];
        request.target = requestLine[1];
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            // Lines without a colon, or with nothing before it, are skipped. When a name is
            // repeated, the last value replaces the earlier ones.
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }

        const qsizetype bodyStart = headerEnd + 4;
        qsizetype requestEnd = bodyStart;
        // Chunked encoding is looked at first, so a Content-Length sent beside it is not used.
        if (request.header("transfer-encoding").toLower().contains("chunked")) {
            bool malformed = false;
            if (!decodeChunked(buffer, bodyStart, request.body, requestEnd, malformed))
                return;
            if (malformed) {
                writeResponse(socket, Response::text("bad chunk", 400), false);
                socket->disconnectFromHost();
                return;
            }
        } else {
            // Starts true because a missing Content-Length means an empty body and is not an
            // error.
            bool ok = true;
            const QByteArray lengthText = request.header("content-length");
            const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
            if (!ok || length < 0) {
                writeResponse(socket, Response::text("bad content length", 400), false);
                socket->disconnectFromHost();
                return;
            }
            // Nothing has been removed from the buffer yet, so the next read parses this request
            // again from its first line.
            if (buffer.size() < bodyStart + length)
                return;
            request.body = buffer.mid(bodyStart, length);
            requestEnd = bodyStart + length;
        }
        // Whatever follows belongs to the next request: with bodyStart 100 and length 20, a buffer
        // of 150 bytes keeps its last 30.
        buffer.remove(0, requestEnd);

        const qsizetype queryStart = request.target.indexOf('?');
        const QByteArray rawPath = queryStart < 0 ? request.target : request.target.left(queryStart);
        request.rawQuery = queryStart < 0 ? QByteArray() : request.target.mid(queryStart + 1);
        request.path = QUrl::fromPercentEncoding(rawPath);
        request.query = QUrlQuery(QString::fromUtf8(request.rawQuery));

        const QByteArray connection = request.header("connection").toLower();
        // HTTP/1.1 keeps the connection unless told to close it; other 1.x versions close it
        // unless keep-alive is asked for.
        const bool keepAlive = requestLine[2] == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";

        // Recorded before the route is looked up, so unknown paths count too; requests refused
        // above as malformed do not.
        m_requests.append(request);
        emit requestReceived(request);
        answer(socket, request, keepAlive);
        // The answer may have ended the connection, and abort() removes the socket's buffer
        // through the disconnected signal. The reference held here would then dangle, so this test
        // must come before the next pass.
        if (!m_buffers.contains(socket) || socket->property(kStalledProperty).toBool()
            || socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void TestHttpServer::answer(QTcpSocket *socket, const Request &request, bool keepAlive)
{
    const auto it = m_routes.constFind(request.path);
    if (it == m_routes.cend()) {
        writeResponse(socket, Response::text("not found", 404), keepAlive);
    } else if (it->kind == Kind::NeverAnswer) {
        // The mark makes readFrom leave further bytes alone, so later requests on this connection
        // are neither counted nor answered.
        socket->setProperty(kStalledProperty, true);
        return;
    } else if (it->kind == Kind::Streams) {
        socket->setProperty(kStalledProperty, true);
        startStream(socket, it->stream);
        return;
    } else if (it->kind == Kind::DropConnection) {
        socket->setProperty(kStalledProperty, true);
        // Closes at once, whereas disconnectFromHost() first lets pending data go out.
        socket->abort();
        return;
    } else {
        writeResponse(socket, it->handler(request), keepAlive);
    }
    // The response just written is still sent in full before the connection closes.
    if (!keepAlive)
        socket->disconnectFromHost();
}

void TestHttpServer::startStream(QTcpSocket *socket, const Stream &stream)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + stream.contentType + "\r\n";
    // Without a declared length the client can tell the end of the body only by the connection
    // closing.
    if (stream.declareLength)
        head += "Content-Length: " + QByteArray::number(stream.bodyBytes) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    // Bounded by the body's length; ends early when the client goes.
    auto left = std::make_shared<qint64>(stream.bodyBytes);
    // This lambda is copied into the signal connection, so the remaining count sits behind a
    // shared pointer and all copies lower the same number.
    auto writeNext = [this, socket, left, stream] {
        if (*left <= 0 || socket->state() != QAbstractSocket::ConnectedState)
            return;
        // The last piece may be shorter: 150000 bytes in pieces of 65536 go out as 65536, 65536
        // and 18928.
        const qint64 size = std::min(*left, stream.chunkBytes);
        socket->write(QByteArray(size, ' '));
        *left -= size;
        m_streamedBytes += size;
        if (*left == 0)
            socket->disconnectFromHost();
    };
    if (stream.intervalMs > 0) {
        // As a child of the socket, the timer stops when the socket is deleted.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, writeNext);
        timer->start(stream.intervalMs);
    } else {
        // The next piece is written only once the socket's own buffer is empty, so a slow reader
        // holds the stream back and the body does not pile up in memory.
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket, writeNext] {
            if (socket->bytesToWrite() == 0)
                writeNext();
        });
        writeNext();
    }
}

void TestHttpServer::writeResponse(QTcpSocket *socket, const Response &response, bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers) {
        // Both headers are worked out below from the real body and keepAlive; a route's own copies
        // would contradict or double them.
        if (name.compare("content-length", Qt::CaseInsensitive) != 0 && name.compare("connection", Qt::CaseInsensitive) != 0)
            head += name + ": " + value + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    head += "\r\n";
    socket->write(head);
    socket->write(response.body);
}
