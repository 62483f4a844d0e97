#include "settings/change/NotifyPetOverlay.h"

#include <string>

#include "engine/host/AppEvent.h"
#include "engine/host/HostCommands.h"
#include "settings/change/ChangePayload.h"

namespace pomi::settings {

// The reply may come after the page is gone; the host drops replies of a page it no
// longer serves, so holding the host here is safe.
void notifyPetOverlay(engine::PageHost& host, engine::DispatchType dispatchType,
                      engine::Json newValue) {
    engine::PageHost* page = &host;
    engine::commands::windowExists(
        host, kPetOverlayLabel,
        [page, payload = changePayload(dispatchType, std::move(newValue))](
            const engine::CommandReply& reply) {
            if (!reply.ok()) {
                page->console().error("[settings] cannot tell whether the pet window exists: " +
                                      reply.error());
                return;
            }
            if (reply.value() == engine::Json(true)) {
                page->emitTo(kPetOverlayLabel,
                             engine::appEventText(engine::AppEvent::SettingWindowToPetOverlay),
                             payload);
            }
        });
}

}  // namespace pomi::settings
