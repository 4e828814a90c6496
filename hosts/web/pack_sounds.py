#!/usr/bin/env python3
"""Packs the game's sound files for the page, which fetches them once the
game runs instead of before its first frame: dentist-sounds.bin holds the
files one after the other, dentist-sounds.json their paths in the page's file
system (the asset folder keeps the path it was built from) and sizes.

usage: pack_sounds.py ASSET_FOLDER PAGE_FOLDER"""
import json
import os
import sys

SOUND_ENDINGS = (".mp3", ".ogg", ".wav")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    assets, page = (os.path.abspath(a) for a in sys.argv[1:])
    files = []
    for folder, dirs, names in os.walk(os.path.join(assets, "sounds")):
        dirs.sort()
        for name in sorted(names):
            if name.lower().endswith(SOUND_ENDINGS):
                files.append(os.path.join(folder, name))
    index = []
    with open(os.path.join(page, "dentist-sounds.bin"), "wb") as out:
        for path in files:
            with open(path, "rb") as f:
                data = f.read()
            out.write(data)
            index.append({"path": path, "size": len(data)})
    with open(os.path.join(page, "dentist-sounds.json"), "w") as f:
        json.dump({"files": index}, f, indent=0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
