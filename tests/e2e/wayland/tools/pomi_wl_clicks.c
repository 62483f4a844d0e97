/* A plain window that writes down what reaches it, as a terminal beneath the pet would
 * feel it: a toplevel titled "pomi-click-box" in one solid colour, which a tiling
 * compositor spreads over the workspace.
 *
 *   pomi_wl_clicks <log-file>
 *
 * The log gets one line per event, written out at once:
 *   size W H                 a buffer of the configured size is shown
 *   press|release <button> X Y     button left, right, middle or its code; X Y in the
 *                                  window's own pixels
 *   focus in | focus out     the keyboard came or went */
#define _GNU_SOURCE
#include <linux/input-event-codes.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "pomi_wl.h"
#include "xdg-shell-client-protocol.h"

static const uint32_t box_colour = 0x4a7a4a;
/* Used for each dimension the compositor leaves to the client by sending 0. */
static const int32_t default_width = 800, default_height = 600;

/* All the state of the one window. It is the user data of the window, seat and input listeners, so
   it has to stay in place while events are dispatched. */
struct box {
    struct pomi_wl client;
    FILE* log;
    struct wl_surface* surface;
    struct xdg_surface* xdg_surface;
    struct xdg_toplevel* toplevel;
    struct wl_pointer* pointer;
    struct wl_keyboard* keyboard;
    struct pomi_wl_buffer* buffer;
    /* Set by the toplevel's configure and acted on by the surface's configure that follows it. */
    int32_t wanted_width, wanted_height;
    /* The last known position, in 24.8 fixed point and relative to the surface; button events
       carry no coordinates of their own. */
    wl_fixed_t pointer_x, pointer_y;
    bool closed;
};

