#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace pomi::update::test {

// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) that answers GET requests from a
// table of paths, on the thread that owns it.
class LocalHttpServer final : public QObject {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        bool stall = false;  // send the headers and half the body, then nothing more
    };

    LocalHttpServer();

    void serve(const QString& path, Response response);
    QString url(const QString& path) const;
    // The paths asked for, in order.
    const QStringList& requests() const { return m_requests; }
    // Stops listening; the port then refuses connections.
    void close() { m_server.close(); }

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QStringList m_requests;
};

}  // namespace pomi::update::test
