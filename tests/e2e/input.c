/* One long-lived virtual keyboard and pointer for a wlroots compositor (sway),
 * driven from standard input, one command a line:
 *   down <code> / up <code> / tap <code>   a key by its Linux input code
 *   mods <mask>                            the modifiers held (Shift 1, Ctrl 4, Alt 8)
 *   move <x> <y> <width> <height>          the pointer to (x, y) of a layout that size
 *   click                                  the left button pressed and released
 * Each command is answered with "ok" once the compositor has received it.
 * A keyboard that comes and goes makes the compositor send every client a
 * new keymap, and the key right after it can be lost; this one stays. */
#include "virtual-input-client.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

static struct zwlr_virtual_pointer_manager_v1* pointer_manager;
static struct zwp_virtual_keyboard_manager_v1* keyboard_manager;
static struct wl_seat* seat;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    (void)data;
    (void)version;
    if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointer_manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboard_manager = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

/* A US layout, compiled by the compositor from its own keyboard data. */
static int keymap_file(uint32_t* size)
{
    static const char keymap[] = "xkb_keymap {\n"
                                 "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                                 "  xkb_types { include \"complete\" };\n"
                                 "  xkb_compat { include \"complete\" };\n"
                                 "  xkb_symbols { include \"pc+us+inet(evdev)\" };\n"
                                 "};\n";
    FILE* file = tmpfile();
    if (!file || fwrite(keymap, 1, sizeof keymap, file) != sizeof keymap || fflush(file) != 0)
        return -1;
    *size = sizeof keymap;
    return dup(fileno(file)); /* the file stays open, and so alive, until the end */
}

int main(void)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!pointer_manager || !keyboard_manager || !seat) {
        fprintf(stderr, "input: the compositor offers no virtual pointer or keyboard\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointer_manager, seat);
    struct zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboard_manager, seat);
    uint32_t size = 0;
    const int fd = keymap_file(&size);
    if (fd < 0) {
        fprintf(stderr, "input: no keymap file\n");
        return 1;
    }
    zwp_virtual_keyboard_v1_keymap(keyboard, 1 /* XKB text */, fd, size);
    close(fd);
    if (wl_display_roundtrip(display) < 0)
        return 1;
    printf("ready\n");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        unsigned x, y, width, height, code;
        if (sscanf(line, "move %u %u %u %u", &x, &y, &width, &height) == 4) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (strncmp(line, "click", 5) == 0) {
            const uint32_t left = 0x110; /* BTN_LEFT */
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), left, WL_POINTER_BUTTON_STATE_PRESSED);
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), left, WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (sscanf(line, "mods %u", &code) == 1) {
            /* The compositor takes held modifiers from this, not from the keys. */
            zwp_virtual_keyboard_v1_modifiers(keyboard, code, 0, 0, 0);
        } else if (sscanf(line, "down %u", &code) == 1) {
            zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
        } else if (sscanf(line, "up %u", &code) == 1) {
            zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (sscanf(line, "tap %u", &code) == 1) {
            zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
            wl_display_roundtrip(display);
            zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else {
            fprintf(stderr, "input: unknown command: %s", line);
            printf("unknown\n");
            fflush(stdout);
            continue;
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        printf("ok\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
