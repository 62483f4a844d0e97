/*
 * Drives one update check as a chain of steps, each of which either leads to the next or ends the
 * check through end() or fail(). Settings are tested first, then a pool thread fetches and reads
 * the manifest and passes the result back through the channel to onChecked. A "Yes" there leads to
 * download(), whose completion callback runs onDownloaded: signature, trusted comment, installer,
 * quit, in that order. The verifier made in start() and the temporary folder made in download()
 * are members because the later steps depend on them.
 */
#include "app/update/UpdateCheck.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QProgressDialog>
#include <QThreadPool>
#include <QUrl>
#include <utility>

#include "app/log/Targets.h"
#include "app/update/EndpointPolicy.h"
#include "app/update/ManifestFetch.h"
#include "app/update/PackageDownload.h"
#include "app/update/TrustedComment.h"
#include "app/update/UpdateOffer.h"
#include "app/update/UpdateQuestion.h"
#include "app/update/WorkerChannel.h"
#include "files/PathText.h"

namespace pomi::update {

namespace {

// The last path segment of the package address, so an installer keeps its extension.
QString packageFileName(const QUrl& url) {
    QString name = url.fileName();
    // The name is joined to the temporary folder, so it must be a plain file name. An address
    // ending in "/" has none, and a decoded "%5C" would bring in a backslash; both become
    // "package". The trusted comment is later compared with this same local name.
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') ||
        name.contains('\\')) {
        return "package";
    }
    return name;
}

}  // namespace

