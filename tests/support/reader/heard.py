"""What a real screen reader said, read from the log that tests/support/reader/session.sh
makes: one line for each utterance. And real key presses, through xdotool."""
import os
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

    def mark(self):
        self.seen = len(utterances())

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
