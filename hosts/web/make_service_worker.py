#!/usr/bin/env python3
"""Writes the page's sw.js from its template: the build's name is a digest
of every file the page needs, and each file's own SHA-256 is listed, so the
worker takes a build only when each file it fetches is that build's.

usage: make_service_worker.py TEMPLATE PAGE_FOLDER"""
import hashlib
import json
import os
import sys

# What a visit loads: the page, its script, its wasm, its data (pictures,
# looks and particles), its sounds, the manifest and the icons.
PAGE_FILES = ["dentist.html", "dentist.js", "dentist.wasm", "dentist.data",
              "dentist-sounds.json", "dentist-sounds.bin",
              "manifest.webmanifest", "icons/favicon-32.png", "icons/icon-192.png",
              "icons/icon-512.png", "icons/icon-maskable-512.png"]


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    template, folder = sys.argv[1:]
    try:
        files = {name: digest(os.path.join(folder, name)) for name in PAGE_FILES}
    except OSError as e:
        print(f"make_service_worker: {e.filename}: {e.strerror}", file=sys.stderr)
        return 1
    build = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    with open(template) as f:
        text = f.read()
    text = text.replace("@BUILD@", build).replace("@FILES@", json.dumps(files, indent=4))
    with open(os.path.join(folder, "sw.js"), "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
