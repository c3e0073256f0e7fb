"""Plays the real program in a real window, from its first start to a won level. Run it under xvfb-run.

Each gesture is repeated until the game's log shows that it was taken, so the machine's speed does not matter.
The points are those of a 1280 by 720 window.
"""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 120


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def drag(*points):
    xdotool("mousemove", *points[0], "sleep", 0.2, "mousedown", 1, "sleep", 0.3)
    for point in points[1:]:
        xdotool("mousemove", *point, "sleep", 0.3)
    xdotool("mouseup", 1, "sleep", 0.3)


def click(x, y):
    return lambda: drag((x, y))


def enter_campaign():
    drag((470, 672))  # the agreement; a try that finds it ticked clears it, and the next ticks it again
    drag((140, 295))
    time.sleep(2)


def dispatch_at_full_speed():
    xdotool("key", "c")
    drag((200, 214))


STORY = [
    ("accept the privacy policy", click(720, 522), "Waiting Prefabs complete"),
    ("enter the campaign", enter_campaign, "Waiting LevelSelector"),
    ("open the first level", click(940, 528), "Loading Editor complete"),
    ("start it", click(730, 527), "NextStep 1\n"),
    ("read the welcome", click(816, 108), "NextStep 4\n"),
    ("look at the order", click(1126, 268), "NextStep 5\n"),
    ("take the track tool", click(108, 672), "NextStep 6\n"),
    ("close the gap", lambda: drag(*((x, 396) for x in range(406, 743, 67))), "NextStep 8\n"),
    ("build it", click(735, 300), "NextStep 9\n"),
    ("put the tool away", click(48, 672), "NextStep 11\n"),
    ("send a train", dispatch_at_full_speed, "NextStep 13\n"),
]


def play(program, home):
    log = home / "log"
    progress = home / "branwick/preferences.json"
    settings = {"XDG_DATA_HOME": str(home), "XDG_CACHE_HOME": str(home / "cache"), "BRANWICK_LOG": "debug",
                "SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null"}
    game = subprocess.Popen([program], env=os.environ | settings, stdout=log.open("w"), stderr=subprocess.STDOUT)

    def repeat(aim, gesture, file, sign):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (file.exists() and sign in file.read_text(errors="replace")):
            if game.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"{log.read_text(errors='replace')}\nCould not {aim}")
            gesture()

    try:
        for aim, gesture, sign in STORY:
            repeat(aim, gesture, log, sign)
        drag((816, 108))
        repeat("win and open the next level", dispatch_at_full_speed, progress, r'\"Bundle\":\"s1\",\"Index\":1')
        game.terminate()
        if status := game.wait(PATIENCE_SECONDS):
            sys.exit(f"The game quit with status {status}")
    finally:
        game.kill()


with tempfile.TemporaryDirectory() as folder:
    play(sys.argv[1], Path(folder))
