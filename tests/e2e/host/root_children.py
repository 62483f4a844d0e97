"""The root window's children in stacking order, bottom to top, one per line:
"id map_state class override_redirect x y width height", with id in hex, the size taking
in the border, map_state one of
unmapped, unviewable, viewable, class io (InputOutput) or input (InputOnly), and
override_redirect 0 or 1. Windows that vanish while they are read are left out.
Reads $DISPLAY.
"""
import ctypes
import sys


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def main():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XQueryTree.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
        ctypes.POINTER(ctypes.c_uint)]
    xlib.XGetWindowAttributes.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XSetErrorHandler.argtypes = [ERROR_HANDLER]
    xlib.XSetErrorHandler.restype = ctypes.c_void_p

    connection = xlib.XOpenDisplay(None)
    if not connection:
        sys.exit("cannot open the display")
    # A window destroyed between the query and its attributes is no failure.
    ignore = ERROR_HANDLER(lambda display, event: 0)
    xlib.XSetErrorHandler(ignore)
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children = ctypes.POINTER(ctypes.c_ulong)()
    count = ctypes.c_uint()
    if not xlib.XQueryTree(connection, xlib.XDefaultRootWindow(connection), ctypes.byref(root),
                           ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
        sys.exit("cannot read the root's children")
    states = {0: "unmapped", 1: "unviewable", 2: "viewable"}
    for i in range(count.value):
        window = children[i]
        a = XWindowAttributes()
        if not xlib.XGetWindowAttributes(connection, window, ctypes.byref(a)):
            continue
        print(f"0x{window:x} {states.get(a.map_state, a.map_state)} "
              f"{'io' if a.c_class == 1 else 'input'} {1 if a.override_redirect else 0} "
              f"{a.x} {a.y} {a.width + 2 * a.border_width} {a.height + 2 * a.border_width}")
    if children:
        xlib.XFree(children)


main()
