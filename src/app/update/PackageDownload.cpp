/*
 * Streams the reply to disk as data arrives, driven by Qt signals after start returns. m_over
 * marks that the outcome is decided: fail and onFinished set it before calling m_done, and later
 * signals find it set and do nothing, which keeps the outcome to one report. The size limit is
 * applied to the announced length first and to the running total after. An object serves one
 * download, as neither m_over nor m_received is reset.
 */
#include "app/update/PackageDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>
#include <string>
#include <utility>

#include "app/update/EndpointPolicy.h"
#include "app/update/RedirectGuard.h"

namespace pomi::update {

PackageDownload::PackageDownload(const QUrl& url, const QString& file, qint64 maxBytes,
                                 int timeoutMs, QObject* parent)
    : QObject(parent), m_url(url), m_file(file), m_maxBytes(maxBytes), m_timeoutMs(timeoutMs) {}

// The reply is a child and outlives this object's members: it must not call back into them.
PackageDownload::~PackageDownload() {
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
    }
}

// A file that cannot be opened is reported by the return value alone; no request is made and done
// is not called.
Status PackageDownload::start(QNetworkAccessManager& network, Progress progress, Done done) {
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return Status::failure("Could not write " + m_file.fileName().toStdString() + ": " +
                               m_file.errorString().toStdString());
    }
    m_progress = std::move(progress);
    m_done = std::move(done);
    m_reply = network.get(guardedRequest(m_url, m_timeoutMs));
    m_reply->setParent(this);
    guardRedirects(*m_reply, checkPackageAddress,
                   [this](const std::string& reason) { fail(reason); });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &PackageDownload::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &PackageDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (!m_over) {
            m_progress(received, total);
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &PackageDownload::onFinished);
    return Status::success();
}

void PackageDownload::cancel() {
    fail("Download cancelled");
}

void PackageDownload::onMetaData() {
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxBytes) {
        fail("Package of " + std::to_string(length.toLongLong()) + " bytes is over the limit of " +
             std::to_string(m_maxBytes) + " bytes");
    }
}

void PackageDownload::onReadyRead() {
    if (m_over) {
        return;
    }
    const QByteArray data = m_reply->readAll();
    // Counted before writing, so the chunk that crosses the limit never reaches the file.
    m_received += data.size();
    if (m_received > m_maxBytes) {
        fail("Package is over the limit of " + std::to_string(m_maxBytes) + " bytes");
        return;
    }
    if (m_file.write(data) != data.size()) {
        fail("Could not write " + m_file.fileName().toStdString() + ": " +
             m_file.errorString().toStdString());
    }
}

void PackageDownload::onFinished() {
    if (m_over) {
        return;
    }
    const std::string address = m_url.toString().toStdString();
    // An HTTP error status also sets error(), so it is tested first to name the status.
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        fail("Server answered HTTP " + std::to_string(status.toInt()) + " for " + address);
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError) {
        fail("Could not download " + address + ": " + m_reply->errorString().toStdString());
        return;
    }
    // Writes what is still buffered; with nothing left it writes 0 bytes and succeeds. It may fail
    // the download, hence the second test of m_over.
    onReadyRead();
    if (m_over) {
        return;
    }
    m_over = true;
    // QFile buffers writes, so a full disk may show only at the flush.
    if (!m_file.flush()) {
        m_file.close();
        m_done(Status::failure("Could not write " + m_file.fileName().toStdString()));
        return;
    }
    m_file.close();
    m_done(Status::success());
}

void PackageDownload::fail(const std::string& message) {
    // Before start there is no reply, so cancel then does nothing.
    if (m_over || m_reply == nullptr) {
        return;
    }
    // Set before abort, which emits finished at once and would otherwise run onFinished and report
    // a second outcome.
    m_over = true;
    m_file.close();
    if (m_reply != nullptr) {
        m_reply->abort();
    }
    m_done(Status::failure(message));
}

}  // namespace pomi::update
