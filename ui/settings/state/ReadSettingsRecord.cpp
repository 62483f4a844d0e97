/*
 * Fetches one member of a JSON configuration file through a chain of host commands: build the
 * path, ask whether the file exists, then read and parse it. Each step starts from the reply to
 * the one before, and each branch ends in a single call to `answer`, which hands the outcome to
 * the caller. A missing file takes a detour through a message box before it is answered.
 */
#include "settings/state/ReadSettingsRecord.h"

#include <memory>

#include "engine/host/HostCommands.h"
#include "json/JsonErrorText.h"
#include "json/JsonNesting.h"

namespace pomi::settings {

namespace {

using engine::CommandReply;
using RecordDone = std::function<void(const RecordRead& read)>;

void answer(const RecordDone& done, RecordRead::Outcome outcome,
            std::optional<Json> record = std::nullopt, std::string error = {}) {
    done(RecordRead{outcome, std::move(record), std::move(error)});
}

// Path, key and callback are captured by value because the reply comes after this function has
// returned.
void readText(engine::PageHost& host, const std::string& path, const std::string& key,
              const RecordDone& done) {
    engine::commands::fsReadText(host, path, [path, key, done](const CommandReply& reply) {
        if (!reply.ok()) {
            // The host's error names the path already.
            answer(done, RecordRead::Outcome::Unreadable, std::nullopt, reply.error());
            return;
        }
        // A reply that is not text becomes an empty string, which is not valid JSON, so it ends as
        // Unreadable like any malformed file.
        const std::string text =
            reply.value().is_string() ? reply.value().get<std::string>() : std::string();
        // Refused before parsing: copying a value nested this deep would run out of stack.
        if (json::textNestedTooDeep(text)) {
            answer(done, RecordRead::Outcome::Unreadable, std::nullopt,
                   path + " is not valid JSON: " + json::nestingError());
            return;
        }
        Json parsed;
        try {
            parsed = Json::parse(text);
        } catch (const Json::exception& error) {
            answer(done, RecordRead::Outcome::Unreadable, std::nullopt,
                   path + " " + json::notValidJson(error.what()));
            return;
        }
        // Valid JSON may still be a list or a bare value, which has no members to look up; that
        // counts as a failure and not as a missing key.
        if (!parsed.is_object()) {
            answer(done, RecordRead::Outcome::Unreadable, std::nullopt,
                   path + " does not hold a JSON object");
            return;
        }
        const auto member = parsed.find(key);
        // A missing or null member is still a successful read: the outcome is Read with no record,
        // which lets the caller tell "nothing set" from "could not read".
        if (member == parsed.end() || member->is_null()) {
            answer(done, RecordRead::Outcome::Read);
            return;
        }
        answer(done, RecordRead::Outcome::Read, *member);
    });
}

}  // namespace

void readSettingsRecord(engine::PageHost& host, const std::string& configName,
                        const std::string& key, std::function<void(const RecordRead& read)> done) {
    // The nested callbacks hold this pointer, so the host must outlive the replies it has yet to
    // deliver.
    engine::PageHost* page = &host;
    engine::commands::combineConfigPath(
        host, configName, [page, key, done = std::move(done)](const CommandReply& pathReply) {
            // Two cases share this branch: the command failed, or it succeeded with something
            // other than text. The message shows the error in the first and the value itself in
            // the second.
            if (!pathReply.ok() || !pathReply.value().is_string()) {
                answer(done, RecordRead::Outcome::Unreadable, std::nullopt,
                       "cannot find the configuration file: " +
                           (pathReply.ok() ? pathReply.value().dump() : pathReply.error()));
                return;
            }
            const std::string path = pathReply.value().get<std::string>();
            engine::commands::fsExists(
                *page, path, [page, path, key, done](const CommandReply& exists) {
                    // Only a JSON true counts as present. A successful reply with any other value
                    // falls through to the message box, while a failed command is reported as
                    // Unreadable without one.
                    if (exists.ok() && exists.value() == Json(true)) {
                        readText(*page, path, key, done);
                        return;
                    }
                    if (!exists.ok()) {
                        answer(done, RecordRead::Outcome::Unreadable, std::nullopt,
                               "cannot look for " + path + ": " + exists.error());
                        return;
                    }
                    engine::commands::dialogMessage(
                        *page, kDialogTitle, kMissingSettingsMessage, "error", "ok_cancel",
                        [done](const CommandReply&) {
                            // The reply is ignored, so OK, Cancel and a dialog that failed to open
                            // all lead to the same answer.
                            answer(done, RecordRead::Outcome::FileMissing);
                        });
                });
        });
}

}  // namespace pomi::settings
