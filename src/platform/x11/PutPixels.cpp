/*
 * Cuts an upload into bands of whole rows, each small enough for one PutImage request, and copies
 * a band into the caller's scratch buffer first when its rows are spaced wider than their pixels.
 * The requests are only queued: nothing here flushes or waits for an error.
 */
#include "platform/x11/PutPixels.h"

#include <algorithm>
#include <cstring>

namespace pomi::platform::x11 {

void putPixels(xcb_connection_t* connection, xcb_drawable_t drawable, xcb_gcontext_t context,
               std::uint8_t depth, Rect area, const std::uint32_t* pixels, int stride,
               std::vector<std::uint8_t>& scratch) {
    // A whole desktop at once is far more than one request may hold.
    const std::size_t rowBytes = area.width * 4;
    // The server's limit is counted in 4-byte units, and 64 bytes are held back for the request's
    // header. A limit of 65535 units leaves 262076 bytes, or 34 rows of 1920 pixels.
    const std::size_t largest =
        static_cast<std::size_t>(xcb_get_maximum_request_length(connection)) * 4 - 64;
    // At least one row, or the loop would never advance. The width must not be zero, as it divides
    // here.
    const auto rowsAtOnce =
        static_cast<std::uint32_t>(std::max<std::size_t>(1, largest / rowBytes));
    for (std::uint32_t top = 0; top < area.height; top += rowsAtOnce) {
        const std::uint32_t rows = std::min(rowsAtOnce, area.height - top);
        const auto* first = reinterpret_cast<const std::uint8_t*>(pixels) +
                            static_cast<std::size_t>(top) * static_cast<std::size_t>(stride);
        const std::uint8_t* data = first;
        // PutImage takes rows without gaps. The buffer can serve the next band too, since xcb has
        // copied or written the data when the call returns.
        if (static_cast<std::size_t>(stride) != rowBytes) {
            scratch.resize(rowBytes * rows);
            for (std::uint32_t row = 0; row < rows; ++row)
                std::memcpy(
                    &scratch[row * rowBytes],
                    first + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride),
                    rowBytes);
            data = scratch.data();
        }
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, context,
                      static_cast<std::uint16_t>(area.width), static_cast<std::uint16_t>(rows),
                      static_cast<std::int16_t>(area.x),
                      static_cast<std::int16_t>(area.y + static_cast<std::int32_t>(top)), 0, depth,
                      static_cast<std::uint32_t>(rowBytes * rows), data);
    }
}

}  // namespace pomi::platform::x11
