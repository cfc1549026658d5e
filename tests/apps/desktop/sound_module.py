#!/usr/bin/python3
"""The module of "Sound": the program itself maps none of the libraries of sound (Qt
Multimedia, the sound server's client), which the module brings; the program started from the
build tree loads the module without a word; and a copy of the program with no module to find
opens its windows all the same and says once, on its error output, that Sound cannot be
loaded. Usage: sound_module.py GEOMOVIES MODULE (under an X server, xvfb-run)"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM, MODULE = sys.argv[1], sys.argv[2]
SOUND_LIBRARIES = ("libQt6Multimedia.so", "libpulse.so")
CANNOT = "geomovies: Sound cannot be loaded: "
faults = []


def check(condition, what):
    if not condition:
        faults.append(what)
        print("FAULT: " + what, flush=True)


def libraries(path):
    return subprocess.run(["ldd", path], capture_output=True, text=True, check=True).stdout


def windows_shown():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Control Panel$"], capture_output=True,
                           text=True, check=False).stdout
    return bool(found.strip())


def run_for_a_while(program, env):
    """Starts the program, waits for its windows and a second more, ends it; its error output."""
    with tempfile.TemporaryFile(mode="w+") as errors:
        started = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        end = time.time() + 30
        while time.time() < end and not windows_shown() and started.poll() is None:
            time.sleep(0.1)
        check(windows_shown(), f"{program}: the windows open")
        time.sleep(1)
        check(started.poll() is None, f"{program}: the program runs on")
        started.terminate()
        started.wait(timeout=10)
        errors.seek(0)
        return errors.read()


for library in SOUND_LIBRARIES:
    check(library not in libraries(PROGRAM), f"the program itself maps {library}")
check(SOUND_LIBRARIES[0] in libraries(MODULE), "the module brings Qt Multimedia")

env = dict(os.environ, QT_QPA_PLATFORM="xcb")
env.pop("GEOMOVIES_MODULE_DIR", None)
said = run_for_a_while(PROGRAM, env)
check(CANNOT not in said, "the program in the build tree loads its module: " + said)

with tempfile.TemporaryDirectory() as alone:
    copy = os.path.join(alone, "geomovies")
    shutil.copy(PROGRAM, copy)
    said = run_for_a_while(copy, env)
    lines = [line for line in said.splitlines() if line.startswith(CANNOT)]
    check(len(lines) == 1, "without its module the program says so once: " + said)

print("sound module: " + ("FAILED" if faults else "ok"))
sys.exit(1 if faults else 0)
