/*
 * Answers the commands used to load and save settings from one text in memory, and records what
 * was stored, saved and shown. The handlers read the public fields at each request, so a test can
 * change file or registered between two tries. They also keep this object's address, so it must
 * stay where it was built.
 */
#pragma once

#include <optional>
#include <string>

#include "FakePageHost.h"

namespace pomi::settings::testing {

using engine::CommandReply;
using engine::Json;
using engine::testing::FakePageHost;

// A fake host with a settings file in memory: the path, file and store requests, the
// message box and the start-up registration answer as the real host would.
class SettingsFileHost {
public:
    static constexpr const char* kPath = "/config/Pomi/settings.json";

    explicit SettingsFileHost(std::optional<std::string> text, std::string label = "main")
        : host(std::move(label)), file(std::move(text)) {
        host.answer("combine_config_path", [](const Json& args) {
            return CommandReply::success("/config/Pomi/" +
                                         args.at("config_name").get<std::string>());
        });
        // The path is ignored here and in the read below; file alone decides.
        host.answer("fs:exists",
                    [this](const Json&) { return CommandReply::success(file.has_value()); });
        host.answer("fs:read_text", [this](const Json&) {
            return file ? CommandReply::success(*file)
                        : CommandReply::failure("No such file or directory");
        });
        host.answer("dialog:message", [this](const Json& args) {
            dialogs.push_back(args);
            return CommandReply::success("ok");
        });
        host.answer("plugin:autostart|is_enabled",
                    [this](const Json&) { return CommandReply::success(registered); });
        // The key is ignored too: the last value set becomes "app" at the next save, and later
        // reads see it.
        host.answer("plugin:store|set", [this](const Json& args) {
            stored = args.at("value");
            return CommandReply::success(nullptr);
        });
        host.answer("plugin:store|save", [this](const Json&) {
            ++saves;
            file = Json{{"app", stored}}.dump();
            return CommandReply::success(nullptr);
        });
    }

    FakePageHost host;
    // No value means that the file does not exist.
    std::optional<std::string> file;
    Json stored;
    int saves = 0;
    bool registered = false;
    std::vector<Json> dialogs;
};

}  // namespace pomi::settings::testing