UpdateCheck::UpdateCheck(UpdateSettings settings, log::Logger& logger, app::MessageBox& messageBox,
                         Installer& installer, std::function<void()> quitApp, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_logger(logger),
      m_messageBox(messageBox),
      m_installer(installer),
      m_quitApp(std::move(quitApp)),
      m_channel(std::make_shared<WorkerChannel>(this)) {}

UpdateCheck::~UpdateCheck() {
    // The worker shares ownership of the channel and may outlast this object; closing it keeps a
    // late result from calling onChecked on a destroyed object.
    m_channel->close();
}

void UpdateCheck::start() {
    if (m_settings.endpoint.empty() || m_settings.publicKey.empty()) {
        end("Update check skipped: this build has no update endpoint or public key");
        return;
    }
    if (const Status endpoint = checkEndpoint(m_settings.endpoint); !endpoint) {
        end("Update check skipped: " + endpoint.error());
        return;
    }
    // The key is read before any request is made, so an unusable key ends the check without
    // network traffic. onDownloaded uses m_verifier without testing it and relies on this step.
    auto verifier = MinisignVerifier::fromPublicKey(m_settings.publicKey);
    if (!verifier) {
        end("Update check skipped: " + verifier.error());
        return;
    }
    m_verifier = std::move(verifier).value();

    // The task works on copies of the settings and its own share of the channel, since this object
    // may go away while it runs. `this` is only passed on to the delivered function and must not
    // be used on the pool thread itself.
    QThreadPool::globalInstance()->start(
        [channel = m_channel, url = QUrl(QString::fromStdString(m_settings.endpoint)),
         timeoutMs = m_settings.transferTimeoutMs, maxBytes = m_settings.maxManifestBytes,
         platformKey = m_settings.platformKey, running = m_settings.currentVersion, this] {
            const auto body = fetchManifest(url, timeoutMs, maxBytes, *channel);
            // A failed fetch is turned into a failed offer, so onChecked has one error path for
            // both fetching and reading.
            auto offer = body ? newerOffer(body.value().toStdString(), platformKey, running)
                              : Result<std::optional<Manifest>>::failure(body.error());
            // Runs only while this object lives: the channel is closed by its destructor.
            channel->deliver([this, offer = std::move(offer)] { onChecked(offer); });
        });
}

void UpdateCheck::onChecked(const Result<std::optional<Manifest>>& offer) {
    if (!offer) {
        end("Update check failed: " + offer.error());
        return;
    }
    // A successful result without a manifest means that nothing newer is offered; this is not an
    // error.
    if (!offer.value()) {
        end(m_settings.productName + " " + m_settings.currentVersion + " is up to date");
        return;
    }
    const Manifest& manifest = *offer.value();
    m_logger.info(log::target::kPomi,
                  m_settings.productName + " " + manifest.version + " is available" +
                      (manifest.pubDate ? " (published " + *manifest.pubDate + ")" : ""));
    const auto answer = m_messageBox.ask(updateQuestion(m_settings.productName, manifest.version,
                                                        m_settings.currentVersion, manifest.notes));
    if (answer != app::MessageAnswer::Yes) {
        end("Update to " + manifest.version + " declined");
        return;
    }
    download(manifest);
}

void UpdateCheck::download(const Manifest& offer) {
    // The address comes from the manifest, so it is checked before a folder is created or a
    // request is made.
    if (const Status address = checkPackageAddress(offer.url); !address) {
        end("Update download refused: " + address.error());
        return;
    }
    const QUrl url(QString::fromStdString(offer.url));
    // The folder and the package in it are deleted with this object, so it must live until the
    // installer has been started; end() and fail() reset it.
    m_packageDir = std::make_unique<QTemporaryDir>();
    if (!m_packageDir->isValid()) {
        end("Update download failed: no temporary folder: " +
            m_packageDir->errorString().toStdString());
        return;
    }
    const QString file = m_packageDir->filePath(packageFileName(url));
    if (m_network == nullptr) {
        m_network = new QNetworkAccessManager(this);
    }
    m_download = new PackageDownload(url, file, m_settings.maxPackageBytes,
                                     m_settings.transferTimeoutMs, this);
    // The range 0 to 0 shows a busy bar until the total size is known.
    m_progress = std::make_unique<QProgressDialog>(
        QString::fromStdString("Downloading " + m_settings.productName + " " + offer.version + "…"),
        "Cancel", 0, 0);
    m_progress->setWindowTitle(QString::fromStdString(m_settings.productName + " update"));
    // Without these two settings the dialog would reset and hide itself on reaching its maximum,
    // before onDownloaded has run.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(0);

    // The completion callback holds its own copy of the offer, because the reference belongs to a
    // caller that returns before the download ends.
    const Status started = m_download->start(
        *m_network,
        [this](qint64 received, qint64 total) {
            if (total > 0) {
                m_progress->setRange(0, 1000);
                // Progress is counted in thousandths, as byte counts can exceed the dialog's int
                // range: 64 MiB of 256 MiB gives 250. Multiplying first matters, since received /
                // total is 0 in whole numbers until the end.
                m_progress->setValue(static_cast<int>(received * 1000 / total));
            }
        },
        [this, offer, package = std::filesystem::path(file.toStdU16String())](
            const Status& status) { onDownloaded(offer, package, status); });
    if (!started) {
        end("Update download failed: " + started.error());
        return;
    }
    connect(m_progress.get(), &QProgressDialog::canceled, m_download, &PackageDownload::cancel);
    m_progress->show();
}

void UpdateCheck::onDownloaded(const Manifest& offer, const std::filesystem::path& package,
                               const Status& status) {
    // Called from the dialog's or the reply's own signal: both go away later, not here.
    m_progress->disconnect();
    m_progress->hide();
    // release() gives up ownership, so the dialog is deleted once, by the event loop, and not by
    // the unique_ptr as well.
    m_progress.release()->deleteLater();
    m_download->deleteLater();
    m_download = nullptr;
    if (!status) {
        end("Update download failed: " + status.error());
        return;
    }
    // The comment is returned only when verification succeeds, so the check of its words has to
    // come second.
    const auto comment = m_verifier->verifyFile(package, offer.signature);
    if (!comment) {
        fail("Update signature check failed: " + comment.error());
        return;
    }
    // The manifest is not signed, the comment is. It names the offered version, which is
    // newer than the running one: an older signed package under a newer number goes no further.
    if (const Status named = checkTrustedComment(comment.value(), offer.version,
                                                 files::pathForMessage(package.filename()));
        !named) {
        fail("Update refused: " + named.error());
        return;
    }
    m_logger.info(log::target::kPomi, "Installing " + m_settings.productName + " " + offer.version);
    if (const Status installed = m_installer.install(package); !installed) {
        end("Update install failed: " + installed.error());
        return;
    }
    // The installer still needs the package after Pomi has quit.
    m_packageDir->setAutoRemove(false);
    emit finished();
    m_quitApp();
}

// Logs first, then deletes the package folder, if there is one, and emits finished() last, so
// listeners find the folder already gone.
void UpdateCheck::end(const std::string& message) {
    m_logger.info(log::target::kPomi, message);
    m_packageDir.reset();
    emit finished();
}

// Used when the signature or its comment does not match the package; other failures go through
// end().
void UpdateCheck::fail(const std::string& message) {
    m_logger.error(log::target::kPomi, message);
    m_packageDir.reset();
    emit finished();
}

}  // namespace pomi::update
