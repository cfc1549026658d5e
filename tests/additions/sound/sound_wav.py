#!/usr/bin/python3
"""What --sound writes, heard against the numbers' table of the same run (--numbers): at
every frame the pitch (from zero crossings) and the balance (from each channel's loudness)
are the formula's for the followed corner's pixel (A, or the one --sound-corner names), the crackle is there exactly while the
corner is below the x-axis, a tick starts the frames where the corner crossed an axis, a
falling pair follows each movie's last frame, and no step between two samples is larger
than the tones themselves make. Computed here with plain arithmetic, not with the program's
code. Usage: sound_wav.py GEOMOVIES"""
import csv
import math
import os
import subprocess
import sys
import tempfile
import wave

PROGRAM = sys.argv[1]
RATE = 44100
# The picture of the drawing window as designed, and the scale it is heard on.
WIDTH = HEIGHT = 500
LOWEST, OCTAVES = 220.0, 2
# Where the tones are steady: after the balance's glide and the tick, 10 ms.
STEADY = RATE // 100
TICK_HZ = RATE / 16
TONE = 8000

faults = []


def check(condition, what):
    if not condition:
        faults.append(what)
        print("FAULT: " + what, flush=True)


# The options that only the sound takes, each with its value.
SOUND_ONLY = ("--frame-time", "--sound-corner")


def run(options, tmp):
    wav, table = os.path.join(tmp, "run.wav"), os.path.join(tmp, "run.csv")
    subprocess.run([PROGRAM, "--sound", wav] + options, check=True)
    numbers = [o for i, o in enumerate(options) if o not in SOUND_ONLY and (i == 0 or options[i - 1] not in SOUND_ONLY)]
    subprocess.run([PROGRAM, "--numbers", table] + numbers, check=True)
    with wave.open(wav) as w:
        check((w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getcomptype()) == (2, 2, RATE, "NONE"),
              "a 16-bit stereo PCM WAV at 44.1 kHz")
        raw = w.readframes(w.getnframes())
    samples = [int.from_bytes(raw[i:i + 2], "little", signed=True) for i in range(0, len(raw), 2)]
    with open(table, newline="") as f:
        rows = list(csv.DictReader(f))
    return samples[0::2], samples[1::2], rows


def clamp(v, size):
    return min(max(v, 0), size - 1)


def pitch_of(row):
    return LOWEST * 2 ** (OCTAVES * (HEIGHT - 1 - clamp(row, HEIGHT)) / (HEIGHT - 1))


def frequency(signal):
    """From the crossings of zero upwards, placed between samples by linear interpolation."""
    ups = [i - 1 + signal[i - 1] / (signal[i - 1] - signal[i])
           for i in range(1, len(signal)) if signal[i - 1] < 0 <= signal[i]]
    return (len(ups) - 1) * RATE / (ups[-1] - ups[0]) if len(ups) > 2 else 0.0


def rms(signal):
    return math.sqrt(sum(v * v for v in signal) / max(len(signal), 1))


def largest_residual(signal, hertz):
    """What a pure tone of that pitch leaves out: s[n] - 2 cos(w) s[n-1] + s[n-2] is zero for one."""
    c = 2 * math.cos(2 * math.pi * hertz / RATE)
    return max(abs(signal[n] - c * signal[n - 1] + signal[n - 2]) for n in range(2, len(signal)))


def goertzel(signal, hertz):
    c = 2 * math.cos(2 * math.pi * hertz / RATE)
    s1 = s2 = 0.0
    for v in signal:
        s1, s2 = v + c * s1 - s2, s1
    return math.sqrt(max(s1 * s1 + s2 * s2 - c * s1 * s2, 0.0))


def side(v):
    return (v > 0) - (v < 0)


def crossed(was, now):
    return any(side(b) != 0 and side(b) != side(a) for a, b in zip(was, now))


