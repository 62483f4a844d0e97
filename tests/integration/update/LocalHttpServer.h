#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <utility>

class QTcpSocket;

namespace pomi::update::test {

// A small HTTP/1.1 server on a loopback address (ephemeral port) that answers GET requests
// from a table of paths, on the thread that owns it.
class LocalHttpServer final : public QObject {
public:
    struct Response {
        Response(int status = 200, QByteArray body = {}, bool stall = false)
            : status(status), body(std::move(body)), stall(stall) {}
        // A 302 to `location`.
        static Response redirect(QByteArray location) {
            Response response(302);
            response.location = std::move(location);
            return response;
        }

        int status;
        QByteArray body;
        bool stall;                  // send the headers and half the body, then nothing more
        QByteArray location;         // with a 3xx status: where the redirect leads
        bool announceLength = true;  // false: no Content-Length, the body ends with the connection
    };

    // 127.0.0.1 by default; 127.0.0.2 is this machine too, under a name the update rule refuses.
    explicit LocalHttpServer(const QString& address = "127.0.0.1");

    void serve(const QString& path, Response response);
    QString url(const QString& path) const;
    // The paths asked for, in order.
    const QStringList& requests() const { return m_requests; }
    // The bytes of answers handed to the network so far.
    qint64 bytesSent() const { return m_bytesSent; }
    // Stops listening; the port then refuses connections.
    void close() { m_server.close(); }

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QStringList m_requests;
    qint64 m_bytesSent = 0;
};

}  // namespace pomi::update::test
