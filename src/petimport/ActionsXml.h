#pragma once

#include <string_view>

#include "petimport/ActionTable.h"
#include "result/Result.h"

namespace pomi::petimport {

// Reads an actions file, in the English or the original Japanese words (names of elements,
// attributes and the standard actions alike), in UTF-8, UTF-16 or Shift-JIS. Only what
// pictures need is kept: the actions' animations and their poses. Fails on XML that is
// not well formed, or whose root is no mascot.
Result<ActionTable> readActionsXml(std::string_view bytes);

// The English name of a standard action given in Japanese; other names unchanged.
std::string englishActionName(std::string_view name);

// XML bytes whose declaration names Shift-JIS, as UTF-8; other bytes unchanged.
Result<std::string> xmlAsUtf8(std::string_view bytes);

}  // namespace pomi::petimport
