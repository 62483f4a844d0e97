#pragma once

#include "engine/host/PageHost.h"
#include "engine/monitors/MonitorLayoutCache.h"
#include "settings/state/Lifetime.h"

namespace pomi::settings {

// "Reload": places the overlay window again, refreshes this window's monitor layout, then
// tells every window to rebuild its pets ("pet-reload"). A failed step skips the rest and
// is written to the console as "[settings] reload failed: <error>".
class ReloadSequence {
public:
    ReloadSequence(engine::PageHost& host, engine::MonitorLayoutCache& monitorLayout);

    // Starts the steps; returns at once.
    void run();

private:
    void refreshLayout();

    engine::PageHost& m_host;
    engine::MonitorLayoutCache& m_monitorLayout;
    Lifetime m_lifetime;  // last: replies after the page is gone stop here
};

}  // namespace pomi::settings
