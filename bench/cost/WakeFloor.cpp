// The least a walking pet can cost on an X server: a Qt program that wakes 24 times a
// second, as many as a walk has pictures, and each time copies a picture kept on the server
// to a window a step further along, the way the overlay draws. Nothing else: no behaviour,
// no cursor, no widgets. Runs until killed; floor_bench.sh measures it beside Pomi.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    constexpr std::uint16_t kWidth = 130;  // a walking pet's picture at the usual scale
    constexpr std::uint16_t kHeight = 120;
    constexpr std::uint16_t kStrip = 600;  // the window it walks along
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(connection, screen->root_depth, window, screen->root, 0, 0, kStrip, kHeight,
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, window);
    const xcb_gcontext_t pen = xcb_generate_id(connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, pen, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    const xcb_pixmap_t picture = xcb_generate_id(connection);
    xcb_create_pixmap(connection, screen->root_depth, picture, window, kWidth, kHeight);
    const std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, 0xffe08040);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, picture, pen, kWidth, kHeight, 0, 0, 0,
                  screen->root_depth, static_cast<std::uint32_t>(pixels.size() * 4),
                  reinterpret_cast<const std::uint8_t*>(pixels.data()));
    xcb_flush(connection);

    int step = 0;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(1000 / 24);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const auto x = static_cast<std::int16_t>(step++ % (kStrip - kWidth));
        const xcb_rectangle_t left{static_cast<std::int16_t>(x - 1), 0, 1, kHeight};
        xcb_poly_fill_rectangle(connection, window, pen, 1, &left);
        xcb_copy_area(connection, picture, window, pen, 0, 0, x, 0, kWidth, kHeight);
        xcb_flush(connection);
    });
    frames.start();
    return app.exec();
}
