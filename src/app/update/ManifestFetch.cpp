/*
 * Runs one HTTP GET to its end on the calling thread by spinning a local event loop, and returns
 * the body or the reason it failed. Signal handlers collect the data and record why they cut the
 * request off, in locals captured by reference; the code after the loop turns these into one
 * result. A refused redirect is reported first, then a bad HTTP status, then an oversized body,
 * then a network error, because an abort also sets the reply's error.
 */
#include "app/update/ManifestFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/update/EndpointPolicy.h"
#include "app/update/RedirectGuard.h"

namespace pomi::update {

namespace {

// What Qt may read ahead of us. Without a bound its network thread reads a huge answer
// whole, however early the reply is aborted here.
constexpr qint64 kReadAhead = 64 * 1024;

}  // namespace

Result<QByteArray> fetchManifest(const QUrl& url, int timeoutMs, std::int64_t maxBytes,
                                 WorkerChannel& channel) {
    using R = Result<QByteArray>;
    const std::string address = url.toString().toStdString();
    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> reply(network.get(guardedRequest(url, timeoutMs)));
    // Registered before the loop starts, so a refusal ends the call without waiting; the matching
    // unwatch runs before the reply is destroyed.
    if (!channel.watch(reply.get())) {
        return R::failure("Update check cancelled");
    }
    reply->setReadBufferSize(std::min<qint64>(kReadAhead, maxBytes + 1));
    std::optional<std::string> refusal;
    guardRedirects(*reply, checkEndpoint,
                   [&refusal, reply = reply.get()](const std::string& reason) {
                       refusal = reason;
                       reply->abort();
                   });
    QByteArray body;
    bool tooLarge = false;
    const auto cutOff = [&tooLarge, reply = reply.get()] {
        tooLarge = true;
        reply->abort();
    };
    // The announced size ends it before the body; the body is read as it arrives.
    QObject::connect(
        reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&, reply = reply.get()] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBytes) {
                cutOff();
            }
        });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&, reply = reply.get()] {
        if (tooLarge) {
            return;
        }
        // Asks for at most one byte past the limit: with maxBytes 100 and 90 held it reads up to
        // 11, and a size of 101 proves the body too large without storing more.
        body += reply->read(maxBytes + 1 - body.size());
        if (body.size() > maxBytes) {
            cutOff();
        }
    });
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply already finished will not emit finished again, so entering the loop would wait
    // forever.
    if (!reply->isFinished()) {
        loop.exec();
    }
    channel.unwatch();

    if (refusal) {
        return R::failure(*refusal);
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        return R::failure("Server answered HTTP " + std::to_string(status.toInt()) + " for " +
                          address);
    }
    // Takes what was still buffered when the reply finished.
    if (!tooLarge && reply->error() == QNetworkReply::NoError) {
        body += reply->read(maxBytes + 1 - body.size());
    }
    if (tooLarge || body.size() > maxBytes) {
        return R::failure("The manifest at " + address + " is larger than " +
                          std::to_string(maxBytes) + " bytes");
    }
    if (reply->error() != QNetworkReply::NoError) {
        return R::failure("Could not fetch " + address + ": " + reply->errorString().toStdString());
    }
    return body;
}

}  // namespace pomi::update
