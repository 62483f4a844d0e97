#pragma once

#include <vector>

#include "engine/PetDefinition.h"

namespace pomi::engine {

// The pets that come with the application, Pomi first: a fresh copy each call.
std::vector<PetDefinition> builtInPets();

}  // namespace pomi::engine
