/*
 * Keeps a pack's files in memory under their stored paths, with a lowered index for loose lookups.
 * A caller turns a loose path into the stored one with find and passes that to bytes, which
 * matches exactly.
 */
#include "petimport/PackFiles.h"

#include <cctype>

namespace pomi::petimport {

void PackFiles::add(std::string path, std::string bytes) {
    const std::string lowered = lowerAscii(path);
    if (m_byLower.contains(lowered))
        return;  // the first of two names that differ only in case wins
    m_byLower.emplace(lowered, path);
    // All three containers are filled together, so each listed path has its bytes. The path is
    // moved only in the last step, as the earlier ones still copy it.
    m_order.push_back(path);
    m_bytes.emplace(std::move(path), std::move(bytes));
}

std::string PackFiles::find(std::string_view path) const {
    const auto it = m_byLower.find(lowerAscii(path));
    return it == m_byLower.end() ? std::string() : it->second;
}

const std::string& PackFiles::bytes(const std::string& storedPath) const {
    // Gives the returned reference something lasting to refer to when the path is unknown.
    static const std::string none;
    const auto it = m_bytes.find(storedPath);
    return it == m_bytes.end() ? none : it->second;
}

std::string lowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

// The view returned here and by parentOf points into the argument, which must outlive it.
std::string_view baseName(std::string_view path) {
    const std::size_t cut = path.rfind('/');
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string_view parentOf(std::string_view path) {
    const std::size_t cut = path.rfind('/');
    return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut);
}

}  // namespace pomi::petimport
