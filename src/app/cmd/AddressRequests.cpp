/*
 * Lets pages open mail, telephone and web addresses through the desktop, which is asked only after
 * the address matches a pattern.
 */
#include "app/cmd/AddressRequests.h"

#include <regex>

#include "engine/host/CommandNames.h"

namespace pomi::app {

bool isOpenableAddress(const std::string& address) {
    // Compiled once. Case counts, and the closing .+ needs one more character after the first word
    // character: "tel:12" matches, "tel:1" does not.
    static const std::regex kAllowed(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)");
    return std::regex_search(address, kAllowed);
}

void registerAddressRequests(CommandSurface& surface, platform::Desktop& desktop) {
    surface.add(
        engine::command::kShellOpen,
        CommandSpec{
            {{"address", ArgType::String}}, RunsOn::UiThread, [&desktop](const CommandCall& call) {
                const auto address = call.args.at("address").get<std::string>();
                if (!isOpenableAddress(address)) {
                    return CommandResult::failure("address not allowed: " + address);
                }
                const Status status = desktop.openAddress(address);
                return status ? CommandResult(Json(nullptr))
                              : CommandResult::failure(status.error());
            }});
}

}  // namespace pomi::app
