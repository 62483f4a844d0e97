// A minisign signature file as the update manifest carries it, checked against a package
// with the trusted key; and the same bytes read as a public-key file.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "app/update/MinisignVerifier.h"

namespace {

// The key that signed the seed signatures, and the package they sign.
constexpr const char* kPublicKey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgNkVEMUJFNTRFMDc1QzBGMgpSV1R5d0hYZ1ZMN1"
    "Jib2JzR0o1ODZGUUF3N1dKOEhHcmI5Wlkrc3A0QzhnY214cndCQ2tpMjZ3Sgo=";
constexpr const char* kPackage = "Pomi 0.9.2 package";

std::filesystem::path packageFile(const ScratchFolder& folder) {
    const std::filesystem::path file = folder.path() / "package.bin";
    std::ofstream(file, std::ios::binary) << kPackage;
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pomi::update::MinisignVerifier;
    static const ScratchFolder folder;
    static const std::filesystem::path package = packageFile(folder);
    static const auto verifier = MinisignVerifier::fromPublicKey(kPublicKey);
    const std::string base64 =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .toBase64()
            .toStdString();
    (void)verifier.value().verifyFile(package, base64);
    (void)MinisignVerifier::fromPublicKey(base64);
    return 0;
}
