#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pomi::petimport {

// The files of a pack that an import may need (pictures and XML), by their path inside the
// pack: '/'-separated UTF-8, no leading '/', checked to stay inside the pack. Looked up
// without regard to case, as packs made on Windows name their files loosely.
class PackFiles {
public:
    void add(std::string path, std::string bytes);

    // The exact path as stored for a path matched without regard to case; empty when the
    // pack has no such file.
    std::string find(std::string_view path) const;
    const std::string& bytes(const std::string& storedPath) const;
    // Every stored path, in the pack's order.
    const std::vector<std::string>& paths() const { return m_order; }

private:
    std::vector<std::string> m_order;
    std::map<std::string, std::string> m_bytes;    // stored path -> content
    std::map<std::string, std::string> m_byLower;  // lowered path -> stored path
};

// ASCII letters lowered; other bytes (UTF-8 included) kept.
std::string lowerAscii(std::string_view text);

// The last part of a '/'-separated path, and all before it (empty for a bare name).
std::string_view baseName(std::string_view path);
std::string_view parentOf(std::string_view path);

}  // namespace pomi::petimport
