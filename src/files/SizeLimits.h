#pragma once

#include <cstdint>

namespace pomi::files {

// What Pomi reads, at most. No real file of these kinds comes near its limit, so a larger
// one is damaged or not ours, and reading it would only cost memory.
inline constexpr std::uintmax_t kJsonFileLimit = std::uintmax_t{1}
                                                 << 20;  // settings, pets, local storage
inline constexpr std::uintmax_t kPictureFileLimit = std::uintmax_t{16}
                                                    << 20;  // one picture or sheet
inline constexpr int kPictureEdgeLimit = 4096;  // pixels, either side of a decoded picture

}  // namespace pomi::files
