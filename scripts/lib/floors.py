"""Checks that each floor of src/ includes only itself, the floors it stands on and those below them."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[2] / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]', re.MULTILINE)
STANDS_ON = re.compile(r"STANDS_ON((?:\s+[a-z/]+)+)")


def read_floors():
    floors = {}
    for lists in SRC.glob("*/**/CMakeLists.txt"):
        named = STANDS_ON.search(lists.read_text())
        floors[lists.parent.relative_to(SRC).as_posix()] = named.group(1).split() if named else []
    return floors


def reachable(floors, floor, path=()):
    if floor in path:
        sys.exit("The floors form a circle: " + " -> ".join((*path, floor)))
    return {floor}.union(*(reachable(floors, below, (*path, floor)) for below in floors[floor]))


def includes(file):
    return INCLUDE.findall(file.read_text(encoding="utf-8"))


def faults(floors, floor):
    allowed = reachable(floors, floor)
    for file in sorted((SRC / floor).rglob("*")):
        if file.suffix not in (".h", ".c", ".cpp"):
            continue
        for bracket, name in includes(file):
            if bracket == "<" or name.endswith(".moc"):
                continue
            owner = next((other for other in floors if name.startswith(other + "/")), None)
            if owner is None or ".." in name:
                yield f'{file}: "{name}" does not start at src/'
            elif owner not in allowed:
                yield f'{file}: "{name}" is not below {floor}'


def main():
    floors = read_floors()
    found = [fault for floor in floors for fault in faults(floors, floor)]
    print("".join(fault + "\n" for fault in found), end="", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
