"""What a real screen reader said, read from the log that tests/support/reader/session.sh
makes: one line for each utterance. And real key presses, through xdotool."""
import os
import re
import subprocess
import time

LOG = os.environ.get("GEOMOVIES_SPEECH_LOG", "")


def utterances():
    try:
        with open(LOG, encoding="utf-8") as log:
            return [line.rstrip("\n") for line in log]
    except FileNotFoundError:
        return []


class Listener:
    """Follows the log: each step's utterances are the ones since the step before."""

    def __init__(self):
        self.seen = len(utterances())
        self.transcript = []

    def since(self):
        return utterances()[self.seen:]

    def until(self, heard, seconds=15.0):
        """Waits until an utterance since the mark satisfies heard (a phrase or a test);
        returns the utterances since the mark, and moves the mark after them."""
        test = heard if callable(heard) else (lambda line: heard in line)
        end = time.time() + seconds
        while True:
            new = self.since()
            if any(test(line) for line in new) or time.time() > end:
                # What follows at once belongs to the same step.
                time.sleep(0.5)
                new = self.since()
                self.seen += len(new)
                self.transcript.extend(new)
                return new
            time.sleep(0.05)

    def quiet(self, seconds=1.0):
        """Waits until nothing has been said for a while; returns what was said."""
        new = []
        last = time.time()
        while time.time() - last < seconds:
            more = self.since()
            if more:
                new.extend(more)
                self.seen += len(more)
                self.transcript.extend(more)
                last = time.time()
            time.sleep(0.05)
        return new


def keys(*names, pause=0.25):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=False)
        time.sleep(pause)


def activate(title):
    subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % title, "windowactivate", "--sync"],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Steps:
    """A test's checks of what was heard: each fault is printed as it is found."""

    def __init__(self):
        self.faults = []

    def check(self, condition, what, said):
        if not condition:
            self.faults.append(what)
            print("FAULT: %s; heard %s" % (what, said), flush=True)

    def hear(self, ear, pressed, phrase, what):
        """Presses the keys, then must hear the phrase; returns what was said."""
        keys(*pressed)
        said = ear.until(phrase)
        self.check(any(phrase in s for s in said), what, said)
        return said

    def status(self):
        return 1 if self.faults else 0


# A run may speak no more than this: its start, each movie's, a pause, a step, a resume and
# its end, with the keys' echoes; never a frame of its own.
ALLOWED_IN_A_RUN = 12


def triangle_then_a_run(ear, steps):
    """From the slider, focused: back to "Triangle", which speaks the corners; then from
    "Movies" a run at "max" with one pause and one step by P and N. Returns how many
    utterances the run took."""
    keys("shift+Tab", "shift+Tab", "shift+Tab")
    ear.until("Triangle push button")
    keys("space")
    said = ear.until("C (3, 4)")
    steps.check(any("Triangle A (6, 2), B (2, 1), C (3, 4)." in s for s in said), "Triangle speaks the corners", said)
    keys("Tab")
    ear.until("Movies push button")
    start = len(ear.transcript)
    keys("space")
    said = ear.until("Rotation, frame")
    steps.check(any("Rotation, frame 1 of 100" in s for s in said), "a movie's start names it", said)
    keys("p")
    said = ear.until("paused")
    steps.check(any("Movies (paused)" in s for s in said), "P in the control panel speaks the pause", said)
    keys("n")
    said = ear.until(lambda s: re.search(r"frame \d+ of \d+.*Paused", s))
    steps.check(any(re.search(r"Rotation, frame \d+ of 100", s) for s in said), "N speaks the next frame", said)
    keys("p")
    said = ear.until("Resumed")
    steps.check(any("Resumed" in s for s in said), "a second P speaks the resume", said)
    said = ear.until("The movies have ended", 60)
    steps.check(any("The movies have ended. Triangle A (" in s for s in said), "the run's end is spoken", said)
    ear.quiet()
    spoken = len(ear.transcript) - start
    steps.check(spoken <= ALLOWED_IN_A_RUN, "a run speaks at most %d times" % ALLOWED_IN_A_RUN,
                ear.transcript[start:])
    return spoken


def report(ear, in_the_run):
    print("== what Orca said")
    for line in ear.transcript:
        print("   " + line)
    if in_the_run is not None:
        print("utterances in a run at max with one pause and one step: %d (at most %d)"
              % (in_the_run, ALLOWED_IN_A_RUN), flush=True)
