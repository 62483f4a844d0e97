#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/log/Logger.h"
#include "app/update/Installer.h"
#include "app/update/Manifest.h"
#include "app/update/MinisignVerifier.h"
#include "app/update/UpdateSettings.h"
#include "app/utils/MessageBox.h"
#include "result/Result.h"

class QNetworkAccessManager;
class QProgressDialog;

namespace pomi::update {

class PackageDownload;
class WorkerChannel;

// The update check at start-up: fetches the manifest on the worker pool and, when it offers a
// newer version, asks the user on the UI thread; on "Yes" downloads the package with a
// progress dialog, verifies its signature, starts the installer and quits.
// Create, start and destroy it on the UI thread. The logger, message box and installer must
// outlive it; destroying it stops the check (a request in flight is aborted).
class UpdateCheck final : public QObject {
    Q_OBJECT

public:
    UpdateCheck(UpdateSettings settings, log::Logger& logger, app::MessageBox& messageBox,
                Installer& installer, std::function<void()> quitApp, QObject* parent = nullptr);
    ~UpdateCheck() override;

    // Once, at start-up. A build without endpoint or key only logs that it skips the check.
    void start();

signals:
    // On the UI thread when the check has come to its end: nothing to do, declined, failed,
    // or the installer started (then just before quitApp is called).
    void finished();

private:
    void onChecked(const Result<std::optional<Manifest>>& offer);
    void download(const Manifest& offer);
    void onDownloaded(const Manifest& offer, const std::filesystem::path& package,
                      const Status& status);
    // The check's end, logged at information level; `fail` logs it as an error.
    void end(const std::string& message);
    void fail(const std::string& message);

    UpdateSettings m_settings;
    log::Logger& m_logger;
    app::MessageBox& m_messageBox;
    Installer& m_installer;
    std::function<void()> m_quitApp;
    std::optional<MinisignVerifier> m_verifier;
    std::shared_ptr<WorkerChannel> m_channel;
    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<QTemporaryDir> m_packageDir;
    std::unique_ptr<QProgressDialog> m_progress;
    PackageDownload* m_download = nullptr;
};

}  // namespace pomi::update
