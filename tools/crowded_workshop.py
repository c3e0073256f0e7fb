#!/usr/bin/env python3
"""Fills a folder workshop with as much as other players may put there, to measure what it costs the game.

    tools/crowded_workshop.py FOLDER [--items 2000] [--votes 1000] [--previews 2000] [--models MODELS]

Every item is a level with a record, `votes` players' files of random votes and, for the first `previews` items, a
preview at the largest size a preview may have, of noise that hardly compresses. The previews are one file under many
names, so that they take little room. With --models, MODELS becomes a folder holding a small textured crate and 240 MB
of files that the crate never names, for the editor's panel of one's own objects (BRANWICK_WORKSHOP=FOLDER, and
MODELS inside the data folder, under "Models"). The levels' files hold no level: the list needs only their records.
"""
import argparse
import json
import os
import random
import struct
import zlib


def png(width, height, noisy_rows, seed):
    """An RGB picture whose first rows are noise, each behind the filter that costs the most to undo."""
    rnd = random.Random(seed)
    rows = []
    for y in range(height):
        rows.append(b"\x04" + (rnd.randbytes(width * 3) if y < noisy_rows else bytes(width * 3)))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 1)) +
            chunk(b"IEND", b""))


def vote_file(vote):
    return ('{"subscribed": false, "vote": %d, "timeStars": 0, "challengeA": false, "challengeB": false, '
            '"time": 0, "funds": 0, "realtime": 0}' % vote)


def crate(folder):
    os.makedirs(os.path.join(folder, "junk"), exist_ok=True)
    with open(os.path.join(folder, "crate.obj"), "w") as f:
        f.write("mtllib crate.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
                "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nusemtl wood\nf 1/1 2/2 3/3 4/4\nf 5/1 8/4 7/3 6/2\n"
                "f 1/1 5/2 6/3 2/4\nf 2/1 6/2 7/3 3/4\nf 3/1 7/2 8/3 4/4\nf 4/1 8/2 5/3 1/4\n")
    with open(os.path.join(folder, "crate.mtl"), "w") as f:
        f.write("newmtl wood\nKd 1 1 1\nmap_Kd crate.png\n")
    with open(os.path.join(folder, "crate.png"), "wb") as f:
        f.write(png(64, 64, 64, 3))
    for k in range(4):
        with open(os.path.join(folder, "junk", f"take{k}.bin"), "wb") as f:
            f.write(os.urandom(60 << 20))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--items", type=int, default=2000)
    parser.add_argument("--votes", type=int, default=1000)
    parser.add_argument("--previews", type=int, default=2000)
    parser.add_argument("--models")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    picture = os.path.join(args.folder, "preview-source.png")
    if args.previews:
        with open(picture, "wb") as f:
            f.write(png(2048, 1024, 640, 1))
    rnd = random.Random(7)
    for i in range(1, args.items + 1):
        item = os.path.join(args.folder, str(i))
        os.makedirs(os.path.join(item, "files1"), exist_ok=True)
        os.makedirs(os.path.join(item, "users"), exist_ok=True)
        with open(os.path.join(item, "files1", "bw2level.bytes"), "wb") as f:
            f.write(b"level")
        with open(os.path.join(item, "item.json"), "w") as f:
            json.dump({"author": 2 + i % 50, "revision": 1, "updated": 1700000000 + i, "title": f"Level {i}",
                       "description": "", "tags": ["level"], "children": []}, f)
        # Liked by a share of its players that has nothing to do with its age.
        liked = rnd.random()
        for user in range(args.votes):
            with open(os.path.join(item, "users", f"{1000 + user}.json"), "w") as f:
                f.write(vote_file(1 if rnd.random() < liked else 2))
        if i <= args.previews and not os.path.exists(os.path.join(item, "preview.png")):
            os.link(picture, os.path.join(item, "preview.png"))
    if args.models:
        crate(args.models)


main()
