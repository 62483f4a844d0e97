#pragma once

#include <vector>

#include "engine/PetDefinition.h"
#include "engine/behaviour/Mood.h"
#include "engine/host/PageHost.h"
#include "engine/monitors/DesktopMonitor.h"
#include "engine/scene/SceneSettings.h"

namespace pomi::engine {

// Everything the overlay's front-end hands a new overlay view and its scene.
struct SceneSetup {
    PageHost& host;
    Mood& mood;                       // the page's mood, shared by every scene it makes
    LayoutMapping mapping;            // physical pixels to canvas units
    VirtualDesktop virtualDesktop;    // the page's monitor layout cache
    SceneSettings settings;           // read from the page's settings state
    std::vector<PetDefinition> pets;  // the pets load: the chosen pets, at most ten
};

}  // namespace pomi::engine
