/* A mouse for tests on a wlroots compositor: moves, presses and releases through the
 * virtual pointer protocol.
 *
 *   pomi_wl_pointer <step>...
 *     move X Y                   to X,Y in the layout's coordinates (all outputs together)
 *     press|release|click [left|right|middle]   left when no button is named
 *     wait MS                    a pause, as a hand would make
 *   pomi_wl_pointer hold         keeps a pointer plugged in until ended
 *
 * Each step is followed by a frame and a round trip, so the compositor has handled it
 * before the next, and by 20 ms, so that the steps of a drag reach programs apart in
 * time as a hand's would. Positions are absolute: the compositor maps a pointer without
 * an output of its own onto the bounding box of the whole layout, so the extent sent is
 * that box, read from the outputs.
 *
 * "hold" gives the seat a pointer for as long as it runs: without one, every run of this
 * program would add the pointer capability to the seat and take it away again. */
#define _GNU_SOURCE
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "pomi_wl.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static const long step_gap_ms = 20;

struct box {
    int32_t x, y, width, height;
};

static struct box layout_box(const struct pomi_wl* client) {
    if (client->output_count == 0) {
        pomi_wl_die("the compositor shows no outputs");
    }
    int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int i = 0; i < client->output_count; ++i) {
        const struct pomi_wl_output* output = &client->outputs[i];
        if (output->width <= 0 || output->height <= 0) {
            pomi_wl_die("output %d has no logical size (no xdg-output?)", i);
        }
        const int32_t output_right = output->x + output->width;
        const int32_t output_bottom = output->y + output->height;
        left = output->x < left ? output->x : left;
        top = output->y < top ? output->y : top;
        right = output_right > right ? output_right : right;
        bottom = output_bottom > bottom ? output_bottom : bottom;
    }
    return (struct box){left, top, right - left, bottom - top};
}

static uint32_t now_ms(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static void pause_ms(long ms) {
    struct timespec span = {ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&span, &span) != 0) {
    }
}

static long parse_number(const char* text, const char* what) {
    char* end = NULL;
    long value = strtol(text, &end, 10);
    if (!*text || *end) {
        pomi_wl_die("%s must be a whole number: \"%s\"", what, text);
    }
    return value;
}

/* The button named by argv[*i + 1], if it names one (the index then moves past it). */
static uint32_t parse_button(int argc, char** argv, int* i) {
    static const struct {
        const char* name;
        uint32_t code;
    } buttons[] = {{"left", BTN_LEFT}, {"right", BTN_RIGHT}, {"middle", BTN_MIDDLE}};
    if (*i + 1 < argc) {
        for (size_t b = 0; b < sizeof buttons / sizeof buttons[0]; ++b) {
            if (strcmp(argv[*i + 1], buttons[b].name) == 0) {
                ++*i;
                return buttons[b].code;
            }
        }
    }
    return BTN_LEFT;
}

static void send_frame(struct pomi_wl* client, struct zwlr_virtual_pointer_v1* pointer) {
    zwlr_virtual_pointer_v1_frame(pointer);
    if (wl_display_roundtrip(client->display) < 0) {
        pomi_wl_die("the compositor closed the connection");
    }
    pause_ms(step_gap_ms);
}

static void send_button(struct pomi_wl* client, struct zwlr_virtual_pointer_v1* pointer,
                        uint32_t button, enum wl_pointer_button_state state) {
    zwlr_virtual_pointer_v1_button(pointer, now_ms(), button, state);
    send_frame(client, pointer);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr,
                "usage: %s hold\n"
                "       %s <step>...   steps: move X Y, press|release|click "
                "[left|right|middle], wait MS\n",
                argv[0], argv[0]);
        return 2;
    }
    struct pomi_wl client;
    pomi_wl_connect(&client, "pomi_wl_pointer", NULL, NULL);
    if (!client.pointer_manager) {
        pomi_wl_die("the compositor offers no zwlr_virtual_pointer_manager_v1");
    }
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(client.pointer_manager, client.seat);

    if (argc == 2 && strcmp(argv[1], "hold") == 0) {
        while (wl_display_dispatch(client.display) != -1) {
        }
        return 0;
    }

    const struct box box = layout_box(&client);
    for (int i = 1; i < argc; ++i) {
        const char* step = argv[i];
        if (strcmp(step, "move") == 0) {
            if (i + 2 >= argc) {
                pomi_wl_die("move needs X and Y");
            }
            long x = parse_number(argv[i + 1], "X") - box.x;
            long y = parse_number(argv[i + 2], "Y") - box.y;
            i += 2;
            if (x < 0 || y < 0 || x >= box.width || y >= box.height) {
                pomi_wl_die("%ld,%ld lies outside the layout (%d,%d %dx%d)", x + box.x, y + box.y,
                            box.x, box.y, box.width, box.height);
            }
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y,
                                                    (uint32_t)box.width, (uint32_t)box.height);
            send_frame(&client, pointer);
        } else if (strcmp(step, "press") == 0) {
            send_button(&client, pointer, parse_button(argc, argv, &i),
                        WL_POINTER_BUTTON_STATE_PRESSED);
        } else if (strcmp(step, "release") == 0) {
            send_button(&client, pointer, parse_button(argc, argv, &i),
                        WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(step, "click") == 0) {
            uint32_t button = parse_button(argc, argv, &i);
            send_button(&client, pointer, button, WL_POINTER_BUTTON_STATE_PRESSED);
            send_button(&client, pointer, button, WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(step, "wait") == 0) {
            if (i + 1 >= argc) {
                pomi_wl_die("wait needs a number of milliseconds");
            }
            long ms = parse_number(argv[++i], "MS");
            if (ms < 0) {
                pomi_wl_die("wait needs a number of milliseconds");
            }
            pause_ms(ms);
        } else {
            pomi_wl_die("unknown step \"%s\"", step);
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(client.display);
    wl_display_disconnect(client.display);
    return 0;
}
