/*
 * Answers HTTP requests from a table of prepared responses and records what was asked and how much
 * was sent. Each accepted socket collects its request until the headers are complete, then gets
 * one response. Everything runs through Qt signals, so the owning thread must run an event loop
 * for answers to go out.
 */
#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <stdexcept>
#include <utility>

namespace pomi::update::test {

LocalHttpServer::LocalHttpServer(const QString& address) {
    // Port 0 lets the system pick a free port, which url() reads back from the server.
    if (!m_server.listen(QHostAddress(address), 0)) {
        throw std::runtime_error("cannot listen on " + address.toStdString() + ": " +
                                 m_server.errorString().toStdString());
    }
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
}

void LocalHttpServer::serve(const QString& path, Response response) {
    m_routes.insert(path, std::move(response));
}

// The path is substituted last, because an escape in it such as %20 would otherwise be taken for a
// placeholder by a later arg().
QString LocalHttpServer::url(const QString& path) const {
    return QString("http://%1:%2%3")
        .arg(m_server.serverAddress().toString())
        .arg(m_server.serverPort())
        .arg(path);
}

void LocalHttpServer::onConnection() {
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        // The count covers headers as well as bodies.
        connect(socket, &QTcpSocket::bytesWritten, this,
                [this](qint64 count) { m_bytesSent += count; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::onReadable(QTcpSocket* socket) {
    // A request may arrive in pieces, so the bytes so far are kept on the socket itself until the
    // blank line appears.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    // "GET /a HTTP/1.1" gives "/a"; a line without a space gives an empty path, which is still
    // recorded.
    const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
    m_requests.append(path);

    const Response response = m_routes.value(path, Response{404, "Not found"});
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    if (response.announceLength) {
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    if (!response.location.isEmpty()) {
        head += "Location: " + response.location + "\r\n";
    }
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    if (response.stall) {
        // With a 10-byte body, 5 bytes go out and the connection stays open, leaving the client
        // waiting for the rest.
        socket->write(head + response.body.left(response.body.size() / 2));
        return;
    }
    socket->write(head + response.body);
    // Pending data is still written before the socket closes, and that close marks the body's end
    // when no length was announced.
    socket->disconnectFromHost();
}

}  // namespace pomi::update::test
