#!/usr/bin/python3
"""What a screen reader gets from the real program, read through AT-SPI with pyatspi.

Run inside a private D-Bus session on an X server: atspi_check.py GEOMOVIES_EXE.
Prints one line per fault and exits 1 if there was any."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

faults = []


def check(condition, what):
    if not condition:
        faults.append(what)
        print("FAULT: " + what, flush=True)


def wait_for(find, seconds=20.0):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "geomovies":
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(app, role, name=None):
    for node in descendants(app):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    check(False, "%s has no action %s" % (node.name, name))
    return False


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=False, stdout=subprocess.DEVNULL)


def start(language=None):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    if language:
        env.update(LANGUAGE=language, LC_ALL="C.UTF-8")
    return subprocess.Popen([sys.argv[1]], env=env)


def menu_entries_focused(first):
    """The menu's entries that took the focus after Shift+F10 and Down, up to first."""
    focused = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None:
            focused.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    xdotool("key", "shift+F10")
    time.sleep(0.5)
    xdotool("key", "Down")
    end = time.time() + 5
    context = GLib.MainContext.default()
    while time.time() < end and ("menu item", first) not in focused:
        context.iteration(False)
        time.sleep(0.02)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    xdotool("key", "Escape")
    return [name for role, name in focused if role == "menu item"]


def in_polish():
    """Under LANGUAGE=pl the added names, the Numbers window and the picture's description are
    Polish, with a decimal comma; the designed windows keep their English texts."""
    program = start("pl")
    try:
        app = wait_for(application)
        check(app is not None, "pl: the program does not show on the accessibility bus")
        if app is None:
            return
        wait_for(lambda: find(app, "push button", "Movies"))
        for caption in ("Movies", "Control Panel"):
            check(find(app, "frame", caption) is not None, "pl: no frame named " + caption)
        for caption in ("Triangle", "Movies", "Exit"):
            check(find(app, "push button", caption) is not None, "pl: no push button " + caption)
        check(find(app, "slider", "Szybkość") is not None, "pl: no slider named Szybkość")
        picture = find(app, "image", "Rysunek")
        check(picture is not None, "pl: no image named Rysunek")
        if picture is None:
            return
        check(picture.description == "Nic jeszcze nie narysowano.", "pl: picture at start: " + picture.description)
        press(find(app, "push button", "Triangle"))
        check(wait_for(lambda: "Trójkąt A (6; 2), B (2; 1), C (3; 4)." in picture.description, 5) is not None,
              "pl: after Triangle: " + picture.description)
        xdotool("key", "m")
        numbers = wait_for(lambda: find(app, "text", "Liczby"), 10)
        check(numbers is not None, "pl: no Numbers text named Liczby")
        if numbers is not None:
            text = numbers.queryText().getText(0, -1)
            check(text.startswith("Trójkąt bazowy") and "wierzch." in text, "pl: the Numbers text: " + text)
        # Into the flip, where the corners have decimals, paused.
        press(find(app, "push button", "Movies"))
        wait_for(lambda: picture.description.startswith("Odbicie") and re.search(r"\d,\d", picture.description), 30)
        xdotool("search", "--name", "^Movies$", "windowfocus", "--sync")
        xdotool("key", "p")
        paused = wait_for(lambda: picture.description.endswith("Wstrzymano."), 5)
        check(paused is not None and re.search(r"A \(-?\u2212?\d+,\d+; ", picture.description) is not None,
              "pl: paused in the flip: " + picture.description)
        if numbers is not None:
            text = numbers.queryText().getText(0, -1)
            check(re.search(r"\d,\d", text) is not None and "macierz" in text, "pl: the Numbers text paused: " + text)
        entries = menu_entries_focused("Wznów")
        check(entries[:1] == ["Wznów"], "pl: the menu's entries %s" % entries)
    finally:
        program.kill()
        program.wait()


def main():
    program = start()
    try:
        app = wait_for(application)
        check(app is not None, "the program does not show on the accessibility bus")
        if app is None:
            return
        wait_for(lambda: find(app, "push button", "Movies"))

        for caption in ("Movies", "Control Panel"):
            check(find(app, "frame", caption) is not None, "no frame named " + caption)
        for caption in ("Triangle", "Movies", "Exit"):
            check(find(app, "push button", caption) is not None, "no push button " + caption)
        slider = find(app, "slider", "Speed")
        check(slider is not None, "no slider named Speed")
        picture = find(app, "image", "Drawing")
        check(picture is not None, "no image named Drawing")
        if slider is None or picture is None:
            return
        check(slider.description == "50 ms a frame (max)", "slider description: " + slider.description)
        check(picture.description == "Nothing is drawn yet.", "picture at start: " + picture.description)

        # The slider moved through AT-SPI, a step at a time: the program takes the pace.
        do_action(slider, "Slower")
        check(wait_for(lambda: slider.description == "100 ms a frame", 5) is not None,
              "the slider one step slower says: " + slider.description)
        do_action(slider, "Faster")
        check(wait_for(lambda: slider.description == "50 ms a frame (max)", 5) is not None,
              "the slider one step faster says: " + slider.description)

        press(find(app, "push button", "Triangle"))
        check(wait_for(lambda: "Triangle A (6, 2), B (2, 1), C (3, 4)." in picture.description, 5) is not None,
              "after Triangle: " + picture.description)

        # The Numbers window's text during a paused frame tells the frame the picture tells.
        xdotool("key", "m")
        numbers = wait_for(lambda: find(app, "text", "Numbers"), 10)
        check(numbers is not None, "no Numbers text")
        press(find(app, "push button", "Movies"))
        time.sleep(1.5)
        xdotool("key", "p")
        wait_for(lambda: picture.description.endswith("Paused."), 5)
        described = picture.description
        check(described.endswith("Paused."), "paused picture: " + described)
        if numbers is not None:
            text = numbers.queryText().getText(0, -1)
            first = " ".join(text.split("\n")[0].split())
            frame = described.split(",")[1].strip()  # "frame k of n"
            check(first.startswith(described.split(",")[0]) and frame in first,
                  "the Numbers text '%s' and the picture '%s' disagree" % (first, described))
        xdotool("key", "p")
        ended = wait_for(lambda: picture.description.startswith("The movies have ended."), 30)
        check(ended is not None, "after the run: " + picture.description)
        check("Triangle A (" in picture.description, "the final corners are not named: " + picture.description)

        # Keyboard only: Tab to Movies, Space; in the drawing window Space pauses and
        # Shift+F10 opens the menu with Resume first.
        xdotool("search", "--name", "^Control Panel$", "windowfocus", "--sync")
        press(find(app, "push button", "Triangle"))
        xdotool("key", "Tab")
        time.sleep(0.3)
        xdotool("key", "space")
        time.sleep(1.0)
        xdotool("search", "--name", "^Movies$", "windowfocus", "--sync")
        time.sleep(0.3)
        xdotool("key", "space")
        time.sleep(0.5)
        # A popup menu is not a child of the application on the bus: a reader follows it
        # through the focus events of its entries, as these do.
        entries = menu_entries_focused("Resume")
        check(entries[:1] == ["Resume"], "Shift+F10 and Down reached the menu's entries %s" % entries)
    finally:
        program.kill()
        program.wait()


if __name__ == "__main__":
    main()
    in_polish()
    sys.exit(1 if faults else 0)
