#!/usr/bin/python3
"""A run at "max" of the real executable with "Sound" on, playing through a PulseAudio of its
own with a null sink, on a private X server: the program's share of one core beside the same
run with "Sound" off, and how it splits between the program's own thread, the sound
device's and the sound client's; the delay from a frame to its tone (the slot's wait behind
what was handed to the device before it, as the program measures it with
GEOMOVIES_BENCH_SOUND from Qt Multimedia's count of what has played, the device's delay
included), beside the sound server's own count
of what it holds of the stream (pactl, sampled through the run); and the underruns within
the run. "Sound" is turned on 3 s before the run, as a class turns it on and then starts a
movie: the device opens then, and an idle sound server settles on the stream's short delay
meanwhile. Goals: at most 1.0 % of a core, a delay of at most 50 ms, no underrun. It prints
figures and fails on no machine speed. Usage: bench_sound [GEOMOVIES]"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                               "geomovies")
RUN_SECONDS = 183 * 0.05
GOAL_PERCENT, GOAL_DELAY_MS = 1.0, 50.0
SOUND_ON_BEFORE_SECONDS = 3.0


def thread_seconds(pid):
    """Each thread's processor time by the thread's name, to the nanosecond (the scheduler's
    count, not the clock's ticks, which a thread woken 20 times a second may meet or miss):
    the program's own thread carries its name, the sound device's is "sound", PulseAudio's
    client thread "threaded-ml"."""
    seconds = {}
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                ns = int(f.read().split()[0])
            with open("/proc/%d/task/%s/comm" % (pid, task)) as f:
                name = f.read().strip()
        except OSError:
            continue
        seconds[name] = seconds.get(name, 0.0) + ns / 1e9
    return seconds


def cpu_seconds(pid):
    return sum(thread_seconds(pid).values())


def held_by_server(env):
    """What the sound server holds of the program's stream, in ms: its queue and the sink's."""
    out = subprocess.run(["pactl", "list", "sink-inputs"], env=dict(env, LC_ALL="C"), capture_output=True, text=True).stdout
    held = [int(line.split()[2]) for line in out.splitlines() if line.strip().split(" ")[1:2] == ["Latency:"]]
    return sum(held) / 1000 if held else None


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False).stdout


def until(test, seconds):
    end = time.time() + seconds
    while time.time() < end and not test():
        time.sleep(0.1)


def sound_server(work):
    config = os.path.join(work, "default.pa")
    with open(config, "w") as f:
        f.write("load-module module-native-protocol-unix\n"
                "load-module module-null-sink sink_name=bench rate=44100 channels=2 format=s16le\n"
                "set-default-sink bench\n")
    env = dict(os.environ, XDG_RUNTIME_DIR=work, HOME=work, PULSE_RUNTIME_PATH=os.path.join(work, "pulse"))
    server = subprocess.Popen(["pulseaudio", "-n", "-F", config, "--daemonize=no", "--exit-idle-time=-1",
                               "--use-pid-file=no"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env["PULSE_SERVER"] = "unix:" + os.path.join(work, "pulse", "native")
    until(lambda: subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0, 20)
    return server, env


def one_run(env, sound, report):
    env = dict(env, GEOMOVIES_BENCH_SOUND=report)
    program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    until(lambda: xdotool("search", "--name", "^Control Panel$").strip(), 30)
    xdotool("search", "--sync", "--name", "^Control Panel$", "windowfocus", "--sync")
    time.sleep(1.5)  # past the start: the timer runs at "max"
    if sound:
        xdotool("key", "s")
        time.sleep(SOUND_ON_BEFORE_SECONDS)
    xdotool("key", "space", "Tab")
    time.sleep(0.5)
    before, threads_before = cpu_seconds(program.pid), thread_seconds(program.pid)
    xdotool("key", "space")
    held, end = [], time.time() + RUN_SECONDS
    while time.time() < end:
        time.sleep(0.25)
        if sound and (ms := held_by_server(env)) is not None:
            held.append(ms)
    share = 100 * (cpu_seconds(program.pid) - before) / RUN_SECONDS
    threads = {name: 100 * (s - threads_before.get(name, 0.0)) / RUN_SECONDS
               for name, s in thread_seconds(program.pid).items()}
    time.sleep(1)
    program.kill()
    program.wait()
    figures = {}
    if os.path.exists(report):
        with open(report) as f:
            figures = dict(line.split() for line in f if line.strip())
    figures["threads"] = threads
    figures["held"] = held
    return share, figures


def main():
    work = tempfile.mkdtemp()
    server, env = sound_server(work)
    try:
        off, _ = one_run(env, False, os.path.join(work, "off.txt"))
        on, figures = one_run(env, True, os.path.join(work, "on.txt"))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)
    print("a run at max, the program's share of a core: %.2f %% with Sound on (goal <= %.1f %%), %.2f %% with it off"
          % (on, GOAL_PERCENT, off))
    print("  with Sound on, by thread: " + ", ".join("%s %.2f %%" % (name, share)
                                                     for name, share in sorted(figures["threads"].items()) if share))
    print("delay from a frame to its tone: mean %s ms, at most %s ms over %s slots (goal <= %.0f ms)"
          % (figures.get("delay_mean_ms", "?"), figures.get("delay_max_ms", "?"), figures.get("slots", "?"),
             GOAL_DELAY_MS))
    held = figures["held"]
    if held:
        print("  the sound server holds of the stream, its queue and the sink's: mean %.0f ms, at most %.0f ms "
              "in %d samples" % (sum(held) / len(held), max(held), len(held)))
    print("underruns in the run: %s (goal 0)" % figures.get("underruns", "?"))
    return 0


sys.exit(main())
