#pragma once

#include <string>
#include <string_view>

#include "engine/host/PageHost.h"

namespace pomi::settings {

// The nearest state name the engine plays, for a name it does not know; empty when none
// is near enough to be what was meant.
std::string nearestStateName(std::string_view name);

// A mistake in one record of "pets.json" that reading it as a definition would hide, in
// words for the person who edits the file: a state the engine does not know (with the
// nearest one it does), a row or frame number that is 0, a number written as text. Empty
// when there is none.
std::string petRecordMistake(const engine::Json& record);

}  // namespace pomi::settings
