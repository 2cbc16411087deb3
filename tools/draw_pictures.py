#!/usr/bin/env python3
"""Draw Vornel's own pictures into resources/pictures/.

Standard library only: pictures are painted on an RGBA canvas by small shape
helpers and written as PNG by hand (zlib + struct). The output is deterministic,
so running the script again gives the same bytes.

Usage:
    tools/draw_pictures.py [--out DIR] [NAME ...]

Without names every picture is drawn. To add a picture, write a function that
returns a Canvas and register it with @picture("file_name.png").
"""

import argparse
import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------------------
# PNG writing

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(width, height, rgba):
    """Encode 8-bit RGBA pixels (row-major, 4 bytes per pixel) as a PNG file."""
    if len(rgba) != width * height * 4:
        raise ValueError("pixel data does not match the picture size")
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type: none
        raw += rgba[y * stride:(y + 1) * stride]
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bit, RGBA
    return (PNG_SIGNATURE
            + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))


# ---------------------------------------------------------------------------
# Colours and canvas

def rgb(hex_text, alpha=255):
    """'#rrggbb' -> (r, g, b, a)."""
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def mix(c1, c2, t):
    """Linear blend of two colours, t = 0 gives c1, t = 1 gives c2."""
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


TRANSPARENT = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)


class Canvas:
    def __init__(self, width, height, background=TRANSPARENT):
        self.width = width
        self.height = height
        self.px = bytearray(bytes(background) * (width * height))

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.px[i:i + 4])

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            self.px[i:i + 4] = bytes(colour)

    def blend(self, x, y, colour, coverage=1.0):
        """Paint colour over the pixel (source-over), scaled by coverage 0..1."""
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        sa = colour[3] / 255.0 * min(coverage, 1.0)
        if sa <= 0:
            return
        dr, dg, db, da = self.get(x, y)
        da = da / 255.0
        oa = sa + da * (1 - sa)
        out = [0, 0, 0, int(round(oa * 255))]
        for k, (s, d) in enumerate(zip(colour[:3], (dr, dg, db))):
            out[k] = int(round((s * sa + d * da * (1 - sa)) / oa)) if oa > 0 else 0
        self.set(x, y, tuple(out))

    def png(self):
        return png_bytes(self.width, self.height, self.px)


# ---------------------------------------------------------------------------
# Shape helpers. Coordinates are in pixels; pixel (x, y) covers the square
# [x, x+1) x [y, y+1), so a circle centred at (25, 25) sits in the middle of a
# 50 x 50 picture. Curved shapes are sampled SS x SS times per pixel for smooth
# edges.

SS = 4


def fill_rect(c, x, y, w, h, colour):
    for yy in range(max(0, y), min(c.height, y + h)):
        for xx in range(max(0, x), min(c.width, x + w)):
            c.blend(xx, yy, colour)


def frame_rect(c, x, y, w, h, colour, thickness=1):
    fill_rect(c, x, y, w, thickness, colour)
    fill_rect(c, x, y + h - thickness, w, thickness, colour)
    fill_rect(c, x, y, thickness, h, colour)
    fill_rect(c, x + w - thickness, y, thickness, h, colour)


def vertical_gradient(c, x, y, w, h, top, bottom):
    for row in range(h):
        t = row / (h - 1) if h > 1 else 0
        fill_rect(c, x, y + row, w, 1, mix(top, bottom, t))


def fill_shape(c, inside, colour, box=None):
    """Paint every pixel in box (x0, y0, x1, y1) by the share of its samples for
    which inside(x, y) holds."""
    x0, y0, x1, y1 = box if box else (0, 0, c.width, c.height)
    x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
    x1, y1 = min(c.width, int(math.ceil(x1))), min(c.height, int(math.ceil(y1)))
    step = 1.0 / SS
    offsets = [(i + 0.5) * step for i in range(SS)]
    for py in range(y0, y1):
        for px in range(x0, x1):
            hits = 0
            for oy in offsets:
                for ox in offsets:
                    if inside(px + ox, py + oy):
                        hits += 1
            if hits:
                c.blend(px, py, colour, hits / (SS * SS))


def fill_circle(c, cx, cy, r, colour):
    r2 = r * r
    fill_shape(c, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r2, colour,
               (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))


def fill_ellipse(c, cx, cy, rx, ry, colour):
    fill_shape(c, lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, colour,
               (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1))


