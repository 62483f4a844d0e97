#pragma once

#include <cstddef>
#include <cstdint>

#include "files/SizeLimits.h"

namespace pomi::petimport {

// How much of a pack Pomi reads, at most. Shared packs hold a few characters of 46
// pictures each beside the program; far more than that is damaged or hostile.
struct ImportLimits {
    std::size_t entries = 4096;                              // files and folders in the pack
    std::uintmax_t totalBytes = std::uintmax_t{256} << 20;   // every file kept, uncompressed
    std::uintmax_t pictureBytes = files::kPictureFileLimit;  // one picture file
    int pictureEdge = files::kPictureEdgeLimit;              // pixels, either side of a picture
    std::uintmax_t xmlBytes = std::uintmax_t{8} << 20;       // one actions or eSheep file
    std::size_t characters = 64;                             // pets made from one pack
};

}  // namespace pomi::petimport
