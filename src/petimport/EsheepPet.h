#pragma once

#include <string_view>

#include "petimport/ImportLimits.h"
#include "petimport/ImportedPet.h"
#include "result/Result.h"

namespace pomi::petimport {

// Whether XML bytes are an eSheep pet: their root element is "animations".
bool isEsheepXml(std::string_view bytes);

// An eSheep pet: its sprite sheet (base64 PNG inside the file) cut into cells, the colour
// key made transparent, and Pomi's states taken from its animations by name ("walk",
// "fall", "drag", "jump", "sleep…", …), mirrored, as the sheep faces left. `fallbackName`
// names a pet whose file has no name.
Result<ImportedPet> readEsheepPet(std::string_view bytes, const std::string& fallbackName,
                                  const ImportLimits& limits);

}  // namespace pomi::petimport
