#!/usr/bin/python3
"""Qt's own texts in the class's language, read through AT-SPI from the real program in German:
the key beside the menu's "Copy Picture" and the buttons of the file dialog that Ctrl+S opens.

Run inside a private D-Bus session on an X server: qt_texts_check.py GEOMOVIES_EXE.
Prints one line per fault and exits 1 if there was any."""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_check import application, check, descendants, faults, find, press, start, wait_for, xdotool


def menu_entry_keys(wanted, presses=10):
    """The keys a reader is given beside the menu's entry named wanted, reached with Shift+F10
    and Down as a keyboard user reaches it; None if it was never reached."""
    found = {}

    def on_focus(event):
        source = event.source
        if event.detail1 == 1 and source is not None and source.getRoleName() == "menu item":
            action = source.queryAction()
            found[source.name] = action.getKeyBinding(0) if action.nActions else ""

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    context = GLib.MainContext.default()
    xdotool("key", "shift+F10")
    time.sleep(0.5)
    for _ in range(presses):
        xdotool("key", "Down")
        end = time.time() + 1
        while time.time() < end and wanted not in found:
            context.iteration(False)
            time.sleep(0.02)
        if wanted in found:
            break
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    xdotool("key", "Escape")
    return found.get(wanted)


def file_dialog(app, title):
    for node in descendants(app):
        if node.name == title and node.getRoleName() in ("dialog", "file chooser", "frame"):
            return node
    return None


def in_german():
    program = start("de")
    try:
        app = wait_for(application)
        check(app is not None, "de: the program does not show on the accessibility bus")
        if app is None:
            return
        wait_for(lambda: find(app, "push button", "Movies"))
        # A picture to save: the entries that save it wait for one.
        press(find(app, "push button", "Triangle"))
        time.sleep(0.5)
        xdotool("search", "--name", "^Movies$", "windowfocus", "--sync")
        time.sleep(0.3)
        keys = menu_entry_keys("Bild kopieren")
        check(keys is not None and "Strg+C" in keys, "de: the key beside Bild kopieren: %r" % keys)
        check(keys is not None and "Ctrl" not in keys, "de: the key beside Bild kopieren is English: %r" % keys)

        time.sleep(0.5)
        xdotool("search", "--name", "^Movies$", "windowfocus", "--sync")
        time.sleep(0.3)
        xdotool("key", "ctrl+s")
        dialog = wait_for(lambda: file_dialog(app, "Bild speichern"), 10)
        check(dialog is not None, "de: Strg+S opened no dialog named Bild speichern")
        if dialog is None:
            return
        buttons = wait_for(lambda: [n.name for n in descendants(dialog) if n.getRoleName() == "push button"], 5) or []
        for german in ("Speichern", "Abbrechen"):
            check(german in buttons, "de: the file dialog has no button %s: %s" % (german, buttons))
        for english in ("Save", "Cancel"):
            check(english not in buttons, "de: the file dialog has an English button %s: %s" % (english, buttons))
    finally:
        program.kill()
        program.wait()


in_german()
sys.exit(1 if faults else 0)
