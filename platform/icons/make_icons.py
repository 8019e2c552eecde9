#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
"""Draws the program's icon, a rectangular pulse train over a time axis on a rounded tile.

One drawing, laid out on a 32-unit grid, gives both the scalable spettro.svg and the PNGs of
every size that desktops ask for (spettro-<N>.png), with the standard library only:

    python3 make_icons.py            writes them next to this script
    python3 make_icons.py --check    fails when a file next to this script differs from the drawing

At each size the drawing's edges are moved onto whole pixels, so that the small icons stay crisp
rather than blurred; only the tile's rounded corners are anti-aliased.
"""

import math
import pathlib
import struct
import sys
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
GRID = 32  # the units in which the drawing is laid out
SVG_SIZE = 256  # the scalable icon's nominal size, where every edge lies on a whole unit

BORDER = (43, 58, 85)
PAPER = (244, 248, 255)
TRACE = (16, 80, 176)
PULSE = (156, 200, 240)
AXIS = (128, 136, 148)

# In grid units: the pulses' left and right edges, the heights of their tops, of the low level
# and of the time axis, where the trace starts and ends, and the thickness of its stroke.
PULSES = ((8, 13), (18, 23))
HIGH, LOW, AXIS_Y = 8, 22, 26
START, END = 4, 28
STROKE = 1.5
CORNER = 3  # radius of the tile's corners


def layout(size):
    """The drawing at `size` pixels, back to front, as (colour, left, top, right, bottom, radius)
    with edges on whole pixels; the right and bottom edges are excluded."""

    # Halves round up, so that equal lengths of the grid stay equal at every size.
    def at(units):
        return math.floor(units * size / GRID + 0.5)

    def thick(units):
        return max(1, at(units))

    border, stroke, axis = thick(1), thick(STROKE), thick(1)
    radius = CORNER * size / GRID
    shapes = [
        (BORDER, 0, 0, size, size, radius),
        (PAPER, border, border, size - border, size - border, max(0.0, radius - border)),
    ]
    low, high, axis_y = at(LOW), at(HIGH), at(AXIS_Y)
    # Each pulse keeps its width in whole pixels, so that the pulses stay alike at every size.
    pulses = [(at(left), at(left) + thick(right - left)) for left, right in PULSES]
    shapes.append((AXIS, at(START), axis_y, at(END), axis_y + axis, 0))
    for left, right in pulses:
        shapes.append((PULSE, left, high, right, low + stroke, 0))
    # The low level runs between the pulses, so that each pulse reads as a rise and a fall.
    edges = [at(START)] + [edge for pulse in pulses for edge in pulse] + [at(END)]
    for left, right in zip(edges[0::2], edges[1::2]):
        shapes.append((TRACE, left, low, right, low + stroke, 0))
    for left, right in pulses:
        shapes.append((TRACE, left, high, right, high + stroke, 0))
        shapes.append((TRACE, left, high, left + stroke, low + stroke, 0))
        shapes.append((TRACE, right - stroke, high, right, low + stroke, 0))
    return shapes


def coverage(x, y, shape, samples=4):
    """How much of pixel (x, y) the shape covers, from 0 to 1."""
    _, left, top, right, bottom, radius = shape
    if x < left or x >= right or y < top or y >= bottom:
        return 0.0
    if radius == 0:
        return 1.0
    # Only the pixels near a rounded corner are partly covered.
    cx = min(max(x + 0.5, left + radius), right - radius)
    cy = min(max(y + 0.5, top + radius), bottom - radius)
    if abs(x + 0.5 - cx) + abs(y + 0.5 - cy) < 0.01:
        return 1.0
    inside = 0
    for i in range(samples):
        for j in range(samples):
            px, py = x + (i + 0.5) / samples, y + (j + 0.5) / samples
            qx = min(max(px, left + radius), right - radius)
            qy = min(max(py, top + radius), bottom - radius)
            if (px - qx) ** 2 + (py - qy) ** 2 <= radius * radius:
                inside += 1
    return inside / (samples * samples)


def raster(size):
    """The drawing as rows of (red, green, blue, alpha), composed back to front."""
    rows = []
    shapes = layout(size)
    for y in range(size):
        row = []
        for x in range(size):
            red = green = blue = alpha = 0.0  # premultiplied
            for shape in shapes:
                cover = coverage(x, y, shape)
                if cover == 0.0:
                    continue
                colour = shape[0]
                red = colour[0] * cover + red * (1 - cover)
                green = colour[1] * cover + green * (1 - cover)
                blue = colour[2] * cover + blue * (1 - cover)
                alpha = cover + alpha * (1 - cover)
            if alpha == 0.0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(red / alpha), round(green / alpha), round(blue / alpha),
                            round(alpha * 255)))
        rows.append(row)
    return rows


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = len(rows)
    data = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9))
            + chunk(b"IEND", b""))


def svg():
    def hex_colour(colour):
        return "#%02x%02x%02x" % colour

    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->",
        "<!-- Copyright the Spettro developers -->",
        "<!-- Written by make_icons.py, which draws the PNGs from the same shapes. -->",
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SVG_SIZE}" height="{SVG_SIZE}" '
        f'viewBox="0 0 {SVG_SIZE} {SVG_SIZE}">',
    ]
    for colour, left, top, right, bottom, radius in layout(SVG_SIZE):
        corner = f' rx="{radius:g}"' if radius else ""
        lines.append(f'  <rect x="{left}" y="{top}" width="{right - left}" '
                     f'height="{bottom - top}"{corner} fill="{hex_colour(colour)}"/>')
    lines.append("</svg>")
    return ("\n".join(lines) + "\n").encode()


def files():
    """Every file of the icon, by name, with its bytes."""
    result = {"spettro.svg": svg()}
    for size in SIZES:
        result[f"spettro-{size}.png"] = png(raster(size))
    return result


def main(arguments):
    folder = pathlib.Path(__file__).resolve().parent
    if arguments == ["--check"]:
        stale = [name for name, data in files().items()
                 if not (folder / name).is_file() or (folder / name).read_bytes() != data]
        for name in stale:
            print(f"{folder / name} is not what make_icons.py draws: run it again", file=sys.stderr)
        return 1 if stale else 0
    if arguments:
        print(__doc__, file=sys.stderr)
        return 2
    for name, data in files().items():
        (folder / name).write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
