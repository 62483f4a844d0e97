/*
 * Decodes a public key once, then checks files against signatures made with it. verifyFile parses
 * the signature text, compares key ids, verifies the file's bytes or hash, and last verifies the
 * trusted comment, so the comment is returned only after both Ed25519 checks pass. Both inputs are
 * base64 twice over: the outer layer wraps a text file whose key and signature lines are base64
 * themselves. libsodium must be initialised before its functions run; fromPublicKey does this, and
 * as the constructor is private, a verifier comes from there.
 */
#include "app/update/MinisignVerifier.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/update/Base64.h"
#include "files/PathText.h"
#include "files/ReadWholeFile.h"
#include "files/RegularFile.h"

namespace pomi::update {

namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
constexpr std::size_t kAlgorithmSize = 2;
constexpr std::size_t kSignatureSize = crypto_sign_BYTES;
constexpr std::size_t kHashSize = crypto_generichash_BYTES_MAX;  // BLAKE2b-512
constexpr std::size_t kChunkSize = 1 << 16;

// The static runs sodium_init once, even with several threads calling; it returns 1 when the
// library was already initialised, so 0 and 1 both count as ready.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Blank lines in the middle are kept, because callers pick lines by position, while a final line
// break adds no extra entry: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> splitLines(const std::vector<unsigned char>& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (const unsigned char byte : bytes) {
        if (byte == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line.push_back(static_cast<char>(byte));
        }
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    // Drops the carriage return of files with Windows line ends, which would otherwise end up in
    // the trusted comment and break its signature.
    for (std::string& l : lines) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
    }
    return lines;
}

// minisign shows key ids as the hexadecimal of a little-endian 64-bit number.
std::string keyIdText(const unsigned char* id) {
    std::string text;
    // Runs from index 7 down to 0, so bytes 01 02 03 04 05 06 07 08 print as 0807060504030201;
    // testing before the decrement keeps the unsigned index from wrapping inside the body.
    for (std::size_t i = MinisignVerifier::kKeyIdSize; i-- > 0;) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", id[i]);
        text += digits;
    }
    return text;
}

struct Signature {
    bool prehashed = false;
    std::array<unsigned char, MinisignVerifier::kKeyIdSize> keyId{};
    std::array<unsigned char, kSignatureSize> fileSignature{};
    std::string trustedComment;
    std::array<unsigned char, kSignatureSize> globalSignature{};
};

Result<Signature> parseSignature(std::string_view base64Text) {
    using R = Result<Signature>;
    const auto text = decodeBase64(base64Text);
    if (!text) {
        return R::failure("Signature is not base64");
    }
    const std::vector<std::string> lines = splitLines(*text);
    // Needs four lines in order: untrusted comment, signature, trusted comment, global signature.
    // Lines after them are ignored.
    if (lines.size() < 4 || !lines[0].starts_with(kUntrustedPrefix) ||
        !lines[2].starts_with(kTrustedPrefix)) {
        return R::failure("Signature is not a minisign signature file (lines missing)");
    }
    const auto signatureLine = decodeBase64(lines[1]);
    // 2 bytes of algorithm, 8 of key id and 64 of signature make 74; this exact size check is what
    // lets the copies below go without bounds tests.
    if (!signatureLine ||
        signatureLine->size() != kAlgorithmSize + MinisignVerifier::kKeyIdSize + kSignatureSize) {
        return R::failure("Signature line is not a minisign signature");
    }
    const auto globalLine = decodeBase64(lines[3]);
    if (!globalLine || globalLine->size() != kSignatureSize) {
        return R::failure("Trusted comment signature line is not a signature");
    }

    Signature signature;
    const std::string algorithm(signatureLine->begin(), signatureLine->begin() + kAlgorithmSize);
    if (algorithm != "ED" && algorithm != "Ed") {
        return R::failure("Unsupported signature algorithm \"" + algorithm + "\"");
    }
    signature.prehashed = algorithm == "ED";
    auto at = signatureLine->begin() + kAlgorithmSize;
    std::copy_n(at, signature.keyId.size(), signature.keyId.begin());
    std::copy_n(at + signature.keyId.size(), kSignatureSize, signature.fileSignature.begin());
    signature.trustedComment = lines[2].substr(kTrustedPrefix.size());
    std::copy(globalLine->begin(), globalLine->end(), signature.globalSignature.begin());
    return signature;
}

// Legacy signatures cover the file itself, which is then held in memory whole; no package
// that the update check downloads is larger.
constexpr std::uintmax_t kWholeFileLimit = std::uintmax_t{256} << 20;

// The bytes pass through a string, so both copies are in memory until this returns.
Result<std::vector<unsigned char>> readWhole(const std::filesystem::path& file) {
    const Result<std::string> bytes = files::readWholeFile(file, kWholeFileLimit);
    if (!bytes) {
        return Result<std::vector<unsigned char>>::failure(bytes.error());
    }
    return std::vector<unsigned char>(bytes.value().begin(), bytes.value().end());
}

