#pragma once

#include "petimport/ActionTable.h"

namespace pomi::petimport {

// The actions a pack of only the 46 standard pictures ("shime1.png" to "shime46.png") is
// played with, as far as Pomi uses them: which picture, where its foot point is (for
// pictures of 128 pixels) and for how many ticks.
const ActionTable& standardActions();

}  // namespace pomi::petimport
