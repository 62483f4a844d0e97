// The least a walking pet can cost on an X server without a toolkit: an override-redirect
// window of 32 bits a pixel (as the overlay's), a timer descriptor that fires 24 times a
// second, as many as a walk has pictures, and at each tick one copy of a picture kept on the
// server to a step further along, and a flush. Runs until killed; floor_bench.sh measures it
// beside Pomi and the Qt floor.
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A TrueColor visual of depth 32 on the screen, or 0.
xcb_visualid_t argbVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        if (depths.data->depth != 32)
            continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                return visuals.data->visual_id;
        }
    }
    return 0;
}

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_visualid_t visual = argbVisual(*screen);
    if (visual == 0) {
        std::fprintf(stderr, "no 32-bit visual\n");
        return 1;
    }
    constexpr std::uint16_t kWidth = 130;  // a walking pet's picture at the usual scale
    constexpr std::uint16_t kHeight = 120;
    constexpr std::uint16_t kStrip = 600;  // the window it walks along
    const xcb_colormap_t colormap = xcb_generate_id(connection);
    xcb_create_colormap(connection, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, visual);
    const xcb_window_t window = xcb_generate_id(connection);
    // Back pixel, border pixel, override-redirect, colormap: in the order of their masks.
    const std::uint32_t values[] = {0, 0, 1, colormap};
    xcb_create_window(
        connection, 32, window, screen->root, 0, 0, kStrip, kHeight, 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
        XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP,
        values);
    xcb_map_window(connection, window);
    const xcb_gcontext_t pen = xcb_generate_id(connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, pen, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    const xcb_pixmap_t picture = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 32, picture, window, kWidth, kHeight);
    const std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, 0xffe08040);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, picture, pen, kWidth, kHeight, 0, 0, 0, 32,
                  static_cast<std::uint32_t>(pixels.size() * 4),
                  reinterpret_cast<const std::uint8_t*>(pixels.data()));
    xcb_flush(connection);

    const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    constexpr long kTick = 1'000'000'000L / 24;
    const itimerspec every{{0, kTick}, {0, kTick}};
    if (timer < 0 || timerfd_settime(timer, 0, &every, nullptr) != 0) {
        std::fprintf(stderr, "no timer\n");
        return 1;
    }
    int step = 0;
    pollfd watched{timer, POLLIN, 0};
    while (poll(&watched, 1, -1) >= 0) {
        std::uint64_t expirations = 0;
        if (read(timer, &expirations, sizeof expirations) != sizeof expirations)
            continue;
        const auto x = static_cast<std::int16_t>(step++ % (kStrip - kWidth));
        xcb_copy_area(connection, picture, window, pen, 0, 0, x, 0, kWidth, kHeight);
        xcb_flush(connection);
        if (xcb_connection_has_error(connection) != 0)
            return 1;
        // Nothing is asked for, but errors would pile up unread.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }
    return 0;
}
