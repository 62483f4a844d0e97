"""Times the settings window from one process, so no process start sits in the figures.

  xwatch.py open <x-offset> <y-offset> <rrggbb> <command...>
      Runs the command (the keys that choose "Open Settings"), then waits until a window
      titled "Pomi Settings" is viewable and shows the colour at the offset; prints the ms
      from just before the command.
  xwatch.py file <path> <key> <json> <command...>
      Runs the command (a whole drag in one xdotool), then waits until the "app" record of
      the JSON file holds the value under the key; prints the ms from the start of the
      command and from its end.
"""
import ctypes
import json
import subprocess
import sys
import time

TIMEOUT_S = 30


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2
ALL_PLANES = ctypes.c_ulong(-1).value
Z_PIXMAP = 2

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
# A window that goes away between two calls is no error here; kept referenced for Xlib.
ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ignore_errors)


def windows_named(name, parent):
    root, above = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, parent, ctypes.byref(root), ctypes.byref(above), ctypes.byref(children),
                          ctypes.byref(count)):
        return
    ids = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    for window in ids:
        title = ctypes.c_char_p()
        if x11.XFetchName(display, window, ctypes.byref(title)) and title.value is not None:
            if title.value.decode(errors="replace") == name:
                yield window
        yield from windows_named(name, window)


def shows(window, x, y, colour):
    attributes = XWindowAttributes()
    if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return False
    if attributes.map_state != IS_VIEWABLE:
        return False
    # The 1x1 images are not freed (XDestroyImage is a macro); a run makes a few thousand.
    image = x11.XGetImage(display, window, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
    return bool(image) and (x11.XGetPixel(image, 0, 0) & 0xFFFFFF) == colour


def wait_opened(x, y, colour, command):
    start = time.monotonic()
    subprocess.run(command, check=True)
    while time.monotonic() - start < TIMEOUT_S:
        if any(shows(w, x, y, colour) for w in windows_named("Pomi Settings", x11.XDefaultRootWindow(display))):
            print(round((time.monotonic() - start) * 1000))
            return
        time.sleep(0.001)
    sys.exit("the settings window was not drawn within %d s" % TIMEOUT_S)


def holds(path, key, value):
    try:
        with open(path) as file:
            return json.load(file)["app"][key] == value
    except (OSError, ValueError, KeyError):
        return False


def wait_written(path, key, value, command):
    start = time.monotonic()
    subprocess.run(command, check=True)
    sent = time.monotonic()
    while time.monotonic() - start < TIMEOUT_S:
        if holds(path, key, value):
            now = time.monotonic()
            print(round((now - start) * 1000), round((now - sent) * 1000))
            return
        time.sleep(0.001)
    sys.exit("%s never held %s = %s" % (path, key, json.dumps(value)))


if __name__ == "__main__":
    if sys.argv[1] == "open":
        wait_opened(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4], 16), sys.argv[5:])
    elif sys.argv[1] == "file":
        wait_written(sys.argv[2], sys.argv[3], json.loads(sys.argv[4]), sys.argv[5:])
    else:
        sys.exit(__doc__)
