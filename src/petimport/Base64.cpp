/*
 * Decodes base64 by collecting six bits per character and emitting a byte whenever eight are
 * there; whitespace is skipped anywhere.
 */
#include "petimport/Base64.h"

namespace pomi::petimport {

Result<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    bool ended = false;
    for (const char c : text) {
        int value = -1;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '+')
            value = 62;
        else if (c == '/')
            value = 63;
        else if (c == '=') {
            // After the first "=" only whitespace and more "=" may follow. Padding is not counted
            // or required: "TQ==" and "TQ" both give "M", and the four bits left over are dropped.
            ended = true;
            continue;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        if (value < 0 || ended)
            return Result<std::string>::failure("it is not base64");
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    return bytes;
}

}  // namespace pomi::petimport
