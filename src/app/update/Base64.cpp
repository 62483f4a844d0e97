/*
 * Decodes standard base64 text into bytes with libsodium.
 */
#include "app/update/Base64.h"

#include <sodium.h>

namespace pomi::update {

std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text) {
    // An upper bound for the output: 10 characters reserve 10 / 4 * 3 + 3 = 9 bytes.
    std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an `end` pointer, the decoder can stop at a foreign character and still report
    // success, so the text counts as valid only if `end` reached its last character.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \t\r\n", &length,
                          &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace pomi::update
