/* A panel such as a desktop's bar: a layer-shell surface along the bottom of one output,
 * above windows, that reserves its height so that windows are laid out beside it.
 *
 *   pomi_wl_panel <output-name> <height>
 *
 * Drawn in one solid colour, it never takes the keyboard and stays until ended. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pomi_wl.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

static const uint32_t panel_colour = 0x2b2b2b;

struct panel {
    struct pomi_wl client;
    struct wl_surface* surface;
    struct pomi_wl_buffer* buffer;
    bool closed;
};

/* Acknowledges the serial first, then draws only if there is no buffer yet or the compositor chose
   another size. A repeated configure of 1920x40 keeps the buffer already attached, while a change
   to 1280x40 replaces it and damages the whole surface. */
static void handle_configure(void* data, struct zwlr_layer_surface_v1* layer_surface,
                             uint32_t serial, uint32_t width, uint32_t height) {
    struct panel* panel = data;
    zwlr_layer_surface_v1_ack_configure(layer_surface, serial);
    if (!panel->buffer || panel->buffer->width != (int32_t)width ||
        panel->buffer->height != (int32_t)height) {
        pomi_wl_drop_buffer(panel->buffer);
        /* Allocated at the size the compositor configured, not the one asked for in main: the
           width is known only from this event. */
        panel->buffer =
            pomi_wl_solid_buffer(&panel->client, (int32_t)width, (int32_t)height, panel_colour);
        wl_surface_attach(panel->surface, panel->buffer->buffer, 0, 0);
        wl_surface_damage(panel->surface, 0, 0, (int32_t)width, (int32_t)height);
    }
    /* Committed even when the buffer is unchanged, because an acknowledged configure takes effect
       with the next commit. */
    wl_surface_commit(panel->surface);
}

static void handle_closed(void* data, struct zwlr_layer_surface_v1* layer_surface) {
    struct panel* panel = data;
    (void)layer_surface;
    panel->closed = true;
}

static const struct zwlr_layer_surface_v1_listener layer_surface_listener = {
    .configure = handle_configure,
    .closed = handle_closed,
};

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s <output-name> <height>\n", argv[0]);
        return 2;
    }
    const int height = atoi(argv[2]);
    /* Static storage starts zeroed, so buffer is NULL and closed is false before any event;
       handle_configure relies on that to draw the first time. */
    static struct panel panel;
    pomi_wl_connect(&panel.client, "pomi_wl_panel", NULL, NULL);
    /* atoi gives 0 for text that does not start with a number, so such an argument ends here
       together with zero and negative heights. */
    if (height <= 0) {
        pomi_wl_die("the height must be a positive number: \"%s\"", argv[2]);
    }
    if (!panel.client.layer_shell) {
        pomi_wl_die("the compositor offers no zwlr_layer_shell_v1");
    }
    const struct pomi_wl_output* output = pomi_wl_find_output(&panel.client, argv[1]);
    if (!output) {
        pomi_wl_die("no output is named \"%s\"", argv[1]);
    }

    panel.surface = wl_compositor_create_surface(panel.client.compositor);
    struct zwlr_layer_surface_v1* layer_surface = zwlr_layer_shell_v1_get_layer_surface(
        panel.client.layer_shell, panel.surface, output->output, ZWLR_LAYER_SHELL_V1_LAYER_TOP,
        "pomi-panel");
    zwlr_layer_surface_v1_add_listener(layer_surface, &layer_surface_listener, &panel);
    zwlr_layer_surface_v1_set_anchor(layer_surface, ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                        ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                        ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    /* A width of 0 leaves the width to the compositor, which the protocol allows only while the
       surface is anchored to both left and right. */
    zwlr_layer_surface_v1_set_size(layer_surface, 0, (uint32_t)height);
    zwlr_layer_surface_v1_set_exclusive_zone(layer_surface, height);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        layer_surface, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    /* This first commit carries no buffer on purpose: it asks for the initial configure, and the
       protocol forbids attaching a buffer before that has been acknowledged. Drawing therefore
       happens in handle_configure, from the loop below. */
    wl_surface_commit(panel.surface);

    while (!panel.closed && wl_display_dispatch(panel.client.display) != -1) {
    }
    return 0;
}
