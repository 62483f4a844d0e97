"""Prints, as a decimal number, the child of the root that X finds under the pointer
(input shapes count), or 0 when there is none. Reads $DISPLAY.

xdotool's own answer looks for a managed client below that window and can say 0 for a
window that no window manager handles.
"""
import ctypes
import sys

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
connection = xlib.XOpenDisplay(None)
if not connection:
    sys.exit("cannot open the display")
root, child = ctypes.c_ulong(), ctypes.c_ulong()
root_x, root_y, x, y = (ctypes.c_int() for _ in range(4))
mask = ctypes.c_uint()
if not xlib.XQueryPointer(connection, xlib.XDefaultRootWindow(connection), ctypes.byref(root),
                          ctypes.byref(child), ctypes.byref(root_x), ctypes.byref(root_y),
                          ctypes.byref(x), ctypes.byref(y), ctypes.byref(mask)):
    sys.exit("the pointer is on another screen")
print(child.value)