def check_run(name, options, frame_ms, corner="a"):
    slot = RATE * frame_ms // 1000
    with tempfile.TemporaryDirectory() as tmp:
        left, right, rows = run(options, tmp)
    movies = [r["movie"] for r in rows]
    endings = [i for i in range(len(rows)) if i + 1 == len(rows) or movies[i + 1] != movies[i]]
    check(len(left) == (len(rows) + len(endings)) * slot + STEADY,
          "%s: a slot for each frame and each movie's end, then the fade" % name)
    at, before, kinds = 0, None, {"pitch": 0, "crackle": 0, "tick": 0}
    for i, r in enumerate(rows):
        col, row = int(r[corner + "px"]), int(r[corner + "py"])
        x, y = float(r[corner + "x"]), float(r[corner + "y"])
        l, rr = left[at:at + slot], right[at:at + slot]
        both = [a + b for a, b in zip(l, rr)]
        steady = both[STEADY:]
        hertz = pitch_of(row)
        where = "%s %s %s" % (name, r["movie"], r["frame"])
        crackles = largest_residual(steady, hertz) > 500
        check(crackles == (y < 0), "%s: a crackle exactly while y < 0 (y = %s)" % (where, y))
        if not crackles:
            kinds["pitch"] += 1
            check(abs(frequency(steady) - hertz) < 0.003 * hertz,
                  "%s: the pitch %.2f Hz of row %d, heard %.2f" % (where, hertz, row, frequency(steady)))
            balance = rms(rr[STEADY:]) / max(rms(l[STEADY:]) + rms(rr[STEADY:]), 1e-9)
            check(abs(balance - clamp(col, WIDTH) / (WIDTH - 1)) < 0.003,
                  "%s: the balance of column %d, heard %.4f" % (where, col, balance))
        else:
            kinds["crackle"] += 1
        ticks = goertzel(both[:RATE // 200], TICK_HZ) > 200000
        should = before is not None and crossed(before, (x, y))
        kinds["tick"] += should
        check(ticks == should, "%s: a tick exactly where the corner crossed an axis" % where)
        if not ticks and not crackles and i > 0:
            steepest = TONE * 2 * math.pi * max(hertz, pitch_of(int(rows[i - 1][corner + "py"]))) / RATE * 1.05 + 4
            for channel in (left, right):
                check(abs(channel[at] - channel[at - 1]) <= steepest, "%s: no jump into the frame's tone" % where)
        before = (x, y)
        at += slot
        if i in endings:
            half = slot // 2
            pair = [a + b for a, b in zip(left[at:at + slot], right[at:at + slot])]
            heard = (frequency(pair[STEADY // 2:half]), frequency(pair[half + STEADY // 2:]))
            check(abs(heard[0] - 660) < 10 and abs(heard[1] - 440) < 10,
                  "%s: the falling pair after the movie's last frame, heard %s" % (where, heard))
            at += slot
    check(len(left) > at and left[-1] == right[-1] == 0, "%s: the sound fades to silence" % name)
    check(all(kinds.values()), "%s: the run holds pitches, crackles and ticks to check: %s" % (name, kinds))
    print("%s: %d frames, %s" % (name, len(rows), kinds), flush=True)


CASES = [
    ("the movies at max", [], 50),
    ("the movies at 100 ms", ["--frame-time", "100"], 100),
    ("Your Map, a half turn", ["--map", "-1,0,0,-1", "--path", "turning"], 50),
    # The corner followed, in either case, as the menu's "Sound Follows Corner" chooses it.
    ("corner B, the movies at max", ["--sound-corner", "B"], 50, "b"),
    ("corner C, the movies at 100 ms", ["--frame-time", "100", "--sound-corner", "c"], 100, "c"),
    ("corner C, Your Map", ["--sound-corner", "C", "--map", "-1,0,0,-1", "--path", "turning"], 50, "c"),
]
for case in CASES:
    check_run(*case)
sys.exit(1 if faults else 0)
