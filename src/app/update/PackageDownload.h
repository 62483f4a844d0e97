#pragma once

#include <QFile>
#include <QObject>
#include <QUrl>
#include <functional>

#include "result/Result.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace pomi::update {

// Downloads the update package into a file, on the thread that owns it, and gives up on a
// package above `maxBytes`.
class PackageDownload final : public QObject {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;  // total -1: unknown
    using Done = std::function<void(Status status)>;

    PackageDownload(const QUrl& url, const QString& file, qint64 maxBytes, int timeoutMs,
                    QObject* parent = nullptr);
    ~PackageDownload() override;

    // `done` is called once, later, with the outcome; the file is complete only on success.
    // Neither callback is called after that.
    Status start(QNetworkAccessManager& network, Progress progress, Done done);
    void cancel();

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(const std::string& message);

    QUrl m_url;
    QFile m_file;
    qint64 m_maxBytes;
    int m_timeoutMs;
    qint64 m_received = 0;
    bool m_over = false;
    QNetworkReply* m_reply = nullptr;
    Progress m_progress;
    Done m_done;
};

}  // namespace pomi::update
