/*
 * Sets up a Wayland client's connection and makes its solid-colour buffers. pomi_wl_connect runs
 * one roundtrip in which handle_global binds the globals, then, if there is an output manager, a
 * second one that fills in each output's name and geometry. pomi_wl_find_output searches that
 * result. Buffers have a life of their own: whichever comes last, the compositor's release or
 * pomi_wl_drop_buffer, frees them. Setup failures end the process through pomi_wl_die, so callers
 * get no error codes.
 */
#define _GNU_SOURCE
#include "pomi_wl.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

/* Prefix of the error messages; pomi_wl_connect replaces it and keeps the pointer, so the string
   has to outlive the client. */
static const char* program_name = "pomi_wl";

void pomi_wl_die(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fprintf(stderr, "%s: ", program_name);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    exit(1);
}

/* Binding a higher version than the compositor offers is a protocol error, and a higher one than
   the listeners cover could bring events without a handler. With 5 wanted, an offer of 9 gives 5
   and an offer of 3 gives 3. */
static uint32_t min_version(uint32_t offered, uint32_t wanted) {
    return offered < wanted ? offered : wanted;
}

/* A client that leaves pings unanswered may be treated as hung by the compositor. */
static void handle_ping(void* data, struct xdg_wm_base* wm_base, uint32_t serial) {
    (void)data;
    xdg_wm_base_pong(wm_base, serial);
}

static const struct xdg_wm_base_listener wm_base_listener = {.ping = handle_ping};

/* Called once per global the compositor announces, in an order the client can't rely on. `name` is
   the number to bind by, not a text; globals matched by no branch are ignored. */
static void handle_global(void* data, struct wl_registry* registry, uint32_t name,
                          const char* interface, uint32_t version) {
    struct pomi_wl* client = data;
    if (strcmp(interface, wl_compositor_interface.name) == 0) {
        client->compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 4);
    } else if (strcmp(interface, wl_shm_interface.name) == 0) {
        /* Only the first seat is taken; a later one would replace the pointer the listener belongs
           to. */
        client->shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    } else if (strcmp(interface, wl_seat_interface.name) == 0 && !client->seat) {
        client->seat =
            wl_registry_bind(registry, name, &wl_seat_interface, min_version(version, 5));
        /* Added right after the bind, before further events are dispatched, so the first
           capabilities event is not lost. */
        if (client->seat_listener) {
            wl_seat_add_listener(client->seat, client->seat_listener, client->seat_data);
        }
    } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
        client->wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
        xdg_wm_base_add_listener(client->wm_base, &wm_base_listener, client);
    } else if (strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        client->layer_shell = wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        client->pointer_manager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    } else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        client->keyboard_manager =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    } else if (strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
        client->output_manager = wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface,
                                                  min_version(version, 3));
    } else if (strcmp(interface, wl_output_interface.name) == 0 &&
               client->output_count < POMI_WL_MAX_OUTPUTS) {
        struct pomi_wl_output* output = &client->outputs[client->output_count++];
        output->output = wl_registry_bind(registry, name, &wl_output_interface, 2);
    }
}

static void handle_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {
    .global = handle_global,
    .global_remove = handle_global_remove,
};

static void handle_logical_position(void* data, struct zxdg_output_v1* xdg_output, int32_t x,
                                    int32_t y) {
    struct pomi_wl_output* output = data;
    (void)xdg_output;
    output->x = x;
    output->y = y;
}

static void handle_logical_size(void* data, struct zxdg_output_v1* xdg_output, int32_t width,
                                int32_t height) {
    struct pomi_wl_output* output = data;
    (void)xdg_output;
    output->width = width;
    output->height = height;
}

static void handle_xdg_output_done(void* data, struct zxdg_output_v1* xdg_output) {
    (void)data;
    (void)xdg_output;
}

static void handle_name(void* data, struct zxdg_output_v1* xdg_output, const char* name) {
    struct pomi_wl_output* output = data;
    (void)xdg_output;
    /* Cuts a name to 63 bytes plus the terminator; pomi_wl_find_output compares with the shortened
       name. */
    snprintf(output->name, sizeof output->name, "%s", name);
}

static void handle_description(void* data, struct zxdg_output_v1* xdg_output,
                               const char* description) {
    (void)data;
    (void)xdg_output;
    (void)description;
}

static const struct zxdg_output_v1_listener xdg_output_listener = {
    .logical_position = handle_logical_position,
    .logical_size = handle_logical_size,
    .done = handle_xdg_output_done,
    .name = handle_name,
    .description = handle_description,
};

