/*
 * Looks up a named command, checks its arguments and runs its handler on the UI thread or a pool
 * thread, then replies on the UI thread. Checking happens in the calling thread before anything is
 * queued, so a handler only sees arguments that passed. Errors found early are posted like any
 * other reply. Exceptions from a handler are logged and turned into a failed result.
 */
#include "app/cmd/CommandSurface.h"

#include <exception>
#include <memory>
#include <utility>

#include "app/log/Targets.h"
#include "app/utils/UiThread.h"
#include "json/JsonNesting.h"

namespace pomi::app {

namespace {

// Reads a value as its declared type; the JSON reader's own message says what mismatched.
void readAs(const Json& value, ArgType type) {
    switch (type) {
        case ArgType::String:
            (void)value.get<std::string>();
            break;
        case ArgType::Boolean:
            (void)value.get<bool>();
            break;
        case ArgType::Number:
            (void)value.get<double>();
            break;
        case ArgType::Object:
            // The conversion to a map is made only for a value that isn't an object, where it
            // throws the reader's own message. A real object is accepted without copying it.
            if (!value.is_object()) {
                (void)value.get<std::map<std::string, Json>>();
            }
            break;
        case ArgType::Any:
            break;
    }
}

}  // namespace

std::optional<std::string> checkArguments(const std::string& name,
                                          const std::vector<ArgSpec>& declared, const Json& args) {
    // Stops at the first bad argument, testing presence, then type, then depth. Undeclared
    // arguments are ignored, and a command that declares none accepts any JSON.
    for (const ArgSpec& argument : declared) {
        const auto invalid = [&](const std::string& reason) {
            return "invalid args `" + argument.key + "` for command `" + name + "`: " + reason;
        };
        if (!args.is_object() || !args.contains(argument.key)) {
            return invalid("command " + name + " missing required key " + argument.key);
        }
        try {
            readAs(args.at(argument.key), argument.type);
        } catch (const Json::exception& error) {
            return invalid(error.what());
        }
        if (json::valueNestedTooDeep(args.at(argument.key))) {
            return invalid(json::nestingError());
        }
    }
    return std::nullopt;
}

CommandSurface::CommandSurface(QThreadPool& pool, log::Logger& logger)
    : m_pool(pool), m_logger(logger) {}

// Adding a name again replaces the earlier command.
void CommandSurface::add(const std::string& name, CommandSpec command) {
    m_commands[name] = std::move(command);
}

void CommandSurface::invoke(const std::string& name, Json args, ReplyCallback reply,
                            const std::string& callerLabel) {
    const auto found = m_commands.find(name);
    if (found == m_commands.end()) {
        // The name is captured by value, because the caller's string may be gone when the posted
        // reply runs.
        postToUiThread([reply = std::move(reply), name] {
            reply(CommandResult::failure("command " + name + " not found"));
        });
        return;
    }
    const CommandSpec& command = found->second;
    if (auto error = checkArguments(name, command.args, args)) {
        postToUiThread([reply = std::move(reply), message = std::move(*error)] {
            reply(CommandResult::failure(message));
        });
        return;
    }

    // Runs on either thread; whatever the handler throws becomes its call's error.
    auto run = [handler = command.handler, args = std::move(args), label = callerLabel, name,
                &logger = m_logger]() -> CommandResult {
        std::string error;
        try {
            // The call holds references to the arguments and label stored in this closure, so a
            // handler must copy whatever it needs after returning.
            return handler(CommandCall{args, label});
        } catch (const std::exception& exception) {
            error = "command " + name + " failed: " + exception.what();
        } catch (...) {
            error = "command " + name + " failed";
        }
        // Reached on a pool thread for worker commands, so the logger must accept calls from there
        // and outlive the queued work.
        logger.error(log::target::kCmd, error);
        return CommandResult::failure(error);
    };
    if (command.runsOn == RunsOn::UiThread) {
        postToUiThread([run = std::move(run), reply = std::move(reply)] { reply(run()); });
        return;
    }
    m_pool.start([run = std::move(run), reply = std::move(reply)] {
        // The handler runs here on the pool thread. Sharing the result lets the posted closure be
        // copied without copying the JSON, and only the reply moves to the UI thread.
        auto result = std::make_shared<CommandResult>(run());
        postToUiThread([result, reply] { reply(*result); });
    });
}

}  // namespace pomi::app
