#!/usr/bin/env python3
"""The front page and the guides hold together: every relative link and picture in README.md,
docs/*.md and bench/README.md names a file that is there, and every anchor a heading of it
(as the forge makes its anchors from headings).

Usage: GuidesTest.py ROOT. Prints each broken link, one a line, and fails when there is one."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1])
FENCED = re.compile(r"```.*?```", re.S)
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")


def slug(heading):
    text = re.sub(r"[^\w\- ]", "", heading.replace("`", "").strip().lower())
    return text.replace(" ", "-")


def anchors(path):
    found, seen = set(), {}
    for heading in re.findall(r"^#{1,6}\s+(.*)$", FENCED.sub("", path.read_text()), re.M):
        s = slug(heading)
        n = seen.get(s, 0)
        seen[s] = n + 1
        found.add(s if n == 0 else f"{s}-{n}")
    return found


def broken(page):
    for target in LINK.findall(FENCED.sub("", page.read_text())):
        if re.match(r"^[a-z]+:", target):
            continue
        path, _, anchor = target.partition("#")
        dest = (page.parent / path).resolve() if path else page.resolve()
        if not dest.exists():
            yield f"{page.relative_to(ROOT)}: no file {target}"
        elif anchor and dest.suffix == ".md" and anchor not in anchors(dest):
            yield f"{page.relative_to(ROOT)}: no heading for {target}"


def main():
    pages = [ROOT / "README.md", ROOT / "bench" / "README.md", *sorted((ROOT / "docs").glob("*.md"))]
    found = [line for page in pages for line in broken(page)]
    print("\n".join(found) if found else f"{len(pages)} pages, every link holds")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
