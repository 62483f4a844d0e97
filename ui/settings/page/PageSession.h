#pragma once

#include <functional>
#include <string>

#include "engine/host/PageHost.h"
#include "settings/page/SettingPages.h"
#include "settings/state/Lifetime.h"

namespace pomi::settings {

// The settings page's own state, lost when the page restarts: the selected page ("pet" at
// start) and the version text ("0.0.0" until the host's answer arrives; it stays when the
// request fails).
class PageSession {
public:
    static constexpr const char* kUnknownVersion = "0.0.0";

    explicit PageSession(engine::PageHost& host);

    SettingPageId selectedPage() const { return m_selectedPage; }
    void selectPage(SettingPageId page) { m_selectedPage = page; }

    const std::string& version() const { return m_version; }
    // Asks the host once for the application version; `changed` is called when it arrives.
    void requestVersion(std::function<void()> changed);

private:
    engine::PageHost& m_host;
    SettingPageId m_selectedPage = SettingPageId::pet;
    std::string m_version = kUnknownVersion;
    Lifetime m_lifetime;  // last: a late answer stops here
};

}  // namespace pomi::settings
