/*
 * Drives UpdateCheck from the manifest request to the install against a local HTTP server, with a
 * scripted message box, a recording installer and a package signed by the minisign tool. A test
 * sets what the server answers and which settings differ, runs the check inside a Qt event loop,
 * and then compares requests, questions, installed packages, quit calls and log lines. Settings
 * have to be changed before runCheck(), because the check is built from them there. The
 * table-driven suites derive from the same fixture, and main() creates the QApplication that the
 * dialog and the event loop need.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "MinisignTool.h"
#include "app/log/Logger.h"
#include "app/update/UpdateCheck.h"

namespace pomi::update {
namespace {

namespace fs = std::filesystem;
using test::LocalHttpServer;

const QString kManifestPath = "/downloads/latest.json";
const QString kPackagePath = "/downloads/Pomi_1.0.0_amd64.AppImage";
// Placeholder for the package address. The parameter tables call manifest() before any fixture
// exists, so the local server's address cannot be known at that point.
constexpr const char* kPackageUrl = "PACKAGE_URL";

// Answers at once with the preset value and keeps the request, so no window opens and a test can
// check how often the user was asked and with which text.
class ScriptedMessageBox final : public app::MessageBox {
public:
    app::MessageAnswer answer = app::MessageAnswer::No;
    std::vector<app::MessageRequest> asked;

    app::MessageAnswer ask(const app::MessageRequest& request) override {
        asked.push_back(request);
        return answer;
    }
};

// The package address is filled in when the manifest is served.
QByteArray manifest(const std::string& version,
                    const std::optional<std::string>& notes = "Shorter naps.",
                    const std::string& signature = "c2lnbmF0dXJl") {
    nlohmann::json body = {{"version", version}, {"pub_date", "2024-05-01T09:03:07Z"}};
    // With nullopt the field is left out altogether, which is not the same as an empty text.
    if (notes) {
        body["notes"] = *notes;
    }
    // The second platform makes the check choose: an install from the local server shows that the
    // entry was picked by the platformKey setting.
    body["platforms"]["windows-x86_64"] = {{"url", "https://unused.example/Pomi.msi"},
                                           {"signature", "unused"}};
    body["platforms"]["linux-x86_64"] = {{"url", kPackageUrl}, {"signature", signature}};
    return QByteArray::fromStdString(body.dump());
}

// Keeps what it was given instead of installing it.
class RecordingInstaller final : public Installer {
public:
    // Makes install() report a failure, but only after it has recorded the package.
    bool fails = false;
    std::vector<std::string> packages;  // contents

    // Deletes the folder each package came in, so install() must be given a package whose parent
    // folder holds nothing else worth keeping. The error_code overload keeps a failed delete from
    // throwing out of the destructor.
    ~RecordingInstaller() override {
        for (const fs::path& folder : m_folders) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    }

    Status install(const fs::path& package) override {
        // Reads the content during the call, so later comparisons do not depend on how long the
        // package file lives.
        packages.push_back(test::readFile(package));
        m_folders.push_back(package.parent_path());
        return fails ? Status::failure("installer refused") : Status::success();
    }

private:
    std::vector<fs::path> m_folders;
};

// Made once: a trusted key, another key, a package and signatures of it by both keys. The
// trusted comment names the offered version and the package's file name, except in the
// signatures a replayed or carelessly signed package would come with.
struct Signed {
    QTemporaryDir folder;
    std::string publicKey;  // base64, as the build setting holds it
    std::string package;
    std::string signature;                // base64, as the manifest holds it
    std::string otherSignature;           // by another key
    std::string olderVersionSignature;    // "Pomi 0.8.0 ...": an older package, signed as such
    std::string otherFileSignature;       // names another package
    std::string defaultCommentSignature;  // minisign's own comment, which names no version

    // Turns the readable names used in the RefusedCase rows into signatures. A name without a
    // branch, such as "trusted", gives the valid signature, so a new kind of bad signature needs
    // its own branch here.
    const std::string& byName(const std::string& name) const {
        if (name == "other key") {
            return otherSignature;
        }
        if (name == "older version") {
            return olderVersionSignature;
        }
        if (name == "other file") {
            return otherFileSignature;
        }
        if (name == "default comment") {
            return defaultCommentSignature;
        }
        return signature;
    }
};

// Joins the server, the logger and the fakes with settings that describe version 0.9.1 running on
// Linux. GoogleTest builds a fresh fixture for each test, so log, requests and counters start
// empty, while the keys and signatures are shared through s_signed.
class UpdateFlow : public testing::Test {
protected:
    // Runs once for UpdateFlow and once more for each suite derived from it, so each suite has its
    // own keys. They are made here and not in the constructor, which would call the minisign tool
    // again for each test.
    static void SetUpTestSuite() {
        s_signed = std::make_unique<Signed>();
        const fs::path dir = s_signed->folder.path().toStdString();
        const test::MinisignTool minisign(dir);
        const auto trusted = minisign.generateKey("trusted");
        const auto other = minisign.generateKey("other");
        s_signed->package = "#!/bin/sh\n# Pomi 1.0.0\n" + std::string(200000, 'x');
        test::writeFile(dir / "package", s_signed->package);
        // The key file is encoded as a whole, comment line included, and signedBy() does the same
        // with signature files.
        s_signed->publicKey = test::base64Of(test::readFile(trusted.publicKey));
        // Signs the same package file each time. Only the key and the trusted comment vary, so a
        // refused case differs from the good one in just that respect.
        const auto signedBy = [&](const test::MinisignTool::KeyPair& key,
                                  const std::string& comment) {
            return test::base64Of(
                test::readFile(minisign.sign(key, dir / "package", false, comment)));
        };
        s_signed->signature = signedBy(trusted, "Pomi 1.0.0 Pomi_1.0.0_amd64.AppImage");
        s_signed->otherSignature = signedBy(other, "Pomi 1.0.0 Pomi_1.0.0_amd64.AppImage");
        s_signed->olderVersionSignature = signedBy(trusted, "Pomi 0.8.0 Pomi_1.0.0_amd64.AppImage");
        s_signed->otherFileSignature = signedBy(trusted, "Pomi 1.0.0 Pomi_0.8.0_amd64.AppImage");
        s_signed->defaultCommentSignature = signedBy(trusted, "");
    }
    static void TearDownTestSuite() { s_signed.reset(); }

    UpdateFlow() {
        m_logger.addSink([this](log::Level, const std::string& line) { m_log.push_back(line); });
        // This address is plain http and is accepted because it is on this machine's loopback
        // address; the redirect and skipped tables cover a host where plain http is refused.
        m_settings.endpoint = m_server.url(kManifestPath).toStdString();
        m_settings.publicKey = s_signed->publicKey;
        m_settings.currentVersion = "0.9.1";
        m_settings.platformKey = "linux-x86_64";
    }

    // Takes the body by value because it fills in the package address. A body without the
    // placeholder, such as the HTML page of the NotJson row, is sent unchanged.
    void serveManifest(QByteArray body, int status = 200) {
        body.replace(kPackageUrl, m_server.url(kPackagePath).toUtf8());
        m_server.serve(kManifestPath, {status, body});
    }

    // Pass `stall` when the test has to act while the download is still running.
    void servePackage(const std::string& content, bool stall = false) {
        m_server.serve(kPackagePath, {200, QByteArray::fromStdString(content), stall});
    }

    // Starts a check and runs the event loop until it has finished. `whileRunning` is called
    // from the loop until it returns true (for steps such as pressing a dialog's button).
    bool runCheck(const std::function<bool()>& whileRunning = {}) {
        // Created here and not in the constructor, so that a test can change m_settings first.
        m_check = std::make_unique<UpdateCheck>(m_settings, m_logger, m_messageBox, m_installer,
                                                [this] { ++m_quits; });
        bool finished = false;
        QEventLoop loop;
        // The loop is the context object, so the connection ends when the loop is destroyed and a
        // later signal cannot reach these local variables.
        QObject::connect(m_check.get(), &UpdateCheck::finished, &loop, [&] {
            finished = true;
            loop.quit();
        });
        QTimer poll;
        // Without a step there is nothing to wait for, so it counts as done from the start.
        bool stepDone = !whileRunning;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!stepDone) {
                stepDone = whileRunning();
            }
        });
        poll.start(10);
        // When this fires first, `finished` stays false and the caller's ASSERT_TRUE fails and
        // prints the log.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);  // guard against a hang
        m_check->start();
        // The check may finish inside start(). A quit() before exec() has no effect, so entering
        // the loop then would wait the full 20 seconds for the guard.
        if (!finished) {
            loop.exec();
        }
        return finished;
    }

    // Counts lines, not occurrences. Comparing the count with 1 catches a message that is logged
    // twice as well as one that is missing.
    int logLinesWith(const std::string& text) const {
        return static_cast<int>(std::count_if(m_log.begin(), m_log.end(), [&](const auto& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    std::string logText() const {
        std::string text;
        for (const std::string& line : m_log) {
            text += line + "\n";
        }
        return text;
    }

    static std::unique_ptr<Signed> s_signed;

    LocalHttpServer m_server;
    log::Logger m_logger;
    std::vector<std::string> m_log;
    ScriptedMessageBox m_messageBox;
    RecordingInstaller m_installer;
    UpdateSettings m_settings;
    int m_quits = 0;
    // Declared last so that it is destroyed first, while the logger, message box and installer it
    // was given still exist.
    std::unique_ptr<UpdateCheck> m_check;
};

std::unique_ptr<Signed> UpdateFlow::s_signed;

TEST_F(UpdateFlow, NewerVersionAsksAndOnYesInstallsTheVerifiedPackageAndQuits) {
    serveManifest(manifest("1.0.0", "Shorter naps.", s_signed->signature));
    servePackage(s_signed->package);
    m_messageBox.answer = app::MessageAnswer::Yes;

    ASSERT_TRUE(runCheck()) << logText();

    ASSERT_EQ(m_messageBox.asked.size(), 1U);
    // The comparison is exact, trailing space included.
    EXPECT_EQ(m_messageBox.asked[0].title, "A new version of Pomi is available! ");
    EXPECT_EQ(m_messageBox.asked[0].text,
              "Pomi 1.0.0 is now available -- you have 0.9.1.\n\n"
              "Would you like to install it now?\n\nRelease Notes:\nShorter naps.");
    // The list is compared in order: the manifest first, then the package, and no further request.
    EXPECT_EQ(m_server.requests(), QStringList({kManifestPath, kPackagePath}));
    ASSERT_EQ(m_installer.packages.size(), 1U);
    EXPECT_EQ(m_installer.packages[0], s_signed->package);
    EXPECT_EQ(m_quits, 1);
    EXPECT_EQ(logLinesWith("[Pomi][INFO] Installing Pomi 1.0.0"), 1) << logText();
}

TEST_F(UpdateFlow, AnswerNoDownloadsNothingAndTheTextEndsAfterReleaseNotesWithoutNotes) {
    serveManifest(manifest("1.0.0", std::nullopt));
    // The package is on offer although it must not be fetched, so a wrong request would succeed
    // and show up in the list below.
    servePackage(s_signed->package);
    m_messageBox.answer = app::MessageAnswer::No;

    ASSERT_TRUE(runCheck()) << logText();

    ASSERT_EQ(m_messageBox.asked.size(), 1U);
    EXPECT_EQ(m_messageBox.asked[0].text,
              "Pomi 1.0.0 is now available -- you have 0.9.1.\n\n"
              "Would you like to install it now?\n\nRelease Notes:");
    EXPECT_EQ(m_server.requests(), QStringList({kManifestPath}));
    EXPECT_TRUE(m_installer.packages.empty());
    EXPECT_EQ(m_quits, 0);
}

// An answer to the manifest request that has to end the check without a question. `logged` is a
// text that exactly one log line must contain.
struct SilentCase {
    const char* name;
    int status;
    QByteArray body;
    const char* logged;
};

void PrintTo(const SilentCase& row, std::ostream* out) {
    *out << row.name;
}

class UpdateFlowSilent : public UpdateFlow, public testing::WithParamInterface<SilentCase> {};

TEST_P(UpdateFlowSilent, AsksNothingAndRunsOn) {
    serveManifest(GetParam().body, GetParam().status);
    servePackage(s_signed->package);

    ASSERT_TRUE(runCheck()) << logText();

    EXPECT_TRUE(m_messageBox.asked.empty());
    EXPECT_EQ(m_server.requests(), QStringList({kManifestPath}));
    EXPECT_TRUE(m_installer.packages.empty());
    EXPECT_EQ(m_quits, 0);
    EXPECT_EQ(logLinesWith(GetParam().logged), 1) << logText();
}

// The first three rows are readable manifests whose version is not newer than the running 0.9.1:
// v0.9.1-rc.2 has a leading "v" and, as a pre-release, sorts before 0.9.1. The other rows cannot
// be used at all. NoSignature has its address at the top level and no "platforms" object, and
// still the expected complaint is about the signature, not about the missing object.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateFlowSilent,
    testing::Values(SilentCase{"RunningVersion", 200, manifest("0.9.1"), "is up to date"},
                    SilentCase{"OlderVersion", 200, manifest("0.9.0"), "is up to date"},
                    SilentCase{"PreReleaseOfRunning", 200, manifest("v0.9.1-rc.2"),
                               "is up to date"},
                    SilentCase{"UnparsableVersion", 200, manifest("latest"),
                               "Update check failed: Version \"latest\""},
                    SilentCase{"NotJson", 200, "<html>maintenance</html>",
                               "Update check failed: Manifest is not a JSON object"},
                    SilentCase{"NoSignature", 200, R"({"version":"1.0.0","url":"PACKAGE_URL"})",
                               "Update check failed: Manifest has no text field \"signature\""},
                    SilentCase{"ManifestMissing", 404, "Not found",
                               "Update check failed: Server answered HTTP 404"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateFlow, ServerDownChangesNothing) {
    // The endpoint was copied into the settings by the constructor, so it still names the port
    // that has now stopped answering.
    m_server.close();

    ASSERT_TRUE(runCheck()) << logText();

    EXPECT_TRUE(m_messageBox.asked.empty());
    EXPECT_TRUE(m_installer.packages.empty());
    EXPECT_EQ(m_quits, 0);
    EXPECT_EQ(logLinesWith("Update check failed: Could not fetch"), 1) << logText();
}

// A run in which the user says yes and the update still has to fail. Apart from the field that
// makes it fail, a row keeps the good values, so the logged text can be tied to one cause.
struct RefusedCase {
    const char* name;
    const char* served;    // "signed", "tampered" or "missing"
    const char* signedAs;  // Signed::byName
    std::int64_t maxPackageBytes;
    bool installerFails;
    const char* logged;
};

void PrintTo(const RefusedCase& row, std::ostream* out) {
    *out << row.name;
}

class UpdateFlowRefused : public UpdateFlow, public testing::WithParamInterface<RefusedCase> {};

TEST_P(UpdateFlowRefused, InstallsNothingAndRunsOn) {
    const RefusedCase& row = GetParam();
    serveManifest(manifest("1.0.0", "notes", s_signed->byName(row.signedAs)));
    // For "missing" no branch applies and nothing is served at the package path, which leads to
    // the HTTP 404 the table expects.
    if (std::string(row.served) == "signed") {
        servePackage(s_signed->package);
    } else if (std::string(row.served) == "tampered") {
        servePackage(s_signed->package + "\n# and more");
    }
    m_settings.maxPackageBytes = row.maxPackageBytes;
    m_installer.fails = row.installerFails;
    m_messageBox.answer = app::MessageAnswer::Yes;

    ASSERT_TRUE(runCheck()) << logText();

    // One question is expected in every row, since these failures come after the user's yes.
    EXPECT_EQ(m_messageBox.asked.size(), 1U);
    // A failing installer has been handed the package before it refuses, so one is recorded. In
    // the other rows the refusal has to come before install() is called.
    EXPECT_EQ(m_installer.packages.size(), row.installerFails ? 1U : 0U);
    EXPECT_EQ(m_quits, 0);
    EXPECT_EQ(logLinesWith(row.logged), 1) << logText();
}

// 2^30 bytes, or 1 GiB. The package has a little over 200000 bytes, so the limit plays no part in
// rows that use this.
constexpr std::int64_t kNoLimit = std::int64_t{1} << 30;

// The expected texts tell two stages apart. "Signature check failed" means that the key or the
// bytes do not match. "Update refused" means that the signature matches but its trusted comment
// does not fit the offer: the replayed package is signed with the right key, and only the 0.8.0 in
// the comment, against the offered 1.0.0, gives it away. PackageOverTheLimit serves the good
// package, whose 200000 and more bytes exceed the limit of 1000.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateFlowRefused,
    testing::Values(
        RefusedCase{"SignedByAnotherKey", "signed", "other key", kNoLimit, false,
                    "[Pomi][ERROR] Update signature check failed: Signature was made with key"},
        RefusedCase{"TamperedPackage", "tampered", "trusted", kNoLimit, false,
                    "[Pomi][ERROR] Update signature check failed: Signature does not match"},
        // An older package, signed in its day, offered under a newer number.
        RefusedCase{"OlderPackageReplayedAsNewer", "signed", "older version", kNoLimit, false,
                    "[Pomi][ERROR] Update refused: The signature's trusted comment \"Pomi 0.8.0 "
                    "Pomi_1.0.0_amd64.AppImage\" names version 0.8.0, not the offered 1.0.0"},
        RefusedCase{"SignedForAnotherFile", "signed", "other file", kNoLimit, false,
                    "[Pomi][ERROR] Update refused: The signature's trusted comment \"Pomi 1.0.0 "
                    "Pomi_0.8.0_amd64.AppImage\" does not name the package "
                    "Pomi_1.0.0_amd64.AppImage"},
        RefusedCase{"SignedWithoutAVersion", "signed", "default comment", kNoLimit, false,
                    "\" names no version; it must name the offered 1.0.0"},
        RefusedCase{"PackageMissing", "missing", "trusted", kNoLimit, false,
                    "Update download failed: Server answered HTTP 404"},
        RefusedCase{"PackageOverTheLimit", "signed", "trusted", 1000, false,
                    "bytes is over the limit of 1000 bytes"},
        RefusedCase{"InstallerFails", "signed", "trusted", kNoLimit, true,
                    "Update install failed: installer refused"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateFlow, PackageOverPlainHttpFromAnotherHostIsNeverFetched) {
    QByteArray body = manifest("1.0.0");
    body.replace(kPackageUrl, "http://updates.example/downloads/Pomi_1.0.0_amd64.AppImage");
    m_server.serve(kManifestPath, {200, body});
    m_messageBox.answer = app::MessageAnswer::Yes;

    ASSERT_TRUE(runCheck()) << logText();

    EXPECT_TRUE(m_installer.packages.empty());
    EXPECT_EQ(m_quits, 0);
    // Matching the whole reason shows that the address rule stopped the download, and not a failed
    // lookup of the host.
    EXPECT_EQ(
        logLinesWith(
            "Update download refused: Update package "
            "\"http://updates.example/downloads/Pomi_1.0.0_amd64.AppImage\" does not use https"),
        1)
        << logText();
}

// The parameter says whether the server announces the length of its answer. With it the size is
// known up front; without it the limit can only be noticed while reading.
class UpdateFlowHugeManifest : public UpdateFlow, public testing::WithParamInterface<bool> {};

// Reading stops at the limit as the answer arrives (or at its announced size): what the
// server could hand over beyond one mebibyte is what the sockets between buffer.
TEST_P(UpdateFlowHugeManifest, IsCutOffAtOneMebibyte) {
    const bool announced = GetParam();
    // 64 << 20 is 67108864 letters, so the notes alone are 64 times the limit of 1048576 bytes.
    QByteArray body = manifest("1.0.0", std::string(std::size_t{64} << 20, 'n'));
    body.replace(kPackageUrl, m_server.url(kPackagePath).toUtf8());
    LocalHttpServer::Response answer(200, body);
    answer.announceLength = announced;
    m_server.serve(kManifestPath, answer);

    ASSERT_TRUE(runCheck()) << logText();

    EXPECT_TRUE(m_messageBox.asked.empty());
    EXPECT_EQ(logLinesWith("is larger than 1048576 bytes"), 1) << logText();
    // 16 MiB leaves room for what the socket buffers take in, yet stays far below the 64 MiB that
    // a client reading to the end would have drawn.
    EXPECT_LT(m_server.bytesSent(), std::int64_t{16} << 20);
}

INSTANTIATE_TEST_SUITE_P(Table, UpdateFlowHugeManifest, testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "SizeAnnounced" : "SizeUnknown");
                         });

struct RedirectCase {
    const char* name;
    bool ofTheManifest;  // else of the package
    const char* host;    // where the redirect leads
    bool installed;
    const char* logged;
};

void PrintTo(const RedirectCase& row, std::ostream* out) {
    *out << row.name;
}

class UpdateFlowRedirect : public UpdateFlow, public testing::WithParamInterface<RedirectCase> {};

// 127.0.0.2 answers as this machine does, but plain http there breaks the address rule.
TEST_P(UpdateFlowRedirect, IsFollowedOnlyWhereTheAddressRuleHolds) {
    const RedirectCase& row = GetParam();
    LocalHttpServer target(row.host);
    QByteArray body = manifest("1.0.0", "notes", s_signed->signature);
    body.replace(kPackageUrl, m_server.url(kPackagePath).toUtf8());
    const QByteArray package = QByteArray::fromStdString(s_signed->package);
    // The last part keeps the package's file name, because the signature's trusted comment names
    // that file and a different name would be refused.
    const QString moved = "/moved/Pomi_1.0.0_amd64.AppImage";
    // Here only the manifest moves: the endpoint answers with a redirect, the target holds the
    // manifest, and the package still comes directly from m_server.
    if (row.ofTheManifest) {
        m_settings.endpoint = m_server.url(moved).toStdString();
        m_server.serve(moved,
                       LocalHttpServer::Response::redirect(target.url(kManifestPath).toUtf8()));
        target.serve(kManifestPath, {200, body});
        m_server.serve(kPackagePath, {200, package});
    } else {
        // The placeholder is already filled in, so the direct package address is swapped for the
        // one that redirects.
        body.replace(m_server.url(kPackagePath).toUtf8(), m_server.url(moved).toUtf8());
        m_server.serve(kManifestPath, {200, body});
        m_server.serve(moved,
                       LocalHttpServer::Response::redirect(target.url(kPackagePath).toUtf8()));
        target.serve(kPackagePath, {200, package});
    }
    m_messageBox.answer = app::MessageAnswer::Yes;

    ASSERT_TRUE(runCheck()) << logText();

    EXPECT_EQ(m_installer.packages.size(), row.installed ? 1U : 0U) << logText();
    EXPECT_EQ(logLinesWith(row.logged), 1) << logText();
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateFlowRedirect,
    testing::Values(
        RedirectCase{"ManifestOnThisMachine", true, "127.0.0.1", true, "Installing Pomi 1.0.0"},
        RedirectCase{"ManifestToAnotherHostOverHttp", true, "127.0.0.2", false,
                     "Update check failed: Redirect from http://127.0.0.1:"},
        RedirectCase{"PackageOnThisMachine", false, "127.0.0.1", true, "Installing Pomi 1.0.0"},
        RedirectCase{"PackageToAnotherHostOverHttp", false, "127.0.0.2", false,
                     "Update download failed: Redirect from http://127.0.0.1:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateFlow, DownloadShowsProgressAndCancellingInstallsNothing) {
    serveManifest(manifest("1.0.0", "Shorter naps.", s_signed->signature));
    // Stalling keeps the download unfinished, so the progress dialog stays up until the step below
    // cancels it.
    servePackage(s_signed->package, true);
    m_messageBox.answer = app::MessageAnswer::Yes;

    QString shownLabel;
    // Called every 10 ms until it returns true. It returns false while no visible progress dialog
    // is found, so the click waits for the dialog however late it appears.
    ASSERT_TRUE(runCheck([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                shownLabel = dialog->labelText();
                QPushButton* cancel = dialog->findChild<QPushButton*>();
                if (cancel == nullptr) {
                    return false;
                }
                cancel->click();
                return true;
            }
        }
        return false;
    })) << logText();

    EXPECT_EQ(shownLabel, "Downloading Pomi 1.0.0…");
    EXPECT_TRUE(m_installer.packages.empty());
    EXPECT_EQ(m_quits, 0);
    EXPECT_EQ(logLinesWith("Update download failed: Download cancelled"), 1) << logText();
}

TEST_F(UpdateFlow, DestroyingTheCheckEndsARequestThatHangs) {
    m_server.serve(kManifestPath, {200, manifest("1.0.0"), true});
    // Ten minutes is far more than the 20-second waits below, so the test cannot pass merely
    // because the transfer timed out.
    m_settings.transferTimeoutMs = 600000;
    // Built by hand because runCheck() waits for the check to finish, and here it has to be
    // destroyed before that.
    m_check = std::make_unique<UpdateCheck>(m_settings, m_logger, m_messageBox, m_installer,
                                            [this] { ++m_quits; });
    m_check->start();
    QElapsedTimer waited;
    waited.start();
    // The request has to be under way before the check is destroyed; otherwise there would be
    // nothing to abort. The time limit ends the wait if no request arrives, and the assertion
    // below then fails.
    while (m_server.requests().isEmpty() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_EQ(m_server.requests(), QStringList({kManifestPath}));

    m_check.reset();

    // Without the abort the worker would wait out the ten-minute transfer timeout.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
    // Delivers whatever the worker may have posted before it ended, to show that a destroyed check
    // neither asks nor logs.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_messageBox.asked.empty());
    EXPECT_EQ(logLinesWith("Update check"), 0) << logText();
}

// Settings with which the check must end before it sends a request.
struct SkippedCase {
    const char* name;
    std::string endpoint;   // "" for none; "serve" for the local server
    std::string publicKey;  // "trusted" for the real key
    const char* logged;
};

void PrintTo(const SkippedCase& row, std::ostream* out) {
    *out << row.name;
}

class UpdateFlowSkipped : public UpdateFlow, public testing::WithParamInterface<SkippedCase> {};

TEST_P(UpdateFlowSkipped, LogsOnceAndContactsNobody) {
    const SkippedCase& row = GetParam();
    // "serve" and "trusted" stand for values that exist only at run time, the server's address and
    // the generated key. Other texts are used as they are, including "" for a setting that is not
    // given.
    m_settings.endpoint = row.endpoint == "serve" ? m_settings.endpoint : row.endpoint;
    m_settings.publicKey = row.publicKey == "trusted" ? s_signed->publicKey : row.publicKey;

    ASSERT_TRUE(runCheck()) << logText();

    EXPECT_TRUE(m_server.requests().isEmpty());
    EXPECT_EQ(logLinesWith("Update check skipped"), 1) << logText();
    EXPECT_EQ(logLinesWith(row.logged), 1) << logText();
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateFlowSkipped,
    testing::Values(
        SkippedCase{"NoPublicKey", "serve", "", "no update endpoint or public key"},
        SkippedCase{"NoEndpoint", "", "trusted", "no update endpoint or public key"},
        SkippedCase{"BrokenPublicKey", "serve", "bm90IGEga2V5", "Public key"},
        // 127.0.0.2 is this machine too, but not one of the three loopback names allowed.
        SkippedCase{"PlainHttpElsewhere", "http://127.0.0.2:9/downloads/latest.json", "trusted",
                    "does not use https"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::update

// Replaces GoogleTest's own main, because the QApplication has to exist before the first test runs
// and must outlive the last one.
int main(int argc, char** argv) {
    // Offscreen lets the progress dialog work without a display, and a platform already set in the
    // environment is kept. This has to happen before the QApplication is constructed, which is
    // when Qt picks its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