void pomi_wl_connect(struct pomi_wl* client, const char* program,
                     const struct wl_seat_listener* seat_listener, void* seat_data) {
    program_name = program;
    /* Clears the counts and pointers that handle_global and the checks below rely on, so the seat
       listener has to be stored after it. */
    memset(client, 0, sizeof *client);
    client->seat_listener = seat_listener;
    client->seat_data = seat_data;
    client->display = wl_display_connect(NULL);
    if (!client->display) {
        pomi_wl_die("cannot connect to the Wayland display \"%s\" in %s",
                    getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : "(unset)",
                    getenv("XDG_RUNTIME_DIR") ? getenv("XDG_RUNTIME_DIR") : "(unset)");
    }
    client->registry = wl_display_get_registry(client->display);
    wl_registry_add_listener(client->registry, &registry_listener, client);
    /* The registry's globals are announced during this roundtrip; before it returns, every pointer
       to a global is still NULL. */
    if (wl_display_roundtrip(client->display) < 0) {
        pomi_wl_die("the compositor closed the connection");
    }
    /* Only these two are required here. The other globals may be NULL, and a client that needs one
       has to check for it. */
    if (!client->compositor || !client->shm) {
        pomi_wl_die("the compositor offers no wl_compositor or wl_shm");
    }
    /* Done after the first roundtrip because the manager may be announced after some of the
       outputs. Without a manager the names stay empty and the geometry zero. */
    if (client->output_manager) {
        for (int i = 0; i < client->output_count; ++i) {
            struct pomi_wl_output* output = &client->outputs[i];
            output->xdg_output =
                zxdg_output_manager_v1_get_xdg_output(client->output_manager, output->output);
            /* The listener keeps a pointer into client->outputs, so the client struct must not
               move from here on. */
            zxdg_output_v1_add_listener(output->xdg_output, &xdg_output_listener, output);
        }
        if (wl_display_roundtrip(client->display) < 0) {
            pomi_wl_die("the compositor closed the connection");
        }
    }
}

/* The result points into the client and lives only as long as it does. */
const struct pomi_wl_output* pomi_wl_find_output(const struct pomi_wl* client, const char* name) {
    for (int i = 0; i < client->output_count; ++i) {
        if (strcmp(client->outputs[i].name, name) == 0) {
            return &client->outputs[i];
        }
    }
    return NULL;
}

/* The compositor no longer reads the pixels. A buffer that was dropped in the meantime is freed
   here, as nobody else will do it. */
static void handle_release(void* data, struct wl_buffer* wl_buffer) {
    struct pomi_wl_buffer* buffer = data;
    (void)wl_buffer;
    buffer->busy = false;
    if (buffer->stale) {
        wl_buffer_destroy(buffer->buffer);
        free(buffer);
    }
}

static const struct wl_buffer_listener buffer_listener = {.release = handle_release};

struct pomi_wl_buffer* pomi_wl_solid_buffer(struct pomi_wl* client, int32_t width, int32_t height,
                                            uint32_t rgb) {
    /* Four bytes per pixel without padding: 800x600 gives a stride of 3200 and a size of 1920000
       bytes. */
    const int32_t stride = width * 4;
    const size_t size = (size_t)stride * (size_t)height;
    int fd = memfd_create("pomi-wl-buffer", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, (off_t)size) < 0) {
        pomi_wl_die("cannot make a %dx%d buffer: %s", width, height, strerror(errno));
    }
    /* MAP_SHARED puts the writes into the file itself, which is what the compositor maps through
       the descriptor. */
    uint32_t* pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        pomi_wl_die("cannot map a %dx%d buffer: %s", width, height, strerror(errno));
    }
    for (size_t i = 0; i < size / 4; ++i) {
        /* Sets the top byte to full, so 0x4a7a4a becomes 0xff4a7a4a; XRGB8888 ignores that byte. */
        pixels[i] = 0xff000000u | rgb;
    }
    munmap(pixels, size);

    struct wl_shm_pool* pool = wl_shm_create_pool(client->shm, fd, (int32_t)size);
    struct pomi_wl_buffer* buffer = calloc(1, sizeof *buffer);
    if (!buffer) {
        pomi_wl_die("out of memory");
    }
    buffer->buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    buffer->width = width;
    buffer->height = height;
    /* Counts as in use from the start, as the caller is to attach it next; only handle_release
       clears this. */
    buffer->busy = true;
    wl_buffer_add_listener(buffer->buffer, &buffer_listener, buffer);
    /* The pool, the descriptor and the mapping can all go now: the buffer keeps the pool's memory
       alive on the compositor's side. */
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

void pomi_wl_drop_buffer(struct pomi_wl_buffer* buffer) {
    if (!buffer) {
        return;
    }
    /* Destroying a buffer the compositor may still read could spoil what is on screen, so
       handle_release finishes the job. The caller must forget the pointer in either case. */
    if (buffer->busy) {
        buffer->stale = true;
        return;
    }
    wl_buffer_destroy(buffer->buffer);
    free(buffer);
}
