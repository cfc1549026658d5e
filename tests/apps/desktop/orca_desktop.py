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

ALLOWED_IN_A_RUN = 12
faults = []


def check(condition, what, said):
    if not condition:
        faults.append(what)
        print("FAULT: %s; heard %s" % (what, said), flush=True)


def bare_numbers(said):
    return [line for line in said if re.fullmatch(r"\s*\d+(\.\d+)?( percent)?\.?\s*", line)]


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ear = heard.Listener()
    try:
        said = ear.until("Triangle push button", 30)
        check(any("Control Panel" in s for s in said), "the start names the control panel", said)

        heard.keys("Tab", "Tab", "Tab")
        said = ear.until("ms a frame")
        check(any("Speed slider" in s for s in said) and any("50 ms a frame (max)" in s for s in said),
              "Tab to the slider names it and its pace", said)
        check(not any(re.search(r"slider \d", s) for s in said), "no number with the slider's name", said)

        heard.keys("Down")
        said = ear.until("100 ms a frame")
        check(any("100 ms a frame, slower" in s for s in said), "Down says the slower pace in words", said)
        heard.keys("Up")
        said = ear.until("50 ms a frame")
        check(any("50 ms a frame (max), faster" in s for s in said), "Up says the faster pace in words", said)
        heard.keys("Up")
        said = ear.until("already")
        check(any("already the fastest" in s for s in said), "Up at the top says it cannot go faster", said)
        check(not bare_numbers(ear.transcript), "the slider's keys speak no bare numbers", bare_numbers(ear.transcript))

        heard.keys("shift+Tab", "shift+Tab", "shift+Tab")
        ear.until("Triangle push button")
        heard.keys("space")
        said = ear.until("C (3, 4)")
        check(any("Triangle A (6, 2), B (2, 1), C (3, 4)." in s for s in said), "Triangle speaks the corners", said)

        # A run at "max" with one pause and one step, all from the control panel.
        heard.keys("Tab")
        ear.until("Movies push button")
        run_start = len(ear.transcript)
        heard.keys("space")
        said = ear.until("Rotation, frame")
        check(any("Rotation, frame 1 of 100" in s for s in said), "a movie's start names it", said)
        heard.keys("p")
        said = ear.until("paused")
        check(any("Movies (paused)" in s for s in said), "P speaks the pause", said)
        heard.keys("n")
        said = ear.until(lambda s: re.search(r"frame \d+ of \d+.*Paused", s))
        check(any(re.search(r"Rotation, frame \d+ of 100", s) for s in said), "N speaks the next frame", said)
        heard.keys("p")
        said = ear.until("Resumed")
        check(any("Resumed" in s for s in said), "P again speaks the resume", said)
        said = ear.until("The movies have ended", 60)
        check(any("The movies have ended. Triangle A (" in s for s in said), "the run's end is spoken", said)
        ear.quiet()
        in_the_run = len(ear.transcript) - run_start
        check(in_the_run <= ALLOWED_IN_A_RUN, "a run speaks at most %d times" % ALLOWED_IN_A_RUN,
              ear.transcript[run_start:])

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
    finally:
        program.kill()
        program.wait()
        print("== what Orca said")
        for line in ear.transcript:
            print("   " + line)
        if 'run_start' in locals() and 'in_the_run' in locals():
            print("utterances in a run at max with one pause and one step: %d (at most %d)"
                  % (in_the_run, ALLOWED_IN_A_RUN), flush=True)


main()
sys.exit(1 if faults else 0)
