#!/usr/bin/python3
""""Sound" through a real sound server: a PulseAudio of the test's own, with a null sink whose
monitor is recorded (parec) while the real program, on a private X server, plays a run at
"max" with S pressed: what reached the sink is the program's --sound WAV, sample for sample,
after the silence before it, so no sample was lost, doubled or changed. Where the device ran
dry (an underrun: the program's frame came late on a busy machine, which bench_sound counts;
the test times nothing), the sound server played silence meanwhile and went on with the
samples: that silence is passed over, and said; and the same for the windows started with --sound-corner C, against the WAV
of --sound --sound-corner C. Then with no sound server at all: the program runs, S and a run go on, and
it says once that there is no sound device. Usage: sound_pulseaudio.py GEOMOVIES"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import wave

PROGRAM = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
NO_DEVICE = "no sound device; Sound stays silent"
faults = []


def check(condition, what):
    if not condition:
        faults.append(what)
        print("FAULT: " + what, flush=True)


def until(test, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        if test():
            return True
        time.sleep(0.1)
    check(False, what)
    return False


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False).stdout


def start_sound_server(work):
    """A PulseAudio of its own, in its own folders, with a null sink as its default."""
    config = os.path.join(work, "default.pa")
    with open(config, "w") as f:
        f.write("load-module module-native-protocol-unix\n"
                "load-module module-null-sink sink_name=geomovies rate=44100 channels=2 format=s16le\n"
                "set-default-sink geomovies\n")
    env = dict(os.environ, XDG_RUNTIME_DIR=work, HOME=work, PULSE_RUNTIME_PATH=os.path.join(work, "pulse"))
    server = subprocess.Popen(["pulseaudio", "-n", "-F", config, "--daemonize=no", "--exit-idle-time=-1",
                               "--disallow-exit", "--use-pid-file=no", "--log-target=stderr"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env["PULSE_SERVER"] = "unix:" + os.path.join(work, "pulse", "native")
    until(lambda: subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0, 20,
          "the sound server starts")
    return server, env


def play_a_run(env, log, options=()):
    """The windows, S, then "Triangle" and "Movies" by their keys; returns the program."""
    program = subprocess.Popen([PROGRAM, *options], env=env, stdout=subprocess.DEVNULL, stderr=log)
    until(lambda: xdotool("search", "--name", "^Control Panel$").strip(), 30, "the control panel opens")
    xdotool("search", "--sync", "--name", "^Control Panel$", "windowfocus", "--sync")
    time.sleep(0.5)
    for key in ["s", "space", "Tab", "space"]:
        xdotool("key", key)
        time.sleep(0.3)
    return program


def end(program):
    xdotool("search", "--name", "^Movies$", "windowfocus", "--sync")
    program.send_signal(signal.SIGTERM)
    try:
        return program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
        return program.wait()


def samples(raw):
    return [int.from_bytes(raw[i:i + 2], "little", signed=True) for i in range(0, len(raw) - 1, 2)]


def through_the_server(work, wav, options=()):
    server, env = start_sound_server(work)
    recording = os.path.join(work, "sink.raw")
    try:
        with open(recording, "wb") as out:
            recorder = subprocess.Popen(["parec", "-d", "geomovies.monitor", "--format=s16le", "--rate=44100",
                                         "--channels=2", "--raw", "--latency-msec=20"], env=env, stdout=out)
            time.sleep(0.5)
            with open(os.path.join(work, "program.err"), "w") as log:
                program = play_a_run(env, log, options)
                # A run at "max" lasts 9.2 s; its sound 10 ms longer.
                time.sleep(14)
                end(program)
            recorder.terminate()
            recorder.wait()
    finally:
        server.terminate()
        server.wait()
    with open(os.path.join(work, "program.err")) as f:
        said = f.read()
    check(NO_DEVICE not in said, "with a sound server the program plays (it said: %r)" % said)
    with open(recording, "rb") as f:
        heard = samples(f.read())
    start = next((i for i, v in enumerate(heard) if v != 0), None)
    check(start is not None, "something reached the sink")
    if start is None:
        return
    made = samples(wav)
    # The WAV's first samples may be silent too: its first sound is lined up with the sink's.
    start -= next(i for i, v in enumerate(made) if v != 0)
    label = " ".join(options) or "corner A"
    first_difference, gaps = compare_through_gaps(heard[start:], made)
    check(first_difference is None,
          "%s: the sink got the WAV's %d samples as they are, but for the server's silences: first difference at %s"
          % (label, len(made), first_difference))
    print("the sink, %s: %d samples heard from sample %d; the WAV's %d heard as they are%s"
          % (label, len(heard), start, len(made),
             ", but for %d silences of the server where the device ran dry (at %s)" % (len(gaps), gaps) if gaps
             else ""), flush=True)


def compare_through_gaps(heard, made):
    """Where heard first differs from made, other than by whole stereo frames of silence put in
    before a sound (the server's, while the device ran dry), or None; and where those silences
    came in made, with their lengths in samples."""
    gaps = []
    h = m = 0
    while m < len(made):
        if h >= len(heard):
            return m, gaps
        if heard[h] == made[m]:
            h += 1
            m += 1
            continue
        # A silence put in: zeros up to the next sound, in whole frames (left and right).
        if heard[h] != 0 or len(gaps) >= kMostGaps:
            return m, gaps
        zeros = h
        while zeros < len(heard) and heard[zeros] == 0:
            zeros += 1
        length = zeros - h
        length += length % 2
        if heard[h + length:h + length + kSureSamples] != made[m:m + kSureSamples]:
            return m, gaps
        gaps.append((m, length))
        h += length
    return None, gaps


# How many silences the server may put in a run, and how many samples after one must follow
# as the WAV's to tell it from samples lost or changed.
kMostGaps = 20
kSureSamples = 4410


def without_a_server(work):
    env = dict(os.environ, PULSE_SERVER="unix:" + os.path.join(work, "nothing-here"), XDG_RUNTIME_DIR=work,
               HOME=work)
    log_path = os.path.join(work, "silent.err")
    with open(log_path, "w") as log:
        program = play_a_run(env, log)
        time.sleep(3)
        xdotool("key", "s")
        xdotool("key", "s")
        time.sleep(8)
        check(program.poll() is None, "with no sound server the program goes on")
        end(program)
    with open(log_path) as f:
        said = f.read()
    check(said.count(NO_DEVICE) == 1, "with no sound server it says so once: %r" % said)


def main():
    work = tempfile.mkdtemp()
    try:
        wav_path = os.path.join(work, "run.wav")
        subprocess.run([PROGRAM, "--sound", wav_path], check=True)
        with wave.open(wav_path) as w:
            wav = w.readframes(w.getnframes())
        through_the_server(work, wav)
        # The windows start following the corner the command line names.
        corner_c = os.path.join(work, "corner-c.wav")
        subprocess.run([PROGRAM, "--sound", corner_c, "--sound-corner", "C"], check=True)
        with wave.open(corner_c) as w:
            through_the_server(work, w.readframes(w.getnframes()), ("--sound-corner", "C"))
        without_a_server(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


sys.exit(main())
