#!/usr/bin/env python3
"""Checks that includes only point down the floors, and that only the backend sees SDL, GL and OpenAL."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
FLOORS = re.search(r"set\(BRANWICK_FLOORS\s+([a-z_\s]+)\)", (SOURCES / "CMakeLists.txt").read_text())[1].split()
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
DEVICE_HEADER = re.compile(r"SDL|GLES|EGL/|GL/|AL/|alc?\.h")


def complaint(source, quoted, header):
    if DEVICE_HEADER.match(header):
        return None if source.parts[:2] == ("platform", "backend") else "only platform/backend may include this"
    if not quoted:
        return None
    floor = header.split("/")[0]
    if floor not in FLOORS or ".." in header:
        return "write the path from src/"
    return "this points up" if FLOORS.index(floor) > FLOORS.index(source.parts[0]) else None


def main():
    failed = False
    for path in sorted(p for p in SOURCES.rglob("*") if p.suffix in (".h", ".cpp")):
        source = path.relative_to(SOURCES)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and (text := complaint(source, match[1] == '"', match[2])):
                print(f"src/{source}:{number}: {match[2]}: {text}")
                failed = True
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
