/*
 * Implements MinisignTool in-process, writing key and signature files with libsodium instead of
 * starting a program. generateKey stores a random key number in both files of a pair; sign reads
 * it back from the secret-key file and puts it in the signature, which lets a verifier match
 * signature to key. Each signature file carries two signatures, one over the file or its hash and
 * one over that signature plus the trusted comment.
 */
#include <sodium.h>

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "MinisignTool.h"

// Where the minisign program cannot run (the Windows build, under Wine), keys and
// signatures in minisign's own formats are made here with libsodium. The secret-key file
// is this tool's own: raw key number and Ed25519 secret key.
namespace pomi::update::test {

namespace {

constexpr std::size_t keyNumberSize = 8;

// The explicit size matters: key and signature bytes may contain zeros, where a C-string
// constructor would stop.
std::string bytes(const unsigned char* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// sodium_init returns 1 when the library is already set up, so calling this before every operation
// is harmless; only a negative result is a failure.
void initialised() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

std::string keyIdText(const std::string& keyNumber) {
    // minisign prints the key number as one little-endian 64-bit number in hex.
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    // Walks from the last byte to the first; the test comes before the decrement, so the unsigned
    // index ends at 0 without wrapping. Bytes 01 02 03 04 05 06 07 08 give "0807060504030201".
    for (std::size_t i = keyNumber.size(); i-- > 0;) {
        const auto byte = static_cast<unsigned char>(keyNumber[i]);
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string signed64(const std::string& message, const std::string& secretKey) {
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    // The secret key is passed without a length, so it must hold crypto_sign_SECRETKEYBYTES bytes.
    crypto_sign_detached(signature.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         reinterpret_cast<const unsigned char*>(secretKey.data()));
    return bytes(signature.data(), signature.size());
}

}  // namespace

MinisignTool::MinisignTool(std::filesystem::path folder) : m_folder(std::move(folder)) {}

MinisignTool::KeyPair MinisignTool::generateKey(const std::string& name) const {
    initialised();
    KeyPair key{m_folder / (name + ".pub"), m_folder / (name + ".key")};
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    std::array<unsigned char, keyNumberSize> keyNumber{};
    randombytes_buf(keyNumber.data(), keyNumber.size());

    const std::string number = bytes(keyNumber.data(), keyNumber.size());
    writeFile(key.publicKey,
              "untrusted comment: minisign public key " + keyIdText(number) + "\n" +
                  base64Of("Ed" + number + bytes(publicKey.data(), publicKey.size())) + "\n");
    writeFile(key.secretKey, number + bytes(secretKey.data(), secretKey.size()));
    return key;
}

std::filesystem::path MinisignTool::sign(const KeyPair& key, const std::filesystem::path& file,
                                         bool legacy, const std::string& trustedComment) const {
    initialised();
    const std::string commented =
        trustedComment.empty() ? ""
                               : "." + std::to_string(std::hash<std::string>{}(trustedComment));
    const std::filesystem::path signature =
        m_folder / (file.filename().string() + "." + key.secretKey.stem().string() +
                    (legacy ? ".legacy" : "") + commented + ".minisig");
    const std::string stored = readFile(key.secretKey);
    // Expects 8 + 64 = 72 bytes. A shorter file would leave signed64 with a truncated key, and
    // libsodium would read past its end.
    if (stored.size() != keyNumberSize + crypto_sign_SECRETKEYBYTES) {
        throw std::runtime_error("not a key of this tool: " + key.secretKey.string());
    }
    const std::string number = stored.substr(0, keyNumberSize);
    const std::string secretKey = stored.substr(keyNumberSize);

    std::string message = readFile(file);
    if (!legacy) {
        // "ED": the BLAKE2b-512 hash of the file is signed.
        std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
        // The null key of length 0 selects the unkeyed hash; its 64 bytes then replace the file's
        // content as the message to sign.
        crypto_generichash(hash.data(), hash.size(),
                           reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                           nullptr, 0);
        message = bytes(hash.data(), hash.size());
    }
    const std::string fileSignature = signed64(message, secretKey);
    // Without a comment of the caller's, the one minisign writes.
    const std::string trusted =
        !trustedComment.empty()
            ? trustedComment
            : "timestamp:0\tfile:" + file.filename().string() + (legacy ? "" : "\thashed");
    // The second signature covers the 64 raw signature bytes followed by the comment's text,
    // without the "trusted comment: " prefix or the line end. This ties the comment to this one
    // file signature, so neither can be swapped alone.
    writeFile(signature, "untrusted comment: signature from minisign secret key\n" +
                             base64Of((legacy ? "Ed" : "ED") + number + fileSignature) + "\n" +
                             "trusted comment: " + trusted + "\n" +
                             base64Of(signed64(fileSignature + trusted, secretKey)) + "\n");
    return signature;
}

}  // namespace pomi::update::test
