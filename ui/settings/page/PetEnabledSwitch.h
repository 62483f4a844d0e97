#pragma once

#include "engine/host/PageHost.h"
#include "settings/state/Lifetime.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

// "Pet enabled": shows or hides the pet overlay window and keeps `petVisible` in line with
// what the host reports.
class PetEnabledSwitch {
public:
    // Told by the host with {"visible": bool} whenever the overlay is shown or hidden.
    static constexpr const char* kVisibilityEvent = "pet-window-visibility";

    PetEnabledSwitch(engine::PageHost& host, SettingsState& state);

    // From page start on, `petVisible` follows the overlay's real visibility: the host is
    // asked once, then every show or hide is heard, whoever made it (the tray, the pet's
    // menu, this switch). A failed question leaves the value as it is, with a console line.
    void followOverlay();

    // Sets petVisible to `requested` at once, then asks the host to show or hide the pet
    // window and sets petVisible to the visibility it answers. When the command fails,
    // petVisible becomes the opposite of the request and the console says why.
    void request(bool requested);

private:
    engine::PageHost& m_host;
    SettingsState& m_state;
    engine::Subscription m_visibility;
    Lifetime m_lifetime;  // last: replies after the page is gone stop here
};

}  // namespace pomi::settings
