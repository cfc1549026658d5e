#!/usr/bin/env python3
"""The house the tree is built as: each top folder of src/ includes only from the layers below
it or from itself, the cores include no toolkit, each addition's backend parts keep to their
own backend, and apps/ holds only the entry points and their wiring.

Usage: LayersTest.py SRC. Prints every breach, one a line, and fails when there is one."""
import pathlib
import re
import sys

SRC = pathlib.Path(sys.argv[1])
# Lower layers first; a folder may include its own layer and those before it.
LAYERS = ["numeric", "picture", "forms", "backends", "program", "additions", "apps"]
# Where a layer's includes start: the additions are included by their own names.
ADDITIONS = sorted(p.name for p in (SRC / "additions").iterdir() if p.is_dir())
TOOLKITS = re.compile(r"^(Q[A-Za-z]*|qt[a-z]*/.*|emscripten.*|xcb/.*|X11/.*)(\.h)?$")
# apps/: each entry point, and the one file that wires the desktop's additions together.
APPS = {"desktop": {"main.cpp", "DesktopAdditions.h", "DesktopAdditions.cpp"},
        "web": {"main.cpp", "Recorder.cpp"}}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(path):
    return path.relative_to(SRC).parts[0]


def part_of(path):
    """For an addition: (its name, 'qt', 'web' or 'core')."""
    parts = path.relative_to(SRC / "additions").parts
    return parts[0], (parts[1] if len(parts) > 2 and parts[1] in ("qt", "web") else "core")


def included_layer(name):
    top = name.split("/")[0]
    if top in ADDITIONS:
        return "additions"
    if top == "forms":
        return "forms"   # the shared forms, or a backend's through the include path
    return top if top in LAYERS else None


def breaches():
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp") or layer_of(path) not in LAYERS:
            continue
        layer = layer_of(path)
        rel = path.relative_to(SRC)
        core = layer in ("numeric", "picture", "forms", "program") or (
            layer == "additions" and part_of(path)[1] == "core")
        for bracket, name in INCLUDE.findall(path.read_text()):
            if core and bracket == "<" and TOOLKITS.match(name):
                yield f"{rel}: a core includes the toolkit's <{name}>"
            if bracket != '"':
                continue
            target = included_layer(name)
            if target and LAYERS.index(target) > LAYERS.index(layer):
                yield f"{rel}: {layer}/ includes {name}, from the layer above ({target}/)"
            if layer == "additions":
                addition, part = part_of(path)
                segments = name.split("/")
                if len(segments) > 2 and segments[0] in ADDITIONS and segments[1] in ("qt", "web"):
                    if part == "core":
                        yield f"{rel}: the core of {addition} includes {name}, a backend's part"
                    elif segments[1] != part:
                        yield f"{rel}: the {part} part of {addition} includes {name}, the other backend's"
                if name.startswith("apps/"):
                    yield f"{rel}: an addition includes {name}, from an entry point"
    for app, allowed in APPS.items():
        for path in sorted((SRC / "apps" / app).iterdir()):
            if path.suffix in (".h", ".cpp") and path.name not in allowed:
                yield f"{path.relative_to(SRC)}: apps/ holds only the entry points and their wiring"


def main():
    found = list(breaches())
    for line in found:
        print(line)
    if not found:
        print("the layers hold")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
