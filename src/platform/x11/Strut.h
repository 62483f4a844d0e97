#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace pomi::platform::x11 {

// Space a window reserves at the edges of the root window, as _NET_WM_STRUT_PARTIAL
// describes it: a thickness per edge and the range along that edge (inclusive).
struct Strut {
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    std::uint32_t top = 0;
    std::uint32_t bottom = 0;
    std::uint32_t leftStartY = 0;
    std::uint32_t leftEndY = 0;
    std::uint32_t rightStartY = 0;
    std::uint32_t rightEndY = 0;
    std::uint32_t topStartX = 0;
    std::uint32_t topEndX = 0;
    std::uint32_t bottomStartX = 0;
    std::uint32_t bottomEndX = 0;
    friend bool operator==(const Strut&, const Strut&) = default;
};

// From the 12 values of _NET_WM_STRUT_PARTIAL; nullopt when there are fewer.
std::optional<Strut> strutFromPartial(std::span<const std::uint32_t> values);

// From the 4 values of the older _NET_WM_STRUT, which reserves along the whole edge
// of a root window of the given size; nullopt when there are fewer.
std::optional<Strut> strutFromFull(std::span<const std::uint32_t> values, std::uint32_t rootWidth,
                                   std::uint32_t rootHeight);

}  // namespace pomi::platform::x11
