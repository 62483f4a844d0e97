#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "result/Result.h"

namespace pomi::update {

// A version as semantic versioning orders it: major.minor.patch, an optional pre-release
// (ranked below its release) and build metadata, which plays no part in the order.
class SemanticVersion {
public:
    // Accepts a leading "v" ("v1.2.3"). Numbers keep their digits, so any size compares.
    static Result<SemanticVersion> parse(std::string_view text);

    friend std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b);
    friend bool operator==(const SemanticVersion& a, const SemanticVersion& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }

private:
    SemanticVersion() = default;

    std::string m_major;
    std::string m_minor;
    std::string m_patch;
    std::vector<std::string> m_preRelease;
};

}  // namespace pomi::update
