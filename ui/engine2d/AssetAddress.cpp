/*
 * Turns disk paths into asset addresses and addresses back into file paths. assetAddressForFile()
 * encodes byte by byte and filePathForAddress() undoes it. An address without a scheme is joined
 * to the asset root undecoded.
 */
#include "engine2d/AssetAddress.h"

namespace pomi::engine2d {

namespace {

constexpr std::string_view fileScheme = "asset://localhost/";

bool keptAsIs(char c) {
    // The characters a URI component may carry unencoded.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // Both digits must be present: in "a%4" i + 2 is 3, the text's size, so it is refused,
        // while "%41" gives "A".
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return decoded;
}

}  // namespace

// The slash is encoded too: "/a b" becomes "%2Fa%20b" after the scheme prefix.
std::string assetAddressForFile(std::string_view path) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string address(fileScheme);
    for (const char c : path) {
        if (keptAsIs(c)) {
            address.push_back(c);
            continue;
        }
        // char may be signed; without the cast a byte above 0x7F could give a negative index into
        // digits.
        const auto byte = static_cast<unsigned char>(c);
        address.push_back('%');
        address.push_back(digits[byte >> 4]);
        address.push_back(digits[byte & 0x0f]);
    }
    return address;
}

bool isApplicationAsset(std::string_view address) {
    return !address.empty() && address.find("://") == std::string_view::npos;
}

std::optional<std::string> filePathForAddress(std::string_view address,
                                              std::string_view assetRoot) {
    if (address.starts_with(fileScheme)) {
        auto path = percentDecoded(address.substr(fileScheme.size()));
        // The bare prefix decodes to an empty path, which names no file.
        if (!path || path->empty())
            return std::nullopt;
        return path;
    }
    if (!isApplicationAsset(address))
        return std::nullopt;
    std::string path(assetRoot);
    // With the root "/app", both "media/a.png" and "/media/a.png" give "/app/media/a.png".
    if (!address.starts_with('/'))
        path.push_back('/');
    path.append(address);
    return path;
}

}  // namespace pomi::engine2d
