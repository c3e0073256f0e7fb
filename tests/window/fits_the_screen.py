"""Starts the real program on an upright screen smaller than its usual window, and checks that the window fits it.

Run it under xvfb-run with a screen of 800 by 1000.
"""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 60
SCREEN = (800, 1000)


def geometry():
    """The position and size of the game's window, once it is on the screen."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True, text=True)
    for window in found.stdout.split():
        shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True)
        values = dict(line.split("=", 1) for line in shown.stdout.split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
    return None


def main(program, home):
    settings = {"XDG_DATA_HOME": str(home), "XDG_CACHE_HOME": str(home / "cache"), "SDL_VIDEODRIVER": "x11",
                "ALSOFT_DRIVERS": "null"}
    log = home / "log"
    game = subprocess.Popen([program], env=os.environ | settings, stdout=log.open("w"), stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while (shown := geometry()) is None:
            if game.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"{log.read_text(errors='replace')}\nThe window never showed")
            time.sleep(0.2)
        x, y, width, height = shown
        if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
            sys.exit(f"The window {width}x{height} at {x},{y} does not fit a screen of {SCREEN[0]}x{SCREEN[1]}")
        if height <= width:
            sys.exit(f"The window {width}x{height} does not take the upright shape of the screen")
    finally:
        game.kill()


with tempfile.TemporaryDirectory() as folder:
    main(sys.argv[1], Path(folder))
