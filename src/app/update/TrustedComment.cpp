/*
 * Decides whether a signature's comment vouches for the offered version and the package's file
 * name. The comment is split into words, each word loses its prefix, and what remains is compared
 * with the file name and, if it parses as a version, with the offered version. A differing version
 * fails at once; a missing version or file name is known only after the last word.
 */
#include "app/update/TrustedComment.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/update/SemanticVersion.h"

namespace pomi::update {

namespace {

// The words are views into `text`, so they are valid only as long as its characters are. Runs of
// blanks give no empty words.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // The last word has no blank after it and the search gives npos, which the minimum turns
        // into the text's length: in "Pomi 1.0.0" the second word runs from 5 to 10.
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// Cuts at the first colon only: "file:a.deb" gives "a.deb", and "a:b:c" gives "b:c".
std::string_view withoutPrefix(std::string_view word) {
    const std::size_t colon = word.find(':');
    return colon == std::string_view::npos ? word : word.substr(colon + 1);
}

}  // namespace

Status checkTrustedComment(std::string_view comment, std::string_view offeredVersion,
                           std::string_view fileName) {
    const std::string quoted = "The signature's trusted comment \"" + std::string(comment) + "\"";
    const auto offered = SemanticVersion::parse(offeredVersion);
    if (!offered) {
        return Status::failure(offered.error());
    }
    bool namesOffered = false;
    bool namesFile = false;
    for (const std::string_view word : wordsOf(comment)) {
        const std::string_view value = withoutPrefix(word);
        if (value == fileName) {
            namesFile = true;
        }
        // Words that do not parse, such as a product name, are passed over without an error.
        const auto version = SemanticVersion::parse(value);
        if (!version) {
            continue;
        }
        // An earlier match does not help: with 1.0.0 offered, "1.0.0 0.9.0" is refused at its
        // second word.
        if (!(version.value() == offered.value())) {
            return Status::failure(quoted + " names version " + std::string(value) +
                                   ", not the offered " + std::string(offeredVersion));
        }
        namesOffered = true;
    }
    if (!namesOffered) {
        return Status::failure(quoted + " names no version; it must name the offered " +
                               std::string(offeredVersion));
    }
    if (!namesFile) {
        return Status::failure(quoted + " does not name the package " + std::string(fileName));
    }
    return Status::success();
}

}  // namespace pomi::update