static void log_line(struct box* box, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

static void log_line(struct box* box, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vfprintf(box->log, format, args);
    va_end(args);
    fputc('\n', box->log);
    /* Flushed line by line, so that a reader sees an event at once and a killed client loses none. */
    fflush(box->log);
}

/* Only notes the size. The compositor closes the sequence with an xdg_surface configure, and
   drawing waits for that. A size of 0x0 gives 800x600, and 1024x0 gives 1024x600. */
static void handle_toplevel_configure(void* data, struct xdg_toplevel* toplevel, int32_t width,
                                      int32_t height, struct wl_array* states) {
    struct box* box = data;
    (void)toplevel;
    (void)states;
    box->wanted_width = width > 0 ? width : default_width;
    box->wanted_height = height > 0 ? height : default_height;
}

static void handle_toplevel_close(void* data, struct xdg_toplevel* toplevel) {
    struct box* box = data;
    (void)toplevel;
    /* Ends the loop in main once the current dispatch returns. */
    box->closed = true;
}

static const struct xdg_toplevel_listener toplevel_listener = {
    .configure = handle_toplevel_configure,
    .close = handle_toplevel_close,
};

/* Takes up the size noted by handle_toplevel_configure. The acknowledgement has to come before the
   commit that answers it. A new buffer is made only for the first configure or a changed size, so
   repeated configures, such as for a change of focus, log no further "size" line. */
static void handle_surface_configure(void* data, struct xdg_surface* xdg_surface, uint32_t serial) {
    struct box* box = data;
    xdg_surface_ack_configure(xdg_surface, serial);
    if (!box->buffer || box->buffer->width != box->wanted_width ||
        box->buffer->height != box->wanted_height) {
        /* The old buffer may still be on screen; it is then only marked and is freed at its
           release. On the first configure this is NULL, which the call accepts. */
        pomi_wl_drop_buffer(box->buffer);
        box->buffer =
            pomi_wl_solid_buffer(&box->client, box->wanted_width, box->wanted_height, box_colour);
        wl_surface_attach(box->surface, box->buffer->buffer, 0, 0);
        /* Without damage the compositor need not repaint, even though a new buffer is attached. */
        wl_surface_damage(box->surface, 0, 0, box->wanted_width, box->wanted_height);
        wl_surface_commit(box->surface);
        log_line(box, "size %d %d", box->wanted_width, box->wanted_height);
    } else {
        /* The same picture stays attached, but the acknowledged state takes effect only with a
           commit. */
        wl_surface_commit(box->surface);
    }
}

static const struct xdg_surface_listener surface_listener = {.configure = handle_surface_configure};

/* Stores the position too, because a button can be pressed right after the pointer enters, before
   it has moved. */
static void handle_pointer_enter(void* data, struct wl_pointer* pointer, uint32_t serial,
                                 struct wl_surface* surface, wl_fixed_t x, wl_fixed_t y) {
    struct box* box = data;
    (void)pointer;
    (void)serial;
    (void)surface;
    box->pointer_x = x;
    box->pointer_y = y;
}

static void handle_pointer_leave(void* data, struct wl_pointer* pointer, uint32_t serial,
                                 struct wl_surface* surface) {
    (void)data;
    (void)pointer;
    (void)serial;
    (void)surface;
}

static void handle_pointer_motion(void* data, struct wl_pointer* pointer, uint32_t time,
                                  wl_fixed_t x, wl_fixed_t y) {
    struct box* box = data;
    (void)pointer;
    (void)time;
    box->pointer_x = x;
    box->pointer_y = y;
}

/* Returns a literal or `scratch`, so the result is valid only as long as the caller's array. An
   unnamed code is written in decimal: BTN_SIDE, 0x113, becomes "275". */
static const char* button_name(uint32_t button, char* scratch, size_t size) {
    switch (button) {
        case BTN_LEFT:
            return "left";
        case BTN_RIGHT:
            return "right";
        case BTN_MIDDLE:
            return "middle";
        default:
            snprintf(scratch, size, "%u", button);
            return scratch;
    }
}

static void handle_pointer_button(void* data, struct wl_pointer* pointer, uint32_t serial,
                                  uint32_t time, uint32_t button, uint32_t state) {
    struct box* box = data;
    /* Room for the largest 32-bit code, ten digits and the terminator. */
    char scratch[16];
    (void)pointer;
    (void)serial;
    (void)time;
    /* The position is the one stored by the last enter or motion. The conversion drops the
       fraction: a stored 2688 is 10.5 and is logged as 10. */
    log_line(box, "%s %s %d %d", state == WL_POINTER_BUTTON_STATE_PRESSED ? "press" : "release",
             button_name(button, scratch, sizeof scratch), wl_fixed_to_int(box->pointer_x),
             wl_fixed_to_int(box->pointer_y));
}

static void handle_pointer_axis(void* data, struct wl_pointer* pointer, uint32_t time,
                                uint32_t axis, wl_fixed_t value) {
    (void)data;
    (void)pointer;
    (void)time;
    (void)axis;
    (void)value;
}

static void handle_pointer_frame(void* data, struct wl_pointer* pointer) {
    (void)data;
    (void)pointer;
}

static void handle_pointer_axis_source(void* data, struct wl_pointer* pointer, uint32_t source) {
    (void)data;
    (void)pointer;
    (void)source;
}

static void handle_pointer_axis_stop(void* data, struct wl_pointer* pointer, uint32_t time,
                                     uint32_t axis) {
    (void)data;
    (void)pointer;
    (void)time;
    (void)axis;
}

static void handle_pointer_axis_discrete(void* data, struct wl_pointer* pointer, uint32_t axis,
                                         int32_t discrete) {
    (void)data;
    (void)pointer;
    (void)axis;
    (void)discrete;
}

/* libwayland aborts on an event whose handler is NULL, so events of no interest get an empty
   function. These nine cover wl_pointer up to version 5, the highest pomi_wl_connect binds the
   seat at; raising that limit means adding handlers here. */
static const struct wl_pointer_listener pointer_listener = {
    .enter = handle_pointer_enter,
    .leave = handle_pointer_leave,
    .motion = handle_pointer_motion,
    .button = handle_pointer_button,
    .axis = handle_pointer_axis,
    .frame = handle_pointer_frame,
    .axis_source = handle_pointer_axis_source,
    .axis_stop = handle_pointer_axis_stop,
    .axis_discrete = handle_pointer_axis_discrete,
};

static void handle_keymap(void* data, struct wl_keyboard* keyboard, uint32_t format, int32_t fd,
                          uint32_t size) {
    (void)data;
    (void)keyboard;
    (void)format;
    (void)size;
    /* The descriptor belongs to the receiver, and one arrives with each keymap; left open, they
       would pile up. */
    close(fd);
}

/* Keys already held on entry are ignored; only the change of focus is logged. */
static void handle_keyboard_enter(void* data, struct wl_keyboard* keyboard, uint32_t serial,
                                  struct wl_surface* surface, struct wl_array* keys) {
    (void)keyboard;
    (void)serial;
    (void)surface;
    (void)keys;
    log_line(data, "focus in");
}

static void handle_keyboard_leave(void* data, struct wl_keyboard* keyboard, uint32_t serial,
                                  struct wl_surface* surface) {
    (void)keyboard;
    (void)serial;
    (void)surface;
    log_line(data, "focus out");
}

static void handle_key(void* data, struct wl_keyboard* keyboard, uint32_t serial, uint32_t time,
                       uint32_t key, uint32_t state) {
    (void)data;
    (void)keyboard;
    (void)serial;
    (void)time;
    (void)key;
    (void)state;
}

static void handle_modifiers(void* data, struct wl_keyboard* keyboard, uint32_t serial,
                             uint32_t depressed, uint32_t latched, uint32_t locked,
                             uint32_t group) {
    (void)data;
    (void)keyboard;
    (void)serial;
    (void)depressed;
    (void)latched;
    (void)locked;
    (void)group;
}

static void handle_repeat_info(void* data, struct wl_keyboard* keyboard, int32_t rate,
                               int32_t delay) {
    (void)data;
    (void)keyboard;
    (void)rate;
    (void)delay;
}

/* Key presses themselves are not logged, but their handlers must be present for the same reason as
   the pointer's. */
static const struct wl_keyboard_listener keyboard_listener = {
    .keymap = handle_keymap,
    .enter = handle_keyboard_enter,
    .leave = handle_keyboard_leave,
    .key = handle_key,
    .modifiers = handle_modifiers,
    .repeat_info = handle_repeat_info,
};

/* The seat's devices come and go with the compositor's (virtual) input devices. */
static void handle_capabilities(void* data, struct wl_seat* seat, uint32_t capabilities) {
    /* Each event gives the full current set, so it is compared with the devices held. A repeated
       event changes nothing, and a device that returns is fetched anew with its listener. */
    struct box* box = data;
    const bool has_pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    const bool has_keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (has_pointer && !box->pointer) {
        box->pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(box->pointer, &pointer_listener, box);
    } else if (!has_pointer && box->pointer) {
        /* Setting the field to NULL after the release is what lets a later event fetch the pointer
           again. */
        wl_pointer_release(box->pointer);
        box->pointer = NULL;
    }
    if (has_keyboard && !box->keyboard) {
        box->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(box->keyboard, &keyboard_listener, box);
    } else if (!has_keyboard && box->keyboard) {
        wl_keyboard_release(box->keyboard);
        box->keyboard = NULL;
    }
}

static void handle_seat_name(void* data, struct wl_seat* seat, const char* name) {
    (void)data;
    (void)seat;
    (void)name;
}

static const struct wl_seat_listener seat_listener = {
    .capabilities = handle_capabilities,
    .name = handle_seat_name,
};

/* Opens the log, connects, creates the window and then only dispatches events; everything logged
   comes from the listeners. Wrong usage gives status 2, and a log or setup failure gives 1. */
int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <log-file>\n", argv[0]);
        return 2;
    }
    /* Static storage starts zeroed. pomi_wl_connect clears only the client part, while the
       handlers rely on the device and buffer pointers being NULL at first. */
    static struct box box;
    box.log = fopen(argv[1], "w");
    if (!box.log) {
        perror(argv[1]);
        return 1;
    }
    /* The seat's events may arrive while this call is still running, so the box is handed over
       with its log already open. */
    pomi_wl_connect(&box.client, "pomi_wl_clicks", &seat_listener, &box);
    /* pomi_wl_connect leaves this global optional, but without it there can be no toplevel. */
    if (!box.client.wm_base) {
        pomi_wl_die("the compositor offers no xdg_wm_base");
    }
    box.surface = wl_compositor_create_surface(box.client.compositor);
    box.xdg_surface = xdg_wm_base_get_xdg_surface(box.client.wm_base, box.surface);
    xdg_surface_add_listener(box.xdg_surface, &surface_listener, &box);
    box.toplevel = xdg_surface_get_toplevel(box.xdg_surface);
    xdg_toplevel_add_listener(box.toplevel, &toplevel_listener, &box);
    xdg_toplevel_set_title(box.toplevel, "pomi-click-box");
    xdg_toplevel_set_app_id(box.toplevel, "pomi-click-box");
    /* A first commit without a buffer asks for the initial configure. Attaching one before that
       configure is acknowledged would be a protocol error, so the first picture is drawn in
       handle_surface_configure. */
    wl_surface_commit(box.surface);

    /* Each dispatch sends the pending requests, waits for events and runs the handlers. A closed
       window and a lost connection both end the loop, and both return 0. */
    while (!box.closed && wl_display_dispatch(box.client.display) != -1) {
    }
    fclose(box.log);
    return 0;
}
