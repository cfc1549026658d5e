"""A client that reads the drawing window's picture from the X server as fast as it can, as a
screen recorder would: bench/profile.sh runs it beside the program, given the window's id."""
import ctypes
import ctypes.util
import sys

x = ctypes.CDLL(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
x.XFree.argtypes = [ctypes.c_void_p]

window = int(sys.argv[1])  # the drawing window's id
display = x.XOpenDisplay(None)
ALL_PLANES, Z_PIXMAP = ~0 & 0xFFFFFFFF, 2


class XImageHead(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p)]


libc = ctypes.CDLL(None)
while True:
    image = x.XGetImage(display, window, 0, 0, 500, 500, ALL_PLANES, Z_PIXMAP)
    if image:
        head = XImageHead.from_address(image)
        libc.free(ctypes.c_void_p(head.data))
        libc.free(ctypes.c_void_p(image))
