#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "result/Result.h"

namespace pomi::update {

// Checks files against minisign signatures made with one trusted key, as minisign does:
// "ED" signatures cover the file's BLAKE2b-512 hash, legacy "Ed" ones the file itself, and
// the global signature binds the trusted comment to the signature.
class MinisignVerifier {
public:
    static constexpr std::size_t kKeyIdSize = 8;

    // `base64Text`: base64 of the whole public-key file ("untrusted comment: ..." and the key).
    static Result<MinisignVerifier> fromPublicKey(std::string_view base64Text);

    // `signatureBase64`: base64 of the whole signature file. Gives the trusted comment,
    // which the signature binds to the file.
    Result<std::string> verifyFile(const std::filesystem::path& file,
                                   std::string_view signatureBase64) const;

private:
    MinisignVerifier() = default;

    std::array<unsigned char, kKeyIdSize> m_keyId{};
    std::array<unsigned char, 32> m_publicKey{};
};

}  // namespace pomi::update
