#!/usr/bin/python3
"""The module of "Sound": the program itself links none of the libraries of sound (Qt
Multimedia, the sound server's client), which the module brings, and maps them only once
"Sound" is turned on (S); the program started from the build tree then loads the module
without a word; and a copy of the program with no module to find runs all the same and says
once, on its error output, that Sound cannot be loaded, however often S is pressed.
Usage: sound_module.py GEOMOVIES MODULE (under an X server, xvfb-run)"""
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


def maps_sound(process):
    with open(f"/proc/{process.pid}/maps", encoding="utf-8") as maps:
        return SOUND_LIBRARIES[0] in maps.read()


def run_for_a_while(program, env, presses):
    """Starts the program, waits for its windows, checks that it has not mapped the libraries
    of sound, presses S presses times in the control panel, waits a second more and ends it;
    whether it mapped them by then, and its error output."""
    with tempfile.TemporaryFile(mode="w+") as errors:
        started = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        end = time.time() + 30
        while time.time() < end and not windows_shown() and started.poll() is None:
            time.sleep(0.1)
        check(windows_shown(), f"{program}: the windows open")
        if started.poll() is not None:
            errors.seek(0)
            check(False, f"{program} ended at its start, with status {started.returncode}: {errors.read()}")
            return False, ""
        time.sleep(1)
        check(not maps_sound(started), f"{program}: the libraries of sound are mapped before Sound is turned on")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Control Panel$", "windowfocus",
                        "--sync"], capture_output=True, check=False)
        for _ in range(presses):
            subprocess.run(["xdotool", "key", "s"], check=False)
            time.sleep(0.5)
        # Whatever the machine's speed: until the module is mapped or its absence said, then
        # a second more for a second saying.
        end = time.time() + 30
        while time.time() < end and started.poll() is None and not maps_sound(started):
            # Read without moving the offset the program writes at.
            if CANNOT.encode() in os.pread(errors.fileno(), 1 << 16, 0):
                break
            time.sleep(0.1)
        time.sleep(1)
        check(started.poll() is None, f"{program}: the program runs on")
        mapped = maps_sound(started)
        started.terminate()
        started.wait(timeout=10)
        errors.seek(0)
        return mapped, errors.read()


for library in SOUND_LIBRARIES:
    check(library not in libraries(PROGRAM), f"the program itself maps {library}")
check(SOUND_LIBRARIES[0] in libraries(MODULE), "the module brings Qt Multimedia")

env = dict(os.environ, QT_QPA_PLATFORM="xcb")
env.pop("GEOMOVIES_MODULE_DIR", None)
mapped, said = run_for_a_while(PROGRAM, env, 1)
check(mapped, "the program maps the libraries of sound once Sound is turned on")
check(CANNOT not in said, "the program in the build tree loads its module: " + said)

with tempfile.TemporaryDirectory() as alone:
    copy = os.path.join(alone, "geomovies")
    shutil.copy(PROGRAM, copy)
    mapped, said = run_for_a_while(copy, env, 3)
    lines = [line for line in said.splitlines() if line.startswith(CANNOT)]
    check(len(lines) == 1, "without its module the program says so once: " + said)

print("sound module: " + ("FAILED" if faults else "ok"))
sys.exit(1 if faults else 0)
