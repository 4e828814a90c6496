#!/usr/bin/env python3
"""Paints the web page's icons from the game's own pictures: the first
patient's face as the bonding level opens, drawn offscreen by the headless
host (`dentist --headless --render`), so a studio picture dropped under
assets/ is what the icons show and the stand-in look is shown until then.
Writes icon-192.png, icon-512.png, icon-maskable-512.png (the face inside the
circle a launcher may cut out, on the wall's colour) and favicon-32.png into
the folder given.

usage: make_icons.py --dentist build/default/hosts/desktop/dentist --out hosts/web/icons"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

from png_pixels import png_pixels

# The face on the 768 x 1024 screenshot (top-left origin): a square around it.
FACE = (34, 175, 680)
# A maskable icon's safe zone is the centred circle of 80 % of its side; the
# face's square fits inside it at this share.
MASKABLE_SHARE = 0.70


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    width, height, channels, lines = png_pixels(data)
    rows = [[tuple(line[x:x + 3]) + (255,) for x in range(0, width * channels, channels)]
            for line in lines]
    return width, height, rows


def write_png(path, size, pixels):
    raw = b"".join(b"\0" + bytes(v for p in pixels[y * size:(y + 1) * size] for v in p)
                   for y in range(size))

    def chunk(name, body):
        return (struct.pack(">I", len(body)) + name + body +
                struct.pack(">I", zlib.crc32(name + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def scaled(rows, left, top, side, size):
    """The square (left, top, side) of `rows` shrunk to size x size, each
    pixel the mean of the source pixels it covers."""
    out = []
    step = side / size
    for y in range(size):
        y0, y1 = top + int(y * step), max(top + int(y * step) + 1, top + int((y + 1) * step))
        for x in range(size):
            x0, x1 = left + int(x * step), max(left + int(x * step) + 1, left + int((x + 1) * step))
            sums, n = [0, 0, 0, 0], 0
            for sy in range(y0, y1):
                row = rows[sy]
                for sx in range(x0, x1):
                    p = row[sx]
                    for k in range(4):
                        sums[k] += p[k]
                    n += 1
            out.append(tuple(round(s / n) for s in sums))
    return out


def maskable(rows, size):
    """The face at MASKABLE_SHARE of the side, centred on the colour of the
    wall behind it (the screenshot's top-right corner)."""
    inner = round(size * MASKABLE_SHARE)
    face = scaled(rows, *FACE, inner)
    wall = rows[FACE[1]][767]
    pixels = [wall] * (size * size)
    offset = (size - inner) // 2
    for y in range(inner):
        pixels[(offset + y) * size + offset:(offset + y) * size + offset + inner] = \
            face[y * inner:(y + 1) * inner]
    return pixels


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dentist", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "face.script")
        with open(script, "w") as f:
            f.write("start teeth_bonding\nscreenshot face.png\n")
        run = subprocess.run([os.path.abspath(args.dentist), "--headless", "--render",
                              "--script", script], cwd=work, capture_output=True, text=True)
        shot = os.path.join(work, "face.png")
        if run.returncode != 0 or not os.path.isfile(shot):
            print(f"make_icons: the face could not be drawn:\n{run.stdout}{run.stderr}",
                  file=sys.stderr)
            return 1
        width, height, rows = read_png(shot)
        if (width, height) != (768, 1024):
            print(f"make_icons: the screenshot is {width}x{height}, not 768x1024", file=sys.stderr)
            return 1
    for name, size in (("icon-512.png", 512), ("icon-192.png", 192), ("favicon-32.png", 32)):
        write_png(os.path.join(args.out, name), size, scaled(rows, *FACE, size))
    write_png(os.path.join(args.out, "icon-maskable-512.png"), 512, maskable(rows, 512))
    print(f"make_icons: wrote the icons into {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
