#!/usr/bin/python3
"""What Orca says to a student who works the page by keyboard in Firefox ESR, the browser
with the fullest accessibility on Linux: the site served on 127.0.0.1, each step's keys
pressed for real (xdotool), what was spoken read from the speech log. Run inside
tests/support/reader/session.sh: orca_page.py SITE_FOLDER. Prints the transcript and the
number of utterances in a run at "max" with one pause and one step; exits 1 if any step was
not heard."""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "support", "reader"))
import heard  # noqa: E402

SERVER = os.path.join(here, "..", "..", "..", "scripts", "serve-web.mjs")
# A profile that opens the page alone: no first-run tabs, no reports.
PREFERENCES = """
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.startup.firstrunSkipsHomepage", true);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("startup.homepage_welcome_url", "about:blank");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
"""
steps = heard.Steps()
check = steps.check


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def keys_from_the_buttons_and_the_picture(ear):
    """As a new user would, with the reader in the mode the page's start left it: Space on
    "Triangle", Tab, Space on "Movies", then the program's keys from the button and from the
    picture, each passed on to the program rather than taken by the reader. Ends back on
    "Triangle"."""
    heard.keys("space")
    ear.until("C (3, 4)")
    heard.keys("Tab")
    ear.until("Movies push button")
    # In a document, 1 would move the reader to the next heading of level 1.
    heard.keys("1")
    said = ear.quiet()
    check(not any("heading" in s.lower() for s in said), "1 on a button shows a view, the reader takes it not", said)
    heard.keys("1")
    ear.quiet()
    # S turns "Sound" on and off, where a document would move the reader to a separator.
    for _ in range(2):
        heard.keys("s")
        said = ear.quiet()
        check(not any("separator" in s.lower() for s in said), "S on a button turns Sound on or off", said)
    heard.keys("space")
    ear.until("Rotation, frame")
    steps.hear(ear, ["p"], "Movies (paused)", "P on the Movies button pauses, from the page's start")
    steps.hear(ear, ["n"], "Paused", "N on the Movies button steps")
    heard.keys("Tab", "Tab", "Tab", "Tab")
    ear.until("Drawing image")
    steps.hear(ear, ["Right"], "Paused", "Right on the picture steps")
    steps.hear(ear, ["space"], "Resumed", "Space on the picture resumes")
    steps.hear(ear, ["p"], "Movies (paused)", "P on the picture pauses")
    steps.hear(ear, ["p"], "Resumed", "P on the picture resumes")
    ear.until("The movies have ended", 60)
    heard.keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    ear.until("Triangle push button")


def main():
    port = free_port()
    server = subprocess.Popen(["node", SERVER, sys.argv[1], str(port)], stdout=subprocess.DEVNULL)
    profile = tempfile.mkdtemp()
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        prefs.write(PREFERENCES)
    ear = heard.Listener()
    in_the_run = None
    browser = subprocess.Popen([os.environ.get("FIREFOX", "/usr/bin/firefox-esr"), "--new-instance", "--profile", profile,
                                "http://127.0.0.1:%d/" % port], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        said = ear.until("Triangle push button", 60)
        check(any("Triangle push button" in s for s in said), "the page starts on Triangle", said)
        ear.quiet(2)
        keys_from_the_buttons_and_the_picture(ear)
        ear.quiet(2)

        heard.keys("Tab", "Tab", "Tab")
        said = ear.until("ms a frame")
        check(any("Speed slider 50 ms a frame (max)" in s for s in said), "Tab to the slider names it and its pace",
              said)
        check(any("Down is slower" in s for s in said), "the slider says which way is slower", said)
        steps.hear(ear, ["Down"], "100 ms a frame", "Down says the pace in words")
        heard.keys("Up")
        ear.until("50 ms a frame")
        steps.hear(ear, ["Up"], "already the fastest", "Up at the top says it cannot go faster")

        in_the_run = heard.triangle_then_a_run(ear, steps)

        # The picture, its menu and its keys: Exit, the slider, the close box, the picture.
        heard.keys("Tab", "Tab", "Tab", "Tab")
        said = ear.until("Drawing image")
        check(any("Drawing image" in s for s in said), "Tab reaches the picture", said)
        heard.keys("shift+F10")
        said = ear.until("Picture menu")
        check(any("Picture menu" in s for s in said), "the menu's opening names it", said)
        check(any(s.startswith("Pause Space") for s in said), "the menu opens on its first entry with its key",
              said)
        heard.keys("Down")
        said = ear.until("Next Frame")
        check(any("Next Frame" in s and "grayed" in s for s in said), "a disabled entry is spoken as unavailable",
              said)
        heard.keys("Escape")
        ear.until("Drawing image")

        heard.keys("m")
        ear.quiet()
        heard.keys("Tab", "Tab")
        said = ear.until("The base triangle")
        check(any("The base triangle" in s for s in said), "Tab reaches the numbers' first line", said)
        heard.keys("Down")
        said = ear.until("corner")
        check(any(re.search(r"corner\s+x\s+y", s) for s in said), "Down reads the next line of the numbers", said)

        # "Your Map", from the picture: Y opens it on its first entry, named with its place in
        # the matrix; a refused entry says why at once, and a map that reads says its name.
        heard.keys("shift+Tab", "shift+Tab")
        ear.until("Drawing image")
        heard.keys("y")
        said = ear.until("first column, top")
        check(any("a, first column, top" in s for s in said), "Y opens Your Map on entry a, named with its place", said)
        heard.keys("End", "slash", "0")
        said = ear.until("below the fraction line")
        check(any("The entry a has 0 below the fraction line" in s for s in said), "1/0 is refused, and says why", said)
        heard.keys("ctrl+a", "2")
        said = ear.until("A stretch by 2")
        check(any("A stretch by 2 along the x-axis" in s for s in said), "a typed stretch says its name", said)
    finally:
        browser.kill()
        browser.wait()
        server.kill()
        shutil.rmtree(profile, ignore_errors=True)
        heard.report(ear, in_the_run)


main()
sys.exit(steps.status())
