/*
 * Turns the file names stored in a pack into clean relative paths. packPath drives the work:
 * isUtf8 decides whether a name is taken as it is or goes through utf8FromShiftJis, which has one
 * body for Windows and one built on iconv. The result is then split at '/' and put together again
 * part by part. Failures that quote the name pass it through escaped, so the error line stays
 * printable ASCII whatever the bytes were.
 */
#include "petimport/EntryName.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cerrno>
#include <vector>

namespace pomi::petimport {

namespace {

// Printable form of a name that could not be read, for the error line.
std::string escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            // High half first, so the byte 0x8a is written as the four characters \x8a.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace

// Decodes every sequence to its code point instead of checking bit patterns alone, since some
// well-patterned sequences are still not UTF-8. Empty text passes.
bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2;
            point = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            point = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text fails here, before text[i + k] could read
        // past it.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            // Each following byte adds six bits: e3 81 82 starts as 3, becomes 0xc1, then 0x3042.
            point = (point << 6) | (next & 0x3f);
        }
        const bool overlong = (length == 2 && point < 0x80) || (length == 3 && point < 0x800) ||
                              (length == 4 && point < 0x10000);
        // The bytes c0 af would decode to 0x2f, a second spelling of '/', so forms longer than
        // needed are refused, as are surrogates and points above 0x10ffff.
        if (overlong || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

#ifdef _WIN32
// Windows has no iconv: its own code page 932 is the same Shift-JIS.
Result<std::string> utf8FromShiftJis(std::string_view text) {
    const auto failure = [&] {
        return Result<std::string>::failure("\"" + escaped(text) +
                                            "\" is neither UTF-8 nor Shift-JIS");
    };
    // MultiByteToWideChar reports a length of 0 as an error, so an empty name is answered before
    // the call.
    if (text.empty())
        return std::string();
    const int size = static_cast<int>(text.size());
    // The first call only measures and the second fills the buffer. MB_ERR_INVALID_CHARS makes bad
    // bytes fail here instead of being replaced silently.
    const int wide = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wide <= 0)
        return failure();
    std::vector<wchar_t> utf16(static_cast<std::size_t>(wide));
    MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, text.data(), size, utf16.data(), wide);
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return failure();
    std::string output(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, output.data(), bytes, nullptr, nullptr);
    return output;
}
#else
Result<std::string> utf8FromShiftJis(std::string_view text) {
    iconv_t convert = iconv_open("UTF-8", "CP932");
    if (convert == reinterpret_cast<iconv_t>(-1))
        return Result<std::string>::failure("Shift-JIS cannot be read on this system");
    std::string input(text);
    // One CP932 byte can grow to three UTF-8 bytes, as half-width katakana do.
    std::vector<char> output(input.size() * 3 + 4);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t done = iconv(convert, &in, &inLeft, &out, &outLeft);
    iconv_close(convert);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0)
        return Result<std::string>::failure("\"" + escaped(text) +
                                            "\" is neither UTF-8 nor Shift-JIS");
    return std::string(output.data(), output.size() - outLeft);
}
#endif

Result<std::string> packPath(std::string_view stored) {
    std::string name;
    if (isUtf8(stored)) {
        name = stored;
    } else {
        Result<std::string> converted = utf8FromShiftJis(stored);
        if (!converted)
            return converted;
        name = std::move(converted).value();
    }
    // This must follow the conversion: in Shift-JIS the second byte of a character can be 0x5c,
    // the code of '\', and replacing it earlier would break that character.
    for (char& c : name) {
        if (c == '\\')
            c = '/';
    }
    const auto outside = [&] {
        return Result<std::string>::failure("\"" + escaped(name) + "\" points outside the pack");
    };
    if (name.starts_with('/') || (name.size() >= 2 && name[1] == ':'))
        return outside();
    std::string path;
    std::size_t start = 0;
    // The bound is <= so that the empty part after a trailing '/' is visited too; start then
    // becomes size + 1 and the loop ends. "a\.\b/" comes out as "a/b", and an empty name as an
    // empty path.
    while (start <= name.size()) {
        std::size_t cut = name.find('/', start);
        if (cut == std::string::npos)
            cut = name.size();
        const std::string_view part = std::string_view(name).substr(start, cut - start);
        // Refused wherever it stands, so "a/../b" fails although it would stay inside the pack.
        if (part == "..")
            return outside();
        if (part.find('\0') != std::string_view::npos)
            return Result<std::string>::failure("\"" + escaped(name) + "\" holds a zero byte");
        if (!part.empty() && part != ".") {
            if (!path.empty())
                path += '/';
            path += part;
        }
        start = cut + 1;
    }
    return path;
}

}  // namespace pomi::petimport
