#!/usr/bin/env python3
"""Draw Vornel's own pictures into resources/pictures/.

Standard library only: pictures are painted on an RGBA canvas by small shape
helpers and written as PNG by hand (zlib + struct). The output is deterministic,
so running the script again gives the same bytes.

Usage:
    tools/draw_pictures.py [--out DIR] [NAME ...]

Without names every picture is drawn. To add a picture, write a function that
returns a Canvas and register it with @picture("file_name.png"); a name may
name a sub-folder ("app/about_logo.png"), and a name ending in ".ico" is written
as an icon file. An animation is a function registered with
@animation("name.gif") that returns the GIF file's bytes (gif_bytes).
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


def ico_bytes(canvas):
    """Encode a canvas of at most 256 x 256 as a one-image .ico file: a 32-bit
    bottom-up BGRA bitmap with its AND mask (all clear: the alpha channel decides)."""
    w, h = canvas.width, canvas.height
    if not (0 < w <= 256 and 0 < h <= 256):
        raise ValueError("an icon is at most 256 x 256")
    pixels = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = canvas.get(x, y)
            pixels += bytes((b, g, r, a))
    mask_stride = ((w + 31) // 32) * 4
    mask = bytes(mask_stride * h)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + bytes(pixels) + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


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
# GIF writing (animated pictures)

def _lzw(indices, min_code_size=8):
    """GIF's variable-width LZW over palette indices, packed LSB first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    acc, nbits = 0, 0

    def emit(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def reset():
        return {bytes([i]): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    w = b""
    for i in indices:
        wc = w + bytes([i])
        if wc in table:
            w = wc
            continue
        emit(table[w], width)
        if next_code < 4096:
            table[wc] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        w = bytes([i])
    if w:
        emit(table[w], width)
    emit(end, width)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def _sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def gif_bytes(width, height, palette, frames, delay_cs, transparent):
    """An endlessly repeating animated GIF. palette: 256 (r, g, b); frames: lists of
    width x height palette indices; a frame's pixels equal to the frame before become the
    transparent index, drawn over the previous frame (disposal 1), inside the smallest
    rectangle that holds every change."""
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    previous = None
    for frame in frames:
        if previous is None:
            x0, y0, x1, y1 = 0, 0, width, height
            pixels = frame
        else:
            changed = [i for i in range(width * height) if frame[i] != previous[i]]
            if changed:
                ys = [i // width for i in changed]
                xs = [i % width for i in changed]
                x0, y0, x1, y1 = min(xs), min(ys), max(xs) + 1, max(ys) + 1
            else:
                x0, y0, x1, y1 = 0, 0, 1, 1
            pixels = []
            for y in range(y0, y1):
                row = y * width
                for x in range(x0, x1):
                    v = frame[row + x]
                    pixels.append(transparent if v == previous[row + x] else v)
        out += b"\x21\xf9\x04" + struct.pack("<BHBB", (1 << 2) | 1, delay_cs, transparent, 0)
        out += b"\x2c" + struct.pack("<HHHHB", x0, y0, x1 - x0, y1 - y0, 0)
        out.append(8)
        out += _sub_blocks(_lzw(pixels))
        previous = frame
    out.append(0x3B)
    return bytes(out)


# ---------------------------------------------------------------------------
# Shape helpers. Coordinates are in pixels; pixel (x, y) covers the square
# [x, x+1) x [y, y+1), so a circle centred at (25, 25) sits in the middle of a
# 50 x 50 picture. Curved shapes are sampled SS x SS times per pixel for smooth
# edges.

SS = 4


def fill_rect(c, x, y, w, h, colour):
    x0, x1 = max(0, x), min(c.width, x + w)
    if x1 <= x0:
        return
    if colour[3] == 255:
        # An opaque colour simply replaces the pixels (what blending it would give).
        row = bytes(colour) * (x1 - x0)
        for yy in range(max(0, y), min(c.height, y + h)):
            i = (yy * c.width + x0) * 4
            c.px[i:i + len(row)] = row
        return
    for yy in range(max(0, y), min(c.height, y + h)):
        for xx in range(x0, x1):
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
def notice_background(h=167):
    """Notice window: white panel, thin blue frame, blue band across the top."""
    w, band = 350, 33
    c = Canvas(w, h, WHITE)
    vertical_gradient(c, 0, 0, w, band, NOTICE_BLUE_LIGHT, NOTICE_BLUE)
    frame_rect(c, 0, 0, w, h, NOTICE_BLUE)
    return c


@picture("notice_background_details.png")
def notice_background_details():
    """The notice grown by 96 pixels for its details box: the same panel, frame and band."""
    return notice_background(167 + 96)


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
# The application shell's pictures (resources/pictures/app/). Captions are never
# drawn into a picture: the windows put their texts in labels.

SHELL_BLUE = rgb("#1f6fc5")
SHELL_BLUE_DARK = rgb("#17569b")
SHELL_BLUE_LIGHT = rgb("#4b93e0")
SHELL_SKY = rgb("#e8f1fb")
SHELL_PANEL = rgb("#f4f7fb")
SHELL_LINE = rgb("#d3dce8")
SHELL_GREY = rgb("#9aa7b8")
SHELL_GREEN = rgb("#2fae5a")
SHELL_ORANGE = rgb("#f08a24")
SHELL_RED = rgb("#e5484d")
SHADE = (0, 0, 0, 150)


def fill_polygon(c, points, colour):
    """Polygon given by its corners, filled by the even-odd rule."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            (xi, yi), (xj, yj) = points[i], points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    fill_shape(c, inside, colour, (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1))


def heart(c, cx, cy, size, colour):
    """A heart of the given width centred on (cx, cy)."""
    r = size / 4.0
    fill_circle(c, cx - r, cy - r / 2, r, colour)
    fill_circle(c, cx + r, cy - r / 2, r, colour)
    fill_polygon(c, [(cx - 2 * r + 0.2, cy - r / 2), (cx + 2 * r - 0.2, cy - r / 2), (cx, cy + 1.9 * r)], colour)


def star(c, cx, cy, outer, inner, colour):
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    fill_polygon(c, pts, colour)


def logo(c, x, y, size):
    """Vornel's mark: a blue rounded square with a white V and a small spark."""
    fill_rounded_rect(c, x, y, size, size, size * 0.22, SHELL_BLUE)
    fill_rounded_rect(c, x + size * 0.06, y + size * 0.06, size * 0.88, size * 0.44, size * 0.18,
                      (255, 255, 255, 40))
    w = size * 0.11
    line(c, x + size * 0.27, y + size * 0.28, x + size * 0.5, y + size * 0.74, w, WHITE)
    line(c, x + size * 0.73, y + size * 0.28, x + size * 0.5, y + size * 0.74, w, WHITE)
    fill_circle(c, x + size * 0.78, y + size * 0.2, size * 0.06, rgb("#ffd34d"))


def picture_placeholder(c, x, y, w, h):
    """A neutral stand-in for a picture that the maker supplies: a light panel with a
    dashed frame and a small landscape icon (no code, no account)."""
    fill_rect(c, x, y, w, h, SHELL_PANEL)
    dash = 6
    for i in range(0, w, dash * 2):
        fill_rect(c, x + i, y, min(dash, w - i), 2, SHELL_GREY)
        fill_rect(c, x + i, y + h - 2, min(dash, w - i), 2, SHELL_GREY)
    for i in range(0, h, dash * 2):
        fill_rect(c, x, y + i, 2, min(dash, h - i), SHELL_GREY)
        fill_rect(c, x + w - 2, y + i, 2, min(dash, h - i), SHELL_GREY)
    s = min(w, h) * 0.36
    cx, cy = x + w / 2.0, y + h / 2.0
    fill_rounded_rect(c, cx - s, cy - s * 0.75, 2 * s, 1.5 * s, s * 0.12, rgb("#dfe6ef"))
    fill_polygon(c, [(cx - s * 0.8, cy + s * 0.55), (cx - s * 0.25, cy - s * 0.15), (cx + s * 0.2, cy + s * 0.55)],
                 SHELL_GREY)
    fill_polygon(c, [(cx - s * 0.1, cy + s * 0.55), (cx + s * 0.35, cy + s * 0.05), (cx + s * 0.8, cy + s * 0.55)],
                 rgb("#b7c2d0"))
    fill_circle(c, cx + s * 0.45, cy - s * 0.35, s * 0.15, rgb("#b7c2d0"))


def coin(c, cx, cy, r, colour):
    fill_circle(c, cx, cy, r, colour)
    ring(c, cx, cy, r * 0.72, r * 0.12, (255, 255, 255, 200))
    fill_rounded_rect(c, cx - r * 0.12, cy - r * 0.42, r * 0.24, r * 0.84, r * 0.1, (255, 255, 255, 220))


@picture("app/main_background.png")
def main_background():
    """Main window: blue title band, light side column for the gallery's entries, white
    gallery area, a light bar along the bottom."""
    w, h = 900, 600
    c = Canvas(w, h, WHITE)
    vertical_gradient(c, 0, 0, w, 36, SHELL_BLUE_LIGHT, SHELL_BLUE)
    vertical_gradient(c, 0, 36, 147, 70, SHELL_BLUE, SHELL_BLUE_DARK)
    fill_rect(c, 0, 106, 158, 460, SHELL_SKY)
    fill_rect(c, 157, 106, 1, 460, SHELL_LINE)
    fill_rect(c, 0, 566, w, 34, SHELL_PANEL)
    fill_rect(c, 0, 566, w, 1, SHELL_LINE)
    fill_rect(c, 158, 538, w - 158, 28, SHELL_PANEL)
    logo(c, 10, 4, 28)
    frame_rect(c, 0, 0, w, h, SHELL_BLUE_DARK)
    return c


def _caption_button(kind, state):
    w, h = 36, 28
    c = Canvas(w, h)
    if state == "hover":
        fill_rounded_rect(c, 2, 2, w - 4, h - 4, 4, (255, 255, 255, 60))
    elif state == "pressed":
        fill_rounded_rect(c, 2, 2, w - 4, h - 4, 4, (0, 0, 0, 50))
    cx, cy = w / 2.0, h / 2.0
    if kind == "settings":
        for i in range(8):
            a = math.radians(45 * i)
            fill_circle(c, cx + 6.2 * math.cos(a), cy + 6.2 * math.sin(a), 1.8, WHITE)
        ring(c, cx, cy, 4.6, 2.4, WHITE)
    elif kind == "feedback":
        fill_rounded_rect(c, cx - 8, cy - 7, 16, 11, 3, WHITE)
        fill_polygon(c, [(cx - 4, cy + 3), (cx + 1, cy + 3), (cx - 5, cy + 8)], WHITE)
        for dx in (-4, 0, 4):
            fill_circle(c, cx + dx, cy - 1.5, 1.2, SHELL_BLUE)
    elif kind == "minimize":
        fill_rect(c, int(cx - 7), int(cy + 3), 14, 2, WHITE)
    elif kind == "close":
        line(c, cx - 6, cy - 6, cx + 6, cy + 6, 2.2, WHITE)
        line(c, cx + 6, cy - 6, cx - 6, cy + 6, 2.2, WHITE)
    return c


for _kind in ("settings", "feedback", "minimize", "close"):
    for _state in ("normal", "hover", "pressed"):
        picture("app/caption_%s_%s.png" % (_kind, _state))(
            (lambda k, s: lambda: _caption_button(k, s))(_kind, _state))


@picture("app/tray_icon.ico")
def tray_icon():
    """The tray icon: Vornel's mark, 48 x 48."""
    c = Canvas(48, 48)
    logo(c, 1, 1, 46)
    return c


@picture("app/exit_background.png")
def exit_background():
    """The exit confirmation: white panel, blue band across the top, thin frame."""
    w, h = 350, 167
    c = Canvas(w, h, WHITE)
    vertical_gradient(c, 0, 0, w, 36, SHELL_BLUE_LIGHT, SHELL_BLUE)
    fill_rect(c, 0, 118, w, 49, SHELL_PANEL)
    frame_rect(c, 0, 0, w, h, SHELL_BLUE)
    return c


@picture("app/exit_question.png")
def exit_question():
    """A blue round icon with a question mark."""
    c = Canvas(50, 50)
    fill_circle(c, 25, 25, 23.5, SHELL_BLUE_DARK)
    fill_circle(c, 25, 25, 21.5, SHELL_BLUE_LIGHT)
    arc(c, 25, 19, 7, 180, 405, 4, WHITE)
    line(c, 29.9, 23.9, 25, 28.5, 4, WHITE)
    fill_circle(c, 25, 37, 2.6, WHITE)
    return c


def _menu_item(state, icon):
    w, h = 100, 26
    c = Canvas(w, h, WHITE)
    if state == "hover":
        fill_rect(c, 0, 0, w, h, SHELL_SKY)
    elif state == "pressed":
        fill_rect(c, 0, 0, w, h, rgb("#d4e5f8"))
    cx, cy = 14, 13
    if icon == "feedback":
        fill_rounded_rect(c, cx - 6, cy - 6, 12, 9, 2.5, SHELL_BLUE)
        fill_polygon(c, [(cx - 3, cy + 2), (cx + 1, cy + 2), (cx - 4, cy + 6)], SHELL_BLUE)
    elif icon == "contact":
        fill_circle(c, cx, cy - 2.5, 3.2, SHELL_BLUE)
        fill_ellipse(c, cx, cy + 5, 6, 3.6, SHELL_BLUE)
    elif icon == "about":
        fill_circle(c, cx, cy, 6.5, SHELL_BLUE)
        fill_circle(c, cx, cy - 3, 1.1, WHITE)
        fill_rect(c, cx - 1, cy - 1, 2, 5, WHITE)
    return c


for _icon in ("feedback", "contact", "about"):
    for _state in ("normal", "hover", "pressed"):
        picture("app/menu_%s_%s.png" % (_icon, _state))((lambda s, i: lambda: _menu_item(s, i))(_state, _icon))


@picture("app/about_panel.png")
def about_panel():
    """The about window's left column."""
    w, h = 180, 518
    c = Canvas(w, h)
    vertical_gradient(c, 0, 0, w, h, SHELL_BLUE, SHELL_BLUE_DARK)
    fill_circle(c, 160, 60, 80, (255, 255, 255, 20))
    fill_circle(c, 10, 430, 90, (255, 255, 255, 14))
    return c


@picture("app/about_logo.png")
def about_logo():
    c = Canvas(100, 100)
    logo(c, 2, 2, 96)
    return c


@picture("update/logo.png")
def update_logo():
    """The mark at the top of the two update windows."""
    c = Canvas(65, 65)
    logo(c, 1, 1, 63)
    return c


@picture("app/about_code_placeholder.png")
def about_code_placeholder():
    """Where the maker's own account picture goes: a neutral stand-in."""
    c = Canvas(120, 120)
    picture_placeholder(c, 0, 0, 120, 120)
    return c


def _about_column(kind):
    w, h = 120, 90
    c = Canvas(w, h)
    fill_circle(c, 60, 45, 40, SHELL_SKY)
    if kind == "vision":
        for r, col in ((28, SHELL_BLUE), (20, WHITE), (13, SHELL_BLUE_LIGHT), (6, WHITE)):
            fill_circle(c, 60, 45, r, col)
    elif kind == "values":
        heart(c, 60, 46, 50, SHELL_RED)
    elif kind == "mission":
        star(c, 60, 47, 30, 12, SHELL_ORANGE)
    return c


for _kind in ("vision", "values", "mission"):
    picture("app/about_%s.png" % _kind)((lambda k: lambda: _about_column(k))(_kind))


@picture("app/about_software.png")
def about_software():
    """A program window with code lines and a preview."""
    w, h = 260, 160
    c = Canvas(w, h)
    fill_rounded_rect(c, 0, 0, w, h, 10, SHELL_LINE)
    fill_rounded_rect(c, 2, 2, w - 4, h - 4, 9, WHITE)
    fill_rect(c, 2, 12, w - 4, 16, SHELL_BLUE)
    fill_rounded_rect(c, 2, 2, w - 4, 22, 9, SHELL_BLUE)
    for i, col in enumerate((SHELL_RED, SHELL_ORANGE, SHELL_GREEN)):
        fill_circle(c, 14 + i * 12, 13, 3.5, col)
    for i, lw in enumerate((90, 70, 100, 60, 84)):
        fill_rounded_rect(c, 16, 42 + i * 20, lw, 8, 4, SHELL_BLUE_LIGHT if i % 2 == 0 else SHELL_GREY)
    picture_placeholder(c, 140, 40, 104, 104)
    return c


@picture("app/contact_button.png")
def contact_button():
    """The contact button in the about window's text: a blue pill with a chat bubble."""
    w, h = 77, 22
    c = Canvas(w, h)
    fill_rounded_rect(c, 0, 0, w, h, 11, SHELL_BLUE)
    cx, cy = 38.5, 11
    fill_rounded_rect(c, cx - 9, cy - 6, 18, 10, 3, WHITE)
    fill_polygon(c, [(cx - 4, cy + 3), (cx + 1, cy + 3), (cx - 5, cy + 7)], WHITE)
    return c


def _pay_heading(colour):
    w, h = 200, 50
    c = Canvas(w, h)
    fill_rounded_rect(c, 0, 0, w, h, 8, colour)
    coin(c, 28, 25, 14, (255, 255, 255, 230))
    for i in range(3):
        fill_rounded_rect(c, 56, 14 + i * 9, 120 - i * 30, 5, 2.5, (255, 255, 255, 150))
    return c


@picture("app/pay_heading_a.png")
def pay_heading_a():
    """Heading of the first donation way: a green band (no service's mark)."""
    return _pay_heading(SHELL_GREEN)


@picture("app/pay_heading_b.png")
def pay_heading_b():
    """Heading of the second donation way: a blue band (no service's mark)."""
    return _pay_heading(SHELL_BLUE_LIGHT)


@picture("app/pay_code_placeholder.png")
def pay_code_placeholder():
    """Where a donation code picture goes: a neutral stand-in, no code."""
    c = Canvas(200, 200)
    picture_placeholder(c, 0, 0, 200, 200)
    return c


@picture("app/guide_background.png")
def guide_background():
    """The guide prompt: a shade over the main window (the window shows the main window's
    picture under it), a notice panel in the middle with a film icon and the two buttons
    under it (their captions are the window's labels)."""
    c = Canvas(900, 600)
    fill_rect(c, 0, 0, c.width, c.height, SHADE)
    fill_rounded_rect(c, 226, 120, 448, 400, 16, WHITE)
    vertical_gradient(c, 226, 120, 448, 8, SHELL_BLUE_LIGHT, SHELL_BLUE)
    # a film with a play mark
    fill_rounded_rect(c, 400, 150, 100, 70, 10, SHELL_BLUE)
    for i in range(4):
        fill_rect(c, 408 + i * 24, 156, 12, 6, WHITE)
        fill_rect(c, 408 + i * 24, 208, 12, 6, WHITE)
    fill_polygon(c, [(440, 170), (440, 200), (466, 185)], WHITE)
    fill_rounded_rect(c, 314, 414, 268, 36, 18, SHELL_BLUE)
    fill_rounded_rect(c, 314, 462, 268, 36, 18, rgb("#e6ebf2"))
    return c


# ---------------------------------------------------------------------------

ANIMATIONS = {}


def animation(file_name):
    def register(fn):
        ANIMATIONS[file_name] = fn
        return fn
    return register


@animation("collect/busy.gif")
def busy_overlay():
    """The busy overlay of the Tmall collector, 380 x 250: twelve dots chasing round a
    circle once a second above a bar whose light runs across it once in ten seconds;
    250 frames of 40 ms. Every colour lies between white and the shell's blue, so the
    palette is that blend in 255 steps (index 255 is transparent)."""
    w, h = 380, 250
    blue = SHELL_BLUE
    palette = [tuple(int(round(255 + (blue[k] - 255) * t / 254.0)) for k in range(3)) for t in range(255)]
    palette.append((255, 255, 255))

    def index_of(px, i):
        r = px[i]
        t = (255 - r) * 254.0 / (255 - blue[0])
        return max(0, min(254, int(round(t))))

    base = Canvas(w, h, WHITE)
    fill_rounded_rect(base, 1, 1, w - 2, h - 2, 10, rgb("#f3f8fd"))
    frame_rect(base, 0, 0, w, h, blue)
    cx, cy, radius, dot = 190, 100, 42, 7.5
    track = (60, 184, 260, 10)
    fill_rounded_rect(base, track[0], track[1], track[2], track[3], 5, mix(WHITE, blue, 0.15))

    spinners = {}
    frames = []
    for f in range(250):
        phase = f % 25
        if phase not in spinners:
            c = Canvas(w, h, (0, 0, 0, 0))
            head = 2 * math.pi * phase / 25.0
            for k in range(12):
                a = 2 * math.pi * k / 12.0
                behind = (head - a) % (2 * math.pi)
                strength = 1.0 - behind / (2 * math.pi)
                fill_circle(c, cx + radius * math.sin(a), cy - radius * math.cos(a), dot,
                            mix(WHITE, blue, 0.18 + 0.82 * strength ** 2))
            spinners[phase] = c
        c = Canvas(w, h)
        c.px[:] = base.px
        sp = spinners[phase]
        for y in range(int(cy - radius - dot - 2), int(cy + radius + dot + 3)):
            for x in range(int(cx - radius - dot - 2), int(cx + radius + dot + 3)):
                i = (y * w + x) * 4
                if sp.px[i + 3]:
                    c.blend(x, y, tuple(sp.px[i:i + 4]))
        run = track[0] + (track[2] - 50) * (f / 249.0)
        fill_rounded_rect(c, run, track[1], 50, track[3], 5, blue)
        frames.append([index_of(c.px, (i * 4)) for i in range(w * h)])
    return gif_bytes(w, h, palette, frames, 4, 255)


def opaque_gif(canvases, delay_cs):
    """An endlessly repeating GIF of opaque canvases of one size: a palette of at most 255
    colours chosen by median cut over every frame's pixels (index 255 is kept for the
    unchanged pixels of gif_bytes)."""
    w, h = canvases[0].width, canvases[0].height
    counts = {}
    for c in canvases:
        px = c.px
        for i in range(0, len(px), 4):
            key = (px[i], px[i + 1], px[i + 2])
            counts[key] = counts.get(key, 0) + 1
    boxes = [list(counts.items())]
    while len(boxes) < 255:
        # Split the box with the widest channel range (by pixel count as tie-break).
        best, best_range, best_channel = -1, 0, 0
        for n, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for k in range(3):
                values = [colour[k] for colour, _ in box]
                spread = max(values) - min(values)
                if spread > best_range:
                    best, best_range, best_channel = n, spread, k
        if best < 0:
            break
        box = sorted(boxes.pop(best), key=lambda item: item[0][best_channel])
        total = sum(count for _, count in box)
        half, run, cut = total / 2.0, 0, 1
        for n, (_, count) in enumerate(box):
            run += count
            if run >= half:
                cut = max(1, min(len(box) - 1, n + 1))
                break
        boxes += [box[:cut], box[cut:]]
    palette, index = [], {}
    for box in boxes:
        total = sum(count for _, count in box)
        palette.append(tuple(int(round(sum(colour[k] * count for colour, count in box) / total)) for k in range(3)))
        for colour, _ in box:
            index[colour] = len(palette) - 1
    palette += [(0, 0, 0)] * (256 - len(palette))
    frames = []
    for c in canvases:
        px = c.px
        frames.append([index[(px[i], px[i + 1], px[i + 2])] for i in range(0, w * h * 4, 4)])
    return gif_bytes(w, h, palette, frames, delay_cs, 255)


def flatten(canvas, background):
    """The canvas painted over an opaque background colour."""
    out = Canvas(canvas.width, canvas.height, background)
    for y in range(canvas.height):
        for x in range(canvas.width):
            colour = canvas.get(x, y)
            if colour[3]:
                out.blend(x, y, colour)
    return out


@animation("app/main_online.gif")
def main_online():
    """The icon beside the online counter, 24 x 24 on the bottom bar's colour: a person with
    a green dot whose halo swells and fades once in 1.2 seconds (12 frames of 100 ms)."""
    frames = []
    for f in range(12):
        t = f / 12.0
        c = Canvas(24, 24)
        fill_circle(c, 11, 8, 4.5, SHELL_BLUE)
        fill_ellipse(c, 11, 20, 8, 5.5, SHELL_BLUE)
        glow = 0.5 - 0.5 * math.cos(2 * math.pi * t)
        fill_circle(c, 19, 5, 3.2 + 1.6 * glow, SHELL_GREEN[:3] + (int(150 * (1 - glow)),))
        fill_circle(c, 19, 5, 3.2, SHELL_GREEN)
        frames.append(flatten(c, SHELL_PANEL))
    return opaque_gif(frames, 10)


@animation("app/main_donate.gif")
def main_donate():
    """The donation link's picture, 144 x 35 on the side column's colour: a warm pill with a
    light running over three coins, then a heart that beats once (12 frames of 100 ms)."""
    w, h = 144, 35
    frames = []
    for f in range(12):
        c = Canvas(w, h)
        fill_rounded_rect(c, 4, 3, 136, 29, 14.5, rgb("#fff1e3"))
        beat = math.sin(math.pi * (f - 6) / 6.0) if f > 6 else 0.0
        heart(c, 24, 18, 18 + 4 * beat, SHELL_RED)
        for n, (cx, colour) in enumerate(((58, SHELL_ORANGE), (80, rgb("#f6b23c")), (102, SHELL_ORANGE))):
            coin(c, cx, 18, 9, colour)
            shine = max(0.0, 1.0 - abs(f / 2.0 - n - 0.5))
            if shine > 0:
                fill_circle(c, cx - 3, 14, 3.5, (255, 255, 255, int(170 * shine)))
        frames.append(flatten(c, SHELL_SKY))
    return opaque_gif(frames, 10)


@animation("app/splash.gif")
def splash():
    """The loading splash, 453 x 259: blue card with the mark and a spinner whose arc goes
    round once a second (12 frames of 80 ms)."""
    w, h = 453, 259
    base = Canvas(w, h)
    vertical_gradient(base, 0, 0, w, h, SHELL_BLUE_LIGHT, SHELL_BLUE_DARK)
    fill_circle(base, 380, 40, 90, (255, 255, 255, 22))
    fill_circle(base, 60, 230, 110, (255, 255, 255, 18))
    logo(base, 186, 52, 80)
    ring(base, 226, 190, 20, 4, (255, 255, 255, 60))
    frame_rect(base, 0, 0, w, h, SHELL_BLUE_DARK)
    frames = []
    for f in range(12):
        c = Canvas(w, h)
        c.px[:] = base.px
        start = -90 + 30 * f
        arc(c, 226, 190, 20, start, start + 120, 4, WHITE)
        frames.append(c)
    return opaque_gif(frames, 8)


def default_out_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(os.path.dirname(here), "resources", "pictures")


def main(argv):
    parser = argparse.ArgumentParser(description="Draw Vornel's pictures.")
    parser.add_argument("--out", default=default_out_dir(), help="output folder")
    parser.add_argument("names", nargs="*", help="pictures to draw (default: all)")
    args = parser.parse_args(argv)

    names = args.names or sorted(PICTURES) + sorted(ANIMATIONS)
    unknown = [n for n in names if n not in PICTURES and n not in ANIMATIONS]
    if unknown:
        print("unknown picture(s): " + ", ".join(unknown), file=sys.stderr)
        print("known: " + ", ".join(sorted(PICTURES) + sorted(ANIMATIONS)), file=sys.stderr)
        return 2

    os.makedirs(args.out, exist_ok=True)
    for name in names:
        if name in ANIMATIONS:
            data = ANIMATIONS[name]()
        else:
            canvas = PICTURES[name]()
            data = ico_bytes(canvas) if name.endswith(".ico") else canvas.png()
        path = os.path.join(args.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
        print("%s (%d bytes)" % (path, len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
