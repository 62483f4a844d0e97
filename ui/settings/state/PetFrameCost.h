#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/PetDefinition.h"

namespace pomi::settings {

// A picture's size as its header gives it, in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// What one pet's prepared frames may cost at the slider's largest scale: a sheet cut into
// a million frames, or thousands of large ones, would take gigabytes before the pet shows.
inline constexpr std::uint64_t kPetFrameBytesLimit = std::uint64_t{64} << 20;  // 64 MB
inline constexpr std::uint64_t kSheetFrameLimit = 16384;  // frames one sheet may be cut into

// Why the pet cannot be shown with pictures of these sizes, in words for the person who
// edits "pets.json": a frame larger than its sheet, rows the sheet does not have, or
// frames that would cost more than the limits above. Empty when it can. `sizeOf` gives
// the size of each picture the definition names (all of them were read).
std::string petPictureProblem(const engine::PetDefinition& pet,
                              const std::function<PictureSize(const std::string& path)>& sizeOf);

}  // namespace pomi::settings
