#!/usr/bin/python3
"""What Orca says to a student who works the real program by keyboard: each step's keys
pressed for real (xdotool), what was spoken read from the speech log, and compared with
what the step must say. Run inside tests/support/reader/session.sh: orca_desktop.py EXE.
Prints the transcript and the number of utterances in a run at "max" with one pause and one
step; exits 1 if any step was not heard."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "reader"))
import heard  # noqa: E402

steps = heard.Steps()
check = steps.check


def bare_numbers(said):
    return [line for line in said if re.fullmatch(r"\s*\d+(\.\d+)?( percent)?\.?\s*", line)]


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ear = heard.Listener()
    in_the_run = None
    try:
        said = ear.until("Triangle push button", 30)
        check(any("Control Panel" in s for s in said), "the start names the control panel", said)

        heard.keys("Tab", "Tab", "Tab")
        said = ear.until("ms a frame")
        check(any("Speed slider" in s for s in said) and any("50 ms a frame (max)" in s for s in said),
              "Tab to the slider names it and its pace", said)
        check(not any(re.search(r"slider \d", s) for s in said), "no number with the slider's name", said)

        steps.hear(ear, ["Down"], "100 ms a frame, slower", "Down says the slower pace in words")
        steps.hear(ear, ["Up"], "50 ms a frame (max), faster", "Up says the faster pace in words")
        steps.hear(ear, ["Up"], "already the fastest", "Up at the top says it cannot go faster")
        check(not bare_numbers(ear.transcript), "the slider's keys speak no bare numbers", bare_numbers(ear.transcript))

        in_the_run = heard.triangle_then_a_run(ear, steps)

        # In the drawing window: its keys are echoed as in any window, and they work.
        heard.keys("space")
        ear.until("Rotation, frame")
        heard.activate("Movies")
        ear.quiet()
        heard.keys("space")
        said = ear.until("paused")
        check(any(s.strip() == "space" for s in said), "Space in the drawing window is echoed", said)
        check(any("Movies (paused)" in s for s in said), "Space in the drawing window pauses", said)
        heard.keys("Right")
        said = ear.until("Paused")
        check(any(re.search(r"Rotation, frame \d+ of 100.*Paused", s) for s in said), "Right speaks the next frame",
              said)

        heard.keys("shift+F10")
        said = ear.until("Picture menu")
        check(any("Resume" in s and "Space" in s for s in said), "the menu opens on its first entry with its key",
              said)
        check(any("Picture menu" in s for s in said), "the menu's opening names it", said)
        heard.keys("Down")
        said = ear.until("Next Frame")
        check(any("Next Frame" in s for s in said), "Down reaches the next entry", said)
        heard.keys("Escape")
        ear.quiet()
        heard.keys("space")
        ear.until("The movies have ended", 60)

        heard.keys("m")
        said = ear.until("Numbers read only text")
        check(any("read only text" in s for s in said), "M opens the numbers as a read-only text", said)
        heard.keys("Down")
        said = ear.until("corner")
        check(any(re.search(r"corner\s+x\s+y", s) for s in said), "Down reads the next line of the numbers", said)
        heard.keys("Down")
        said = ear.quiet()
        check(any(re.match(r"\s*A\s", s) for s in said), "Down reads corner A's line", said)

        # "Your Map": Y opens it on its first entry, named with its place in the matrix; a
        # refused entry says why at once, and a map that reads says its name.
        heard.activate("Movies")
        ear.quiet()
        heard.keys("y")
        said = ear.until("first column, top")
        check(any("a, first column, top" in s for s in said), "Y opens Your Map on entry a, named with its place",
              said)
        heard.keys("End", "slash", "0")
        said = ear.until("below the fraction line")
        check(any("The entry a has 0 below the fraction line" in s for s in said), "1/0 is refused, and says why",
              said)
        heard.keys("BackSpace", "BackSpace", "Tab", "2")
        said = ear.until("A shear along")
        check(any("A shear along y = 0 (the x-axis) by 2" in s for s in said), "a typed shear says its name", said)
    finally:
        program.kill()
        program.wait()
        heard.report(ear, in_the_run)


main()
sys.exit(steps.status())
