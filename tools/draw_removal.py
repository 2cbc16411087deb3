#!/usr/bin/env python3
"""Draw the removal program's pictures into resources/pictures/removal/.

The same canvas, shapes and palette as tools/draw_pictures.py (imported from it); captions
are never drawn into a picture: the windows put their words in labels over the pictures.

Usage:
    tools/draw_removal.py [--out DIR]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import draw_pictures as dp  # noqa: E402
from draw_pictures import Canvas, WHITE, rgb, fill_rect, fill_rounded_rect, vertical_gradient  # noqa: E402

BLUE = dp.SHELL_BLUE
BLUE_DARK = dp.SHELL_BLUE_DARK
BLUE_LIGHT = dp.SHELL_BLUE_LIGHT
LINE = dp.SHELL_LINE


def _banner(height, mood):
    """A banner of 620 x height: a sky gradient, the logo top left, on the right the sad
    mascot (confirm, done) or a small picture of the main window (progress)."""
    w = 620
    c = Canvas(w, height, WHITE)
    vertical_gradient(c, 0, 0, w, height, rgb("#3d8be0"), rgb("#e9f2fc"))
    for i, (x, y, r) in enumerate(((70, 200, 60), (180, 230, 80), (520, 215, 70), (610, 190, 50))):
        dp.fill_circle(c, x, y + height - 260, r, (255, 255, 255, 90 + 20 * (i % 2)))
    dp.logo(c, 28, 24, 52)
    if mood == "window":
        # The main window in small: title band, side column, a grid of tool buttons.
        x, y, ww, hh = 360, 58, 220, 147
        fill_rounded_rect(c, x + 4, y + 5, ww, hh, 6, (0, 0, 0, 40))
        fill_rect(c, x, y, ww, hh, WHITE)
        vertical_gradient(c, x, y, ww, 16, BLUE_LIGHT, BLUE)
        fill_rect(c, x, y + 16, 40, hh - 16, dp.SHELL_SKY)
        for row in range(3):
            for col in range(4):
                fill_rounded_rect(c, x + 50 + col * 42, y + 28 + row * 38, 34, 28, 4,
                                  dp.mix(BLUE_LIGHT, WHITE, 0.35 + 0.15 * ((row + col) % 3)))
        dp.frame_rect(c, x, y, ww, hh, BLUE_DARK)
    else:
        # The mascot: a round blue face with a frown and, when asking, a tear.
        cx, cy, r = 470, height / 2.0 + 6, 78
        dp.fill_circle(c, cx, cy, r + 4, BLUE_DARK)
        dp.fill_circle(c, cx, cy, r, rgb("#5aa2ec"))
        dp.fill_ellipse(c, cx - 26, cy - 16, 9, 12, WHITE)
        dp.fill_ellipse(c, cx + 26, cy - 16, 9, 12, WHITE)
        dp.fill_circle(c, cx - 24, cy - 12, 4.5, BLUE_DARK)
        dp.fill_circle(c, cx + 28, cy - 12, 4.5, BLUE_DARK)
        dp.arc(c, cx, cy + 44, 26, 215, 325, 5, WHITE)
        if mood == "ask":
            dp.fill_ellipse(c, cx - 36, cy + 12, 5, 8, rgb("#bfe3ff"))
        else:
            dp.heart(c, cx + 66, cy - 58, 22, rgb("#ff7a8a"))
    return c


def _button(kind, state, w=199, h=48):
    """A button face: "filled" blue or "outlined" light; hover lighter, pressed darker."""
    c = Canvas(w, h)
    if kind == "filled":
        base = {"normal": BLUE, "hover": BLUE_LIGHT, "pressed": BLUE_DARK}[state]
        fill_rounded_rect(c, 0, 0, w, h, 6, base)
        fill_rounded_rect(c, 2, 2, w - 4, (h - 4) // 2, 5, (255, 255, 255, 28))
    else:
        edge = {"normal": rgb("#9cc3ee"), "hover": BLUE_LIGHT, "pressed": BLUE}[state]
        fill = {"normal": WHITE, "hover": rgb("#f1f7fe"), "pressed": rgb("#e1eefc")}[state]
        fill_rounded_rect(c, 0, 0, w, h, 6, edge)
        fill_rounded_rect(c, 2, 2, w - 4, h - 4, 5, fill)
    return c


def _code_placeholder():
    c = Canvas(96, 96)
    dp.picture_placeholder(c, 0, 0, 96, 96)
    return c


def _icon(size):
    c = Canvas(size, size)
    dp.logo(c, 0, 0, size)
    return c


def pictures():
    out = {
        "confirm_banner.png": _banner(260, "ask"),
        "progress_banner.png": _banner(259, "window"),
        "done_banner.png": _banner(251, "bye"),
        "code_placeholder.png": _code_placeholder(),
        "window_icon.png": _icon(64),
        "program_icon.png": _icon(128),
    }
    for kind, name in (("filled", "remove"), ("outlined", "keep"), ("outlined", "finish")):
        for state in ("normal", "hover", "pressed"):
            out["%s_%s.png" % (name, state)] = _button(kind, state)
    for state in ("normal", "hover", "pressed"):
        out["next_%s.png" % state] = _button("filled", state, 84, 26)
    return out


def main(argv):
    parser = argparse.ArgumentParser(description="Draw the removal program's pictures.")
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(os.path.dirname(here), "resources", "pictures", "removal"))
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for name, canvas in sorted(pictures().items()):
        path = os.path.join(args.out, name)
        data = canvas.png()
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.replace(path + ".tmp", path)
        print("%s (%d bytes)" % (path, len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
