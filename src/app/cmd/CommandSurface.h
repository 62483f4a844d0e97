#pragma once

#include <QThreadPool>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/log/Logger.h"
#include "result/Result.h"

namespace pomi::app {

using Json = nlohmann::ordered_json;
using CommandResult = Result<Json>;
using ReplyCallback = std::function<void(const CommandResult& reply)>;

enum class ArgType { String, Boolean, Number, Object, Any };

struct ArgSpec {
    std::string key;
    ArgType type = ArgType::Any;
};

// One call as a handler sees it: its arguments, already checked, and the calling window.
struct CommandCall {
    const Json& args;
    const std::string& callerLabel;
};

enum class RunsOn { UiThread, WorkerPool };

struct CommandSpec {
    std::vector<ArgSpec> args;
    RunsOn runsOn = RunsOn::UiThread;
    std::function<CommandResult(const CommandCall& call)> handler;
};

// The pages' way into the host: a name and a JSON object of named arguments in, one JSON
// value or an error text out. Names are matched exactly. The reply always arrives later on
// the UI thread, never inside `invoke`. A handler that throws fails only its own call.
class CommandSurface {
public:
    CommandSurface(QThreadPool& pool, log::Logger& logger);

    void add(const std::string& name, CommandSpec command);
    void invoke(const std::string& name, Json args, ReplyCallback reply,
                const std::string& callerLabel = {});

private:
    QThreadPool& m_pool;
    log::Logger& m_logger;
    std::map<std::string, CommandSpec> m_commands;
};

// Checks the declared arguments of a call; an empty result means they are all there, of
// the declared types and not nested too deep to handle.
std::optional<std::string> checkArguments(const std::string& name,
                                          const std::vector<ArgSpec>& declared, const Json& args);

}  // namespace pomi::app
