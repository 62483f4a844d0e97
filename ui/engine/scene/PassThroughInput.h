#pragma once

#include <vector>

#include "engine/host/PageHost.h"
#include "engine/scene/InputManager.h"

namespace pomi::engine {

// The overlay lets every click through to the desktop: click-through is switched on and
// the cursor is never polled.
class PassThroughInput final : public InputManager {
public:
    explicit PassThroughInput(PageHost& host) : m_host(host) {}

    void setPets(const std::vector<Pet*>&) override {}
    void checkIsMouseInOnPet() override {}
    void turnOnIgnoreCursorEvents() override {
        m_host.invoke("window:set_click_through", Json{{"label", m_host.windowLabel()}, {"on", true}},
                      [](const CommandReply&) {});
    }

private:
    PageHost& m_host;
};

}  // namespace pomi::engine
