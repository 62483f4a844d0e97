#pragma once

#include <string>

#include "engine/pet/Pet.h"

namespace pomi::engine {

// The state a pet takes on landing: the first calm state it has.
std::string chooseRestState(const Pet& pet);

}  // namespace pomi::engine
