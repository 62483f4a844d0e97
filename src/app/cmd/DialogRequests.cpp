/*
 * Turns a page's request for a message box into a MessageBox call and its answer back into a word.
 * The two tables translate the request's words to enum values, the handler refuses a word that
 * neither holds, and answerText does the reverse for the reply.
 */
#include "app/cmd/DialogRequests.h"

#include <map>
#include <string>

#include "engine/host/CommandNames.h"

namespace pomi::app {

namespace {

const std::map<std::string, MessageKind> kKinds{
    {"info", MessageKind::Info}, {"warning", MessageKind::Warning}, {"error", MessageKind::Error}};
const std::map<std::string, MessageButtons> kButtons{{"ok", MessageButtons::Ok},
                                                     {"ok_cancel", MessageButtons::OkCancel},
                                                     {"yes_no", MessageButtons::YesNo}};

// Ok leaves the switch for the shared return, so a value outside the four enumerators also reads
// "ok" and each path returns a string.
std::string answerText(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Cancel:
            return "cancel";
        case MessageAnswer::Yes:
            return "yes";
        case MessageAnswer::No:
            return "no";
        case MessageAnswer::Ok:
            break;
    }
    return "ok";
}

}  // namespace

// The handler keeps a reference to messageBox, which must therefore outlive the registered
// command.
void registerDialogRequests(CommandSurface& surface, MessageBox& messageBox) {
    surface.add(
        engine::command::kDialogMessage,
        CommandSpec{
            {{"title", ArgType::String},
             {"message", ArgType::String},
             {"kind", ArgType::String},
             {"buttons", ArgType::String}},
            RunsOn::UiThread,
            [&messageBox](const CommandCall& call) {
                const auto kind = kKinds.find(call.args.at("kind").get<std::string>());
                const auto buttons = kButtons.find(call.args.at("buttons").get<std::string>());
                // Both lookups are checked before either iterator is dereferenced below; "yes_no"
                // with kind "question" is refused here and no box opens.
                if (kind == kKinds.end() || buttons == kButtons.end()) {
                    return CommandResult::failure(
                        "invalid message box: kind must be info, warning or error and "
                        "buttons ok, ok_cancel or yes_no");
                }
                const MessageAnswer answer = messageBox.ask(MessageRequest{
                    call.args.at("title").get<std::string>(),
                    call.args.at("message").get<std::string>(), kind->second, buttons->second});
                return CommandResult(Json(answerText(answer)));
            }});
}

}  // namespace pomi::app
