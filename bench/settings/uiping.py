"""How long a window's UI thread keeps the X server waiting, from one process.

  uiping.py <pid> <seconds>
      Waits for a window of the process that is viewable and answers pings (the overlay),
      then asks it _NET_WM_PING again and again (one
      question at a time, a new one 5 ms after each answer) for the given seconds. Qt
      answers on its UI thread, so a late answer is a UI thread that was busy. Prints the
      ms until the window was there, the longest wait for an answer and the number of
      answers.
"""
import ctypes
import subprocess
import sys
import time

import xwatch

x11 = xwatch.x11
display = xwatch.display
CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY = 1 << 17  # Qt sends its answer to the root with this mask


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
x11.XFlush.argtypes = [ctypes.c_void_p]


x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]


def answers_pings(window, protocols, ping):
    kind, size, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.c_void_p()
    if x11.XGetWindowProperty(display, window, protocols, 0, 32, 0, 0, ctypes.byref(kind), ctypes.byref(size),
                              ctypes.byref(count), ctypes.byref(left), ctypes.byref(data)) != 0 or not data:
        return False
    atoms = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))
    found = any(atoms[i] == ping for i in range(count.value))
    x11.XFree(data)
    return found


def window_of(pid, protocols, ping):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                           text=True).stdout.split()
    return next((int(w) for w in found if answers_pings(int(w), protocols, ping)), None)


def main(pid, seconds):
    root = x11.XDefaultRootWindow(display)
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping = x11.XInternAtom(display, b"_NET_WM_PING", 0)
    x11.XSelectInput(display, root, STRUCTURE_NOTIFY)
    start = time.monotonic()
    window = None
    while window is None and time.monotonic() - start < xwatch.TIMEOUT_S:
        window = window_of(pid, protocols, ping)
        time.sleep(0.005)
    if window is None:
        sys.exit("no window of process %s answers pings" % pid)
    found_ms = (time.monotonic() - start) * 1000
    longest = 0.0
    answers = 0
    end = time.monotonic() + seconds
    counter = 1
    event = XEvent()
    while time.monotonic() < end:
        question = XEvent()
        question.xclient.type = CLIENT_MESSAGE
        question.xclient.window = window
        question.xclient.message_type = protocols
        question.xclient.format = 32
        question.xclient.l[0] = ping
        question.xclient.l[1] = counter
        question.xclient.l[2] = window
        asked = time.monotonic()
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(question))
        x11.XFlush(display)
        answered = False
        while not answered and time.monotonic() - asked < xwatch.TIMEOUT_S:
            while x11.XPending(display):
                x11.XNextEvent(display, ctypes.byref(event))
                if (event.type == CLIENT_MESSAGE and event.xclient.l[0] == ping
                        and event.xclient.l[1] == counter):
                    answered = True
            if not answered:
                time.sleep(0.0005)
        if not answered:
            sys.exit("no answer to a ping within %d s" % xwatch.TIMEOUT_S)
        longest = max(longest, (time.monotonic() - asked) * 1000)
        answers += 1
        counter += 1
        time.sleep(0.005)
    print(round(found_ms), round(longest, 1), answers)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(int(sys.argv[1]), float(sys.argv[2]))