Result<std::array<unsigned char, kHashSize>> hashFile(const std::filesystem::path& file) {
    using R = Result<std::array<unsigned char, kHashSize>>;
    Result<files::RegularFile> opened = files::RegularFile::open(file);
    if (!opened) {
        return R::failure(opened.error());
    }
    files::RegularFile in = std::move(opened).value();
    crypto_generichash_state state;
    // No key is given, so this is the plain hash. The output length is part of BLAKE2b's
    // parameters, so it must be the same here and in the final call.
    crypto_generichash_init(&state, nullptr, 0, kHashSize);
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        const Result<std::size_t> count = in.read(chunk.data(), chunk.size());
        if (!count) {
            return R::failure(count.error());
        }
        if (count.value() == 0) {
            break;
        }
        // A read may fill only part of the chunk, so just the bytes counted are hashed; a count of
        // 0 has already ended the loop.
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(chunk.data()),
                                  static_cast<unsigned long long>(count.value()));
    }
    std::array<unsigned char, kHashSize> hash{};
    crypto_generichash_final(&state, hash.data(), hash.size());
    return hash;
}

}  // namespace

Result<MinisignVerifier> MinisignVerifier::fromPublicKey(std::string_view base64Text) {
    using R = Result<MinisignVerifier>;
    if (!sodiumReady()) {
        return R::failure("libsodium could not be initialised");
    }
    const auto text = decodeBase64(base64Text);
    if (!text) {
        return R::failure("Public key is not base64");
    }
    const std::vector<std::string> lines = splitLines(*text);
    if (lines.size() < 2 || !lines[0].starts_with(kUntrustedPrefix)) {
        return R::failure("Public key is not a minisign public-key file (lines missing)");
    }
    const auto key = decodeBase64(lines[1]);
    MinisignVerifier verifier;
    // The decoded line is 2 + 8 + 32 = 42 bytes. A key is marked "Ed" even when its signatures are
    // "ED".
    if (!key || key->size() != kAlgorithmSize + kKeyIdSize + verifier.m_publicKey.size() ||
        (*key)[0] != 'E' || (*key)[1] != 'd') {
        return R::failure("Public key line is not a minisign Ed25519 key");
    }
    std::copy_n(key->begin() + kAlgorithmSize, kKeyIdSize, verifier.m_keyId.begin());
    std::copy_n(key->begin() + kAlgorithmSize + kKeyIdSize, verifier.m_publicKey.size(),
                verifier.m_publicKey.begin());
    return verifier;
}

Result<std::string> MinisignVerifier::verifyFile(const std::filesystem::path& file,
                                                 std::string_view signatureBase64) const {
    using R = Result<std::string>;
    const auto signature = parseSignature(signatureBase64);
    if (!signature) {
        return R::failure(signature.error());
    }
    const Signature& sig = signature.value();
    // The key id is only a label and proves nothing; comparing it first gives a clearer message
    // than a failed signature and avoids reading the file.
    if (sig.keyId != m_keyId) {
        return R::failure("Signature was made with key " + keyIdText(sig.keyId.data()) +
                          ", not with the trusted key " + keyIdText(m_keyId.data()));
    }

    std::vector<unsigned char> signedBytes;
    if (sig.prehashed) {
        const auto hash = hashFile(file);
        if (!hash) {
            return R::failure("Could not read " + files::pathForMessage(file) + " (" +
                              hash.error() + ")");
        }
        signedBytes.assign(hash.value().begin(), hash.value().end());
    } else {
        auto whole = readWhole(file);
        if (!whole) {
            return R::failure("Could not read " + files::pathForMessage(file) + " (" +
                              whole.error() + ")");
        }
        signedBytes = std::move(whole).value();
    }
    if (crypto_sign_verify_detached(sig.fileSignature.data(), signedBytes.data(),
                                    signedBytes.size(), m_publicKey.data()) != 0) {
        return R::failure("Signature does not match " + files::pathForMessage(file));
    }

    // The global signature covers the 64 raw signature bytes followed by the comment without its
    // prefix, so a 20-byte comment makes 84 bytes.
    std::vector<unsigned char> global(sig.fileSignature.begin(), sig.fileSignature.end());
    global.insert(global.end(), sig.trustedComment.begin(), sig.trustedComment.end());
    if (crypto_sign_verify_detached(sig.globalSignature.data(), global.data(), global.size(),
                                    m_publicKey.data()) != 0) {
        return R::failure("Trusted comment signature does not verify for " +
                          files::pathForMessage(file));
    }
    return sig.trustedComment;
}

}  // namespace pomi::update
