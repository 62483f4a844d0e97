/*
 * Opens a trial connection to the X server and closes it again, keeping only whether it worked.
 */
#include "platform/x11/DisplayProbe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace pomi::platform::x11 {

Status probeX11Display() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return Status::failure("no display: DISPLAY is not set");
    }
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const int error = xcb_connection_has_error(connection);
    // Needed after a failed connect too, as xcb_connect never returns null; the error is read
    // before this frees the connection.
    xcb_disconnect(connection);
    if (error != 0) {
        return Status::failure("cannot open the X display \"" + std::string(display) + "\"");
    }
    return Status::success();
}

}  // namespace pomi::platform::x11
