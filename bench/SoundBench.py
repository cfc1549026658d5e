#!/usr/bin/python3
"""A run at "max" of the real executable with "Sound" on, playing through a PulseAudio of its
own with a null sink, on a private X server: the program's share of one core beside the same
run with "Sound" off, the delay from a frame to its tone (the slot's wait behind what was
handed to the device before it, as the program measures it with GEOMOVIES_BENCH_SOUND;
the sound server's own delay comes on top) and the underruns within the run. Goals: at most
1.0 % of a core, a delay of at most 50 ms, no underrun. It prints figures and fails on no
machine speed. Usage: bench_sound [GEOMOVIES]"""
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
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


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
    xdotool("key", *(["s"] if sound else []), "space", "Tab")
    time.sleep(0.5)
    before = cpu_seconds(program.pid)
    xdotool("key", "space")
    time.sleep(RUN_SECONDS)
    share = 100 * (cpu_seconds(program.pid) - before) / RUN_SECONDS
    time.sleep(1)
    program.kill()
    program.wait()
    figures = {}
    if os.path.exists(report):
        with open(report) as f:
            figures = dict(line.split() for line in f if line.strip())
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
    print("delay from a frame to its tone: mean %s ms, at most %s ms over %s slots (goal <= %.0f ms), "
          "the sound server's own delay on top" % (figures.get("delay_mean_ms", "?"), figures.get("delay_max_ms", "?"),
                                                  figures.get("slots", "?"), GOAL_DELAY_MS))
    print("underruns in the run: %s (goal 0)" % figures.get("underruns", "?"))
    return 0


sys.exit(main())
