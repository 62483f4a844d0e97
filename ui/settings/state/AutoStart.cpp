/*
 * Asks the host whether the start-up registration exists and, from the reply, sends a change only
 * when that differs from the wanted state.
 */
#include "settings/state/AutoStart.h"

#include <string>

#include "engine/host/HostCommands.h"

namespace pomi::settings {

namespace {

using engine::CommandReply;
using engine::Json;

void reportFailure(engine::PageHost& host, const std::string& what, const CommandReply& reply) {
    if (!reply.ok()) {
        host.console().error("start-up registration: " + what + " failed: " + reply.error());
    }
}

}  // namespace

void setAutoStart(engine::PageHost& host, bool enabled) {
    // Both replies use this pointer, so the host must still exist when they are delivered.
    engine::PageHost* page = &host;
    engine::commands::autostartIsEnabled(host, [page, enabled](const CommandReply& reply) {
        if (!reply.ok()) {
            reportFailure(*page, "query", reply);
            return;
        }
        // Only a JSON true counts as registered. Any other successful answer reads as not
        // registered, so "enable" is then sent and "disable" is not.
        const bool registered = reply.value() == Json(true);
        if (enabled == registered) {
            return;
        }
        const std::string request = enabled ? "enable" : "disable";
        engine::commands::setAutostart(*page, enabled,
                                       [page, request](const CommandReply& changed) {
                                           reportFailure(*page, request, changed);
                                       });
    });
}

}  // namespace pomi::settings
