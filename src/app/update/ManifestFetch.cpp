/*
 * Fetches the manifest with a GET and waits for it in a local event loop. The reply is registered
 * with the channel before the wait and taken off it afterwards. The result is then judged in a
 * fixed order: HTTP status, size, network error.
 */
#include "app/update/ManifestFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>
#include <memory>
#include <string>

namespace pomi::update {

Result<QByteArray> fetchManifest(const QUrl& url, int timeoutMs, std::int64_t maxBytes,
                                 WorkerChannel& channel) {
    using R = Result<QByteArray>;
    const std::string address = url.toString().toStdString();
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    // Declared after `network`, so the reply is destroyed before its manager.
    const std::unique_ptr<QNetworkReply> reply(network.get(request));
    if (!channel.watch(reply.get())) {
        return R::failure("Update check cancelled");
    }
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&tooLarge, maxBytes, reply = reply.get()](qint64 received, qint64 total) {
                         // An announced length over the limit stops the request early; an unknown
                         // length arrives as -1 and leaves `received` to decide. The flag is set
                         // before abort, which can emit signals while it runs, and so prevents a
                         // second abort.
                         if (!tooLarge && (received > maxBytes || total > maxBytes)) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply has already finished, its signal is past and the loop would wait for a quit
    // that never comes.
    if (!reply->isFinished()) {
        loop.exec();
    }
    // The channel has to let go of the reply before it is destroyed on return.
    channel.unwatch();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tested before error(), because Qt reports statuses such as 404 as errors too and the message
    // should give the number. Without an HTTP answer the attribute is invalid.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        return R::failure("Server answered HTTP " + std::to_string(status.toInt()) + " for " +
                          address);
    }
    // Aborting also sets a network error, so the size has to be tested first. The byte count
    // covers a body that the progress signal did not catch.
    if (tooLarge || reply->bytesAvailable() > maxBytes) {
        return R::failure("The manifest at " + address + " is larger than " +
                          std::to_string(maxBytes) + " bytes");
    }
    if (reply->error() != QNetworkReply::NoError) {
        return R::failure("Could not fetch " + address + ": " + reply->errorString().toStdString());
    }
    return reply->readAll();
}

}  // namespace pomi::update
