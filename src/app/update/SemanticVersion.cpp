/*
 * Parses version text into three digit strings and a list of pre-release identifiers, and orders
 * two such versions. parse() cuts the text from the back: build metadata, then pre-release, and
 * what remains must be exactly three numbers. It refuses numbers with leading zeros, and the
 * comparison relies on that to order digit strings without converting them.
 */
#include "app/update/SemanticVersion.h"

#include <algorithm>
#include <cstddef>

namespace pomi::update {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isIdentifierChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool isNumeric(std::string_view s) {
    // The empty check is needed because all_of is true for an empty range.
    return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}

// Numeric parts may not carry leading zeros ("01"), so the digit strings compare by length
// first and then digit by digit, which is their numeric order without any overflow.
std::strong_ordering compareNumbers(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return a.size() <=> b.size();
    }
    return a.compare(b) <=> 0;
}

// Keeps empty parts so that the callers can refuse them: "1..2" gives "1", "" and "2", and an
// empty text gives one empty part.
std::vector<std::string_view> splitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
}

bool validIdentifiers(const std::vector<std::string_view>& identifiers, bool rejectLeadingZeros) {
    return std::all_of(identifiers.begin(), identifiers.end(), [&](std::string_view id) {
        if (id.empty() || !std::all_of(id.begin(), id.end(), isIdentifierChar)) {
            return false;
        }
        // Only all-digit identifiers fall under the zero rule: "01" is refused, while "0" and "0a"
        // pass. Build metadata is checked without it, so "+001" is valid.
        return !(rejectLeadingZeros && isNumeric(id) && id.size() > 1 && id[0] == '0');
    });
}

std::strong_ordering compareIdentifiers(std::string_view a, std::string_view b) {
    const bool aNumeric = isNumeric(a);
    const bool bNumeric = isNumeric(b);
    if (aNumeric && bNumeric) {
        return compareNumbers(a, b);
    }
    if (aNumeric != bNumeric) {
        // A numeric identifier ranks below one with letters or hyphens: 1.0.0-1 comes before
        // 1.0.0-alpha.
        return aNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    // Byte order, so capitals come before small letters: "Beta" is below "alpha".
    return a.compare(b) <=> 0;
}

}  // namespace

Result<SemanticVersion> SemanticVersion::parse(std::string_view text) {
    const std::string quoted = "\"" + std::string(text) + "\"";
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == 'v') {
        rest.remove_prefix(1);
    }
    // The "+" part has to go first, since metadata may contain a hyphen: in "1.0.0+a-b" the search
    // for "-" would otherwise find a pre-release "b".
    if (const std::size_t plus = rest.find('+'); plus != std::string_view::npos) {
        if (!validIdentifiers(splitDots(rest.substr(plus + 1)), false)) {
            return Result<SemanticVersion>::failure("Invalid build metadata in version " + quoted);
        }
        rest = rest.substr(0, plus);
    }
    std::vector<std::string_view> preRelease;
    if (const std::size_t dash = rest.find('-'); dash != std::string_view::npos) {
        preRelease = splitDots(rest.substr(dash + 1));
        if (!validIdentifiers(preRelease, true)) {
            return Result<SemanticVersion>::failure("Invalid pre-release in version " + quoted);
        }
        rest = rest.substr(0, dash);
    }
    const std::vector<std::string_view> core = splitDots(rest);
    const bool coreValid =
        core.size() == 3 && std::all_of(core.begin(), core.end(), [](std::string_view n) {
            return isNumeric(n) && (n.size() == 1 || n[0] != '0');
        });
    if (!coreValid) {
        return Result<SemanticVersion>::failure("Version " + quoted + " is not major.minor.patch");
    }
    SemanticVersion version;
    version.m_major = core[0];
    version.m_minor = core[1];
    version.m_patch = core[2];
    version.m_preRelease.assign(preRelease.begin(), preRelease.end());
    return version;
}

std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b) {
    // The first difference decides: 1.10.0 is above 1.9.5 because "10" has more digits than "9".
    for (auto order : {compareNumbers(a.m_major, b.m_major), compareNumbers(a.m_minor, b.m_minor),
                       compareNumbers(a.m_patch, b.m_patch)}) {
        if (std::is_neq(order)) {
            return order;
        }
    }
    // A release ranks above any of its pre-releases.
    if (a.m_preRelease.empty() || b.m_preRelease.empty()) {
        // true compares greater than false, so the side without a pre-release wins; two releases
        // come out equal.
        return a.m_preRelease.empty() <=> b.m_preRelease.empty();
    }
    const std::size_t common = std::min(a.m_preRelease.size(), b.m_preRelease.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const auto order = compareIdentifiers(a.m_preRelease[i], b.m_preRelease[i]);
            std::is_neq(order)) {
            return order;
        }
    }
    // With all shared identifiers equal, the longer list ranks higher: 1.0.0-alpha is below
    // 1.0.0-alpha.1.
    return a.m_preRelease.size() <=> b.m_preRelease.size();
}

}  // namespace pomi::update