def ring(c, cx, cy, r, width, colour):
    """Circle outline of the given width, centred on radius r."""
    lo, hi = (r - width / 2.0) ** 2, (r + width / 2.0) ** 2
    fill_shape(c, lambda x, y: lo <= (x - cx) ** 2 + (y - cy) ** 2 <= hi, colour,
               (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def fill_rounded_rect(c, x, y, w, h, radius, colour):
    radius = max(0.0, min(radius, w / 2.0, h / 2.0))

    def inside(px, py):
        if not (x <= px < x + w and y <= py < y + h):
            return False
        nx = min(max(px, x + radius), x + w - radius)
        ny = min(max(py, y + radius), y + h - radius)
        return (px - nx) ** 2 + (py - ny) ** 2 <= radius * radius

    fill_shape(c, inside, colour, (x, y, x + w, y + h))


def arc(c, cx, cy, r, start_deg, end_deg, width, colour):
    """Stroke of a circular arc with round ends. Angles in degrees, 0 pointing
    right, growing clockwise (screen y grows downward)."""
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    half = width / 2.0
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]

    def inside(x, y):
        for ex, ey in ends:
            if (x - ex) ** 2 + (y - ey) ** 2 <= half * half:
                return True
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > half:
            return False
        a = math.atan2(y - cy, x - cx)
        while a < a0:
            a += 2 * math.pi
        return a <= a1

    fill_shape(c, inside, colour, (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def line(c, x0, y0, x1, y1, width, colour):
    """Straight stroke with round ends."""
    half = width / 2.0
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= half * half

    fill_shape(c, inside, colour,
               (min(x0, x1) - width, min(y0, y1) - width, max(x0, x1) + width, max(y0, y1) + width))


# ---------------------------------------------------------------------------
# Palette

NOTICE_BLUE = rgb("#2f7fd8")
NOTICE_BLUE_LIGHT = rgb("#4a97ea")
SMILE_GREEN = rgb("#3dbb4e")
SMILE_GREEN_DARK = rgb("#2a9138")
SAD_RED = rgb("#e8433a")
SAD_RED_DARK = rgb("#b8302a")

# ---------------------------------------------------------------------------
# Pictures

PICTURES = {}


def picture(file_name):
    def register(fn):
        PICTURES[file_name] = fn
        return fn
    return register


@picture("notice_background.png")
def notice_background():
    """Notice window: white panel, thin blue frame, blue band across the top."""
    w, h, band = 350, 167, 33
    c = Canvas(w, h, WHITE)
    vertical_gradient(c, 0, 0, w, band, NOTICE_BLUE_LIGHT, NOTICE_BLUE)
    frame_rect(c, 0, 0, w, h, NOTICE_BLUE)
    return c


def _face(base, rim, happy):
    c = Canvas(50, 50)
    cx = cy = 25.0
    fill_circle(c, cx, cy, 23.5, rim)
    fill_circle(c, cx, cy, 21.5, base)
    # eyes
    fill_ellipse(c, 17.5, 19.5, 3.0, 4.0, WHITE)
    fill_ellipse(c, 32.5, 19.5, 3.0, 4.0, WHITE)
    # mouth: lower arc for a smile, upper arc for a frown
    if happy:
        arc(c, cx, 26.0, 11.0, 25, 155, 3.2, WHITE)
    else:
        arc(c, cx, 41.0, 10.0, 215, 325, 3.2, WHITE)
    return c


@picture("notice_smile.png")
def notice_smile():
    """Green smiling face on a transparent background."""
    return _face(SMILE_GREEN, SMILE_GREEN_DARK, happy=True)


@picture("notice_sad.png")
def notice_sad():
    """Red sad face on a transparent background."""
    return _face(SAD_RED, SAD_RED_DARK, happy=False)


# ---------------------------------------------------------------------------

def default_out_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(os.path.dirname(here), "resources", "pictures")


def main(argv):
    parser = argparse.ArgumentParser(description="Draw Vornel's pictures.")
    parser.add_argument("--out", default=default_out_dir(), help="output folder")
    parser.add_argument("names", nargs="*", help="pictures to draw (default: all)")
    args = parser.parse_args(argv)

    names = args.names or sorted(PICTURES)
    unknown = [n for n in names if n not in PICTURES]
    if unknown:
        print("unknown picture(s): " + ", ".join(unknown), file=sys.stderr)
        print("known: " + ", ".join(sorted(PICTURES)), file=sys.stderr)
        return 2

    os.makedirs(args.out, exist_ok=True)
    for name in names:
        data = PICTURES[name]().png()
        path = os.path.join(args.out, name)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
        print("%s (%d bytes)" % (path, len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
