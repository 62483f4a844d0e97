/*
 * Turns the text of an update manifest into a filled Manifest, or into the first failure met. The
 * nesting depth is checked on the raw text, the text is parsed, and the object holding the
 * download fields is chosen. The fields are then read one by one: version, notes and pub_date from
 * the top level, url and signature from the chosen object.
 */
#include "app/update/Manifest.h"

#include <nlohmann/json.hpp>

#include "json/JsonNesting.h"

namespace pomi::update {

namespace {

using nlohmann::json;

// A missing field and one of another type fail with the same message. An empty text passes.
Result<std::string> requiredText(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return Result<std::string>::failure(std::string("Manifest has no text field \"") + key +
                                            "\"");
    }
    return it->get<std::string>();
}

// The outer Result reports a wrong type, the inner optional an absent value: a missing field or
// null succeeds with an empty optional, while a number fails.
Result<std::optional<std::string>> optionalText(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return std::optional<std::string>();
    }
    if (!it->is_string()) {
        return Result<std::optional<std::string>>::failure(std::string("Manifest field \"") + key +
                                                           "\" is not a text");
    }
    return std::optional<std::string>(it->get<std::string>());
}

}  // namespace

Result<Manifest> parseManifest(std::string_view body, std::string_view platformKey) {
    // Has to run before json::parse, so that a text nested too deep does not reach the parser.
    if (pomi::json::textNestedTooDeep(body)) {
        return Result<Manifest>::failure("Manifest is " + pomi::json::nestingError());
    }
    // The `false` turns exceptions off: malformed text yields a discarded value, tested next.
    const json root = json::parse(body, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return Result<Manifest>::failure("Manifest is not a JSON object");
    }

    // Points into `root`, which therefore has to stay unchanged until the fields are read.
    const json* download = &root;
    if (const auto platforms = root.find("platforms"); platforms != root.end()) {
        if (!platforms->is_object()) {
            return Result<Manifest>::failure("Manifest field \"platforms\" is not an object");
        }
        // Once `platforms` exists there is no way back to the top level: a missing entry fails
        // even if the root has its own url.
        const auto entry = platforms->find(platformKey);
        if (entry == platforms->end() || !entry->is_object()) {
            return Result<Manifest>::failure("Manifest has no platform entry \"" +
                                             std::string(platformKey) + "\"");
        }
        download = &*entry;
    }

    auto version = requiredText(root, "version");
    if (!version) {
        return Result<Manifest>::failure(version.error());
    }
    auto url = requiredText(*download, "url");
    if (!url) {
        return Result<Manifest>::failure(url.error());
    }
    auto signature = requiredText(*download, "signature");
    if (!signature) {
        return Result<Manifest>::failure(signature.error());
    }
    auto notes = optionalText(root, "notes");
    if (!notes) {
        return Result<Manifest>::failure(notes.error());
    }
    auto pubDate = optionalText(root, "pub_date");
    if (!pubDate) {
        return Result<Manifest>::failure(pubDate.error());
    }
    // The values follow the field order of Manifest. Swapping two of the same type, such as url
    // and signature, would still compile.
    return Manifest{std::move(version).value(), std::move(notes).value(),
                    std::move(pubDate).value(), std::move(url).value(),
                    std::move(signature).value()};
}

}  // namespace pomi::update
