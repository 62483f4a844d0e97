/* What the Wayland test clients share: the globals they bind, the outputs with their
 * names and places in the layout, and solid-colour shm buffers. */
#ifndef POMI_WL_H
#define POMI_WL_H

#include <stdbool.h>
#include <stdint.h>
#include <wayland-client.h>

#define POMI_WL_MAX_OUTPUTS 8

struct pomi_wl_output {
    struct wl_output* output;
    struct zxdg_output_v1* xdg_output;
    char name[64];
    int32_t x, y, width, height; /* logical, in the layout's coordinates */
};

struct pomi_wl {
    struct wl_display* display;
    struct wl_registry* registry;
    struct wl_compositor* compositor;
    struct wl_shm* shm;
    struct wl_seat* seat;
    struct xdg_wm_base* wm_base;
    struct zwlr_layer_shell_v1* layer_shell;
    struct zwlr_virtual_pointer_manager_v1* pointer_manager;
    struct zwp_virtual_keyboard_manager_v1* keyboard_manager;
    struct zxdg_output_manager_v1* output_manager;
    struct pomi_wl_output outputs[POMI_WL_MAX_OUTPUTS];
    int output_count;
    const struct wl_seat_listener* seat_listener;
    void* seat_data;
};

/* A buffer filled with one colour; freed on release once it is no longer wanted. */
struct pomi_wl_buffer {
    struct wl_buffer* buffer;
    int32_t width, height;
    bool busy;
    bool stale;
};

/* Prints "<program>: <message>" and exits with status 1. */
void pomi_wl_die(const char* format, ...) __attribute__((format(printf, 1, 2), noreturn));

/* Connects to $WAYLAND_DISPLAY, binds the globals and reads every output's name and
 * logical geometry. The seat's listener, if any, is added as the seat is bound, so that
 * it hears the first capabilities. Dies when the connection fails. */
void pomi_wl_connect(struct pomi_wl* client, const char* program,
                     const struct wl_seat_listener* seat_listener, void* seat_data);

/* The output with that name, or NULL. */
const struct pomi_wl_output* pomi_wl_find_output(const struct pomi_wl* client, const char* name);

/* A new buffer of the given size in colour 0xRRGGBB, opaque. */
struct pomi_wl_buffer* pomi_wl_solid_buffer(struct pomi_wl* client, int32_t width, int32_t height,
                                            uint32_t rgb);

/* Marks a buffer as no longer wanted: it is destroyed now, or when the compositor
 * releases it. */
void pomi_wl_drop_buffer(struct pomi_wl_buffer* buffer);

#endif
