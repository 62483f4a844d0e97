#pragma once

#include "app/cmd/CommandSurface.h"
#include "app/utils/MessageBox.h"

namespace pomi::app {

// "dialog:message" with `title`, `message`, `kind` ("info", "warning", "error") and
// `buttons` ("ok", "ok_cancel", "yes_no"); replies the button chosen: "ok", "cancel",
// "yes" or "no", once the user has closed the box.
void registerDialogRequests(CommandSurface& surface, MessageBox& messageBox);

}  // namespace pomi::app
