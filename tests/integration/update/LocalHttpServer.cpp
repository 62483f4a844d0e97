/*
 * Answers HTTP requests for the update tests from a table of prepared responses, driven by Qt
 * signals, so the owning thread must run an event loop. Each connection collects its request until
 * the headers are complete, records the path, gets one response and is closed, unless the response
 * is meant to stall.
 */
#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <stdexcept>
#include <utility>

namespace pomi::update::test {

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system choose a free port; url() reads the chosen one back.
    if (!m_server.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("cannot listen on 127.0.0.1: " +
                                 m_server.errorString().toStdString());
    }
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

void LocalHttpServer::serve(const QString& path, Response response) {
    m_routes.insert(path, std::move(response));
}

QString LocalHttpServer::url(const QString& path) const {
    return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void LocalHttpServer::onConnection() {
    // One signal may stand for several waiting connections.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::onReadable(QTcpSocket* socket) {
    // A request can arrive in pieces, so the bytes so far are kept on the socket itself.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    // "GET /file HTTP/1.1" gives "/file".
    const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
    m_requests.append(path);

    const Response response = m_routes.value(path, Response{404, "Not found"});
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n" +
                      "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n" +
                      "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    if (response.stall) {
        // Content-Length promises the full body, so after 5 of 10 bytes the client keeps waiting
        // on an open connection.
        socket->write(head + response.body.left(response.body.size() / 2));
        return;
    }
    socket->write(head + response.body);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
}

}  // namespace pomi::update::test
