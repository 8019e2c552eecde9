#!/usr/bin/env python3
"""Draws the program's icon, a rectangular pulse train over a time axis, pixel by pixel.

Writes spettro-16.png and spettro-32.png next to this script as 4-bit indexed PNGs (at most 16
colours, crisp pixels) with the standard library only:  python3 make_icons.py
"""

import pathlib
import struct
import zlib

# Index 0 is fully transparent: it rounds off the corners of the tile.
PALETTE = [
    (0, 0, 0),  # transparent
    (43, 58, 85),  # border of the tile
    (244, 248, 255),  # inside of the tile
    (16, 80, 176),  # trace of the signal
    (156, 200, 240),  # area under a pulse
    (128, 136, 148),  # time axis
]
TRANSPARENT, BORDER, PAPER, TRACE, PULSE, AXIS = range(len(PALETTE))


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[PAPER] * size for _ in range(size)]

    def fill(self, left, top, right, bottom, colour):
        """Fills the rectangle whose corners, both included, are (left, top) and (right, bottom)."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.pixels[y][x] = colour

    def tile(self):
        last = self.size - 1
        self.fill(0, 0, last, 0, BORDER)
        self.fill(0, last, last, last, BORDER)
        self.fill(0, 0, 0, last, BORDER)
        self.fill(last, 0, last, last, BORDER)
        for x, y in ((0, 0), (last, 0), (0, last), (last, last)):
            self.pixels[y][x] = TRANSPARENT


def pulse_train(size, stroke, pulses, high, low, start, end, axis):
    """A trace `stroke` pixels thick at height `low` from x = start to x = end, rising to `high`
    over each (left, right) pulse, above a time axis at height `axis`."""
    canvas = Canvas(size)
    canvas.tile()
    canvas.fill(start, axis, end, axis, AXIS)
    canvas.fill(start, low, end, low + stroke - 1, TRACE)
    for left, right in pulses:
        canvas.fill(left + stroke, high + stroke, right - stroke, low - 1, PULSE)
        canvas.fill(left, high, right, high + stroke - 1, TRACE)
        canvas.fill(left, high, left + stroke - 1, low, TRACE)
        canvas.fill(right - stroke + 1, high, right, low, TRACE)
    return canvas


def png(canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    rows = b""
    for row in canvas.pixels:
        packed = bytes((row[x] << 4) | row[x + 1] for x in range(0, canvas.size, 2))
        rows += b"\x00" + packed
    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(colour) for colour in PALETTE)
    alpha = bytes([0])
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


ICONS = {
    16: pulse_train(16, stroke=1, pulses=[(4, 6), (9, 11)], high=4, low=11, start=2, end=13,
                    axis=13),
    32: pulse_train(32, stroke=2, pulses=[(5, 9), (13, 17), (21, 25)], high=7, low=23, start=3,
                    end=28, axis=27),
}

if __name__ == "__main__":
    folder = pathlib.Path(__file__).resolve().parent
    for size, canvas in ICONS.items():
        (folder / f"spettro-{size}.png").write_bytes(png(canvas))
