#pragma once

#include <string>

#include "engine/host/PageHost.h"
#include "engine/scene/Pets.h"

namespace pomi::engine {

// What the pet's menu items do.
class PetActions {
public:
    PetActions(Pets& scene, PageHost& host) : m_scene(scene), m_host(host) {}

    // For the pet on screen with that id; without one, or without its state machine, an
    // action does nothing, whatever it is.
    void perform(const std::string& petId, const std::string& action);

private:
    Pets& m_scene;
    PageHost& m_host;
};

}  // namespace pomi::engine
