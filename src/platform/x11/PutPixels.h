#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "platform/Desktop.h"

namespace pomi::platform::x11 {

// Sends 32-bit pixels (`stride` bytes a row, the machine's byte order) over `area` of a
// window or pixmap of `depth`, in requests the server accepts. `scratch` holds rows that
// must be packed closer first; it is kept by the caller so that no draw allocates.
void putPixels(xcb_connection_t* connection, xcb_drawable_t drawable, xcb_gcontext_t context,
               std::uint8_t depth, Rect area, const std::uint32_t* pixels, int stride,
               std::vector<std::uint8_t>& scratch);

}  // namespace pomi::platform::x11
