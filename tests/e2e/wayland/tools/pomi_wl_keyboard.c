/* A keyboard for tests on a wlroots compositor, through the virtual keyboard protocol.
 *
 *   pomi_wl_keyboard hold        keeps a keyboard plugged in until ended
 *   pomi_wl_keyboard <key>...    presses and releases each key in turn: escape, return,
 *                                tab, space, up, down, left, right
 *
 * Without a keyboard the seat has no keyboard capability, and no window ever hears the
 * keyboard focus come or go. The keymap is the plain US layout from the system's XKB
 * data. */
#define _GNU_SOURCE
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include "pomi_wl.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

static const char keymap[] =
    "xkb_keymap {\n"
    "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
    "  xkb_types { include \"complete\" };\n"
    "  xkb_compat { include \"complete\" };\n"
    "  xkb_symbols { include \"pc+us+inet(evdev)\" };\n"
    "};\n";

static void send_keymap(struct zwp_virtual_keyboard_v1* keyboard) {
    /* The compositor reads the keymap as a string: the size includes its final zero. */
    int fd = memfd_create("pomi-wl-keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, keymap, sizeof keymap) != (ssize_t)sizeof keymap) {
        pomi_wl_die("cannot write the keymap");
    }
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, sizeof keymap);
    close(fd);
}

static uint32_t now_ms(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static uint32_t key_code(const char* name) {
    static const struct {
        const char* name;
        uint32_t code;
    } keys[] = {{"escape", KEY_ESC},  {"return", KEY_ENTER}, {"tab", KEY_TAB},
                {"space", KEY_SPACE}, {"up", KEY_UP},        {"down", KEY_DOWN},
                {"left", KEY_LEFT},   {"right", KEY_RIGHT}};
    for (size_t k = 0; k < sizeof keys / sizeof keys[0]; ++k) {
        if (strcmp(name, keys[k].name) == 0) {
            return keys[k].code;
        }
    }
    pomi_wl_die("unknown key \"%s\"", name);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s hold\n       %s <key>...\n", argv[0], argv[0]);
        return 2;
    }
    struct pomi_wl client;
    pomi_wl_connect(&client, "pomi_wl_keyboard", NULL, NULL);
    if (!client.keyboard_manager || !client.seat) {
        pomi_wl_die("the compositor offers no zwp_virtual_keyboard_manager_v1 or no seat");
    }
    struct zwp_virtual_keyboard_v1* keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(client.keyboard_manager,
                                                                client.seat);
    send_keymap(keyboard);

    if (argc == 2 && strcmp(argv[1], "hold") == 0) {
        while (wl_display_dispatch(client.display) != -1) {
        }
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        const uint32_t code = key_code(argv[i]);
        zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
        zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
        if (wl_display_roundtrip(client.display) < 0) {
            pomi_wl_die("the compositor closed the connection");
        }
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_roundtrip(client.display);
    wl_display_disconnect(client.display);
    return 0;
}
