/*
 * Makes key pairs and signatures by running the minisign program, one process per call. Both
 * methods first build the output paths, pass them as arguments and return them only after the
 * process has succeeded. A failed run surfaces as std::runtime_error with the arguments and the
 * program's error output.
 */
#include "MinisignTool.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <utility>

namespace pomi::update::test {

namespace {

QString q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

void runMinisign(const QStringList& arguments) {
    QProcess process;
    process.start("minisign", arguments);
    // waitForFinished also returns false when the program could not start, so a missing minisign
    // fails here, as does a run of over 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error("minisign " + arguments.join(' ').toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    }
}

}  // namespace

MinisignTool::MinisignTool(std::filesystem::path folder) : m_folder(std::move(folder)) {}

MinisignTool::KeyPair MinisignTool::generateKey(const std::string& name) const {
    KeyPair key{m_folder / (name + ".pub"), m_folder / (name + ".key")};
    runMinisign({"-G", "-f", "-W", "-p", q(key.publicKey), "-s", q(key.secretKey)});
    return key;
}

std::filesystem::path MinisignTool::sign(const KeyPair& key, const std::filesystem::path& file,
                                         bool legacy, const std::string& trustedComment) const {
    // The comment's hash keeps signatures that differ only in their comment from overwriting each
    // other. Without a comment, a.bin signed legacy with t.key gives a.bin.t.legacy.minisig.
    const std::string commented =
        trustedComment.empty() ? ""
                               : "." + std::to_string(std::hash<std::string>{}(trustedComment));
    const std::filesystem::path signature =
        m_folder / (file.filename().string() + "." + key.secretKey.stem().string() +
                    (legacy ? ".legacy" : "") + commented + ".minisig");
    QStringList arguments{"-S", "-s", q(key.secretKey), "-m", q(file), "-x", q(signature)};
    if (legacy) {
        arguments.append("-l");
    }
    if (!trustedComment.empty()) {
        arguments.append({"-t", QString::fromStdString(trustedComment)});
    }
    runMinisign(arguments);
    return signature;
}

}  // namespace pomi::update::test
