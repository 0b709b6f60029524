"""Line icons drawn into a box (x0, y0, x1, y1) of a canvas in one colour.

Each icon is drawn around the centre of its box at a size that follows the
box, so the same icon serves a tab, a small button and a list symbol.
"""
import math

from .palette import BACKGROUND


def _centre(box):
    x0, y0, x1, y1 = box
    return (x0 + x1) / 2, (y0 + y1) / 2, min(x1 - x0, y1 - y0)


def minimise(c, box, colour):
    cx, cy, s = _centre(box)
    c.fill((cx - s * 0.3, cy + s * 0.12, cx + s * 0.3, cy + s * 0.12 + max(1.5, s * 0.09)), colour)


def close(c, box, colour, width=1.6):
    cx, cy, s = _centre(box)
    d = s * 0.26
    c.line([(cx - d, cy - d), (cx + d, cy + d)], colour, width)
    c.line([(cx - d, cy + d), (cx + d, cy - d)], colour, width)


def chevron(c, box, colour, direction, width=2.0):
    cx, cy, s = _centre(box)
    d = s * 0.2
    points = {
        'left': [(cx + d * 0.6, cy - d * 1.2), (cx - d * 0.6, cy), (cx + d * 0.6, cy + d * 1.2)],
        'right': [(cx - d * 0.6, cy - d * 1.2), (cx + d * 0.6, cy), (cx - d * 0.6, cy + d * 1.2)],
        'up': [(cx - d * 1.2, cy + d * 0.6), (cx, cy - d * 0.6), (cx + d * 1.2, cy + d * 0.6)],
        'down': [(cx - d * 1.2, cy - d * 0.6), (cx, cy + d * 0.6), (cx + d * 1.2, cy - d * 0.6)],
    }[direction]
    c.line(points, colour, width)


def triangle(c, box, colour, direction):
    cx, cy, s = _centre(box)
    d = s * 0.22
    points = {
        'left': [(cx + d, cy - d * 1.4), (cx - d, cy), (cx + d, cy + d * 1.4)],
        'right': [(cx - d, cy - d * 1.4), (cx + d, cy), (cx - d, cy + d * 1.4)],
        'up': [(cx - d * 1.4, cy + d), (cx, cy - d), (cx + d * 1.4, cy + d)],
        'down': [(cx - d * 1.4, cy - d), (cx, cy + d), (cx + d * 1.4, cy - d)],
    }[direction]
    c.polygon(points, fill=colour)


def gear(c, box, colour, hole=BACKGROUND):
    cx, cy, s = _centre(box)
    outer, inner, teeth = s * 0.42, s * 0.31, 8
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4) + math.pi / (teeth * 4)
        r = outer if (i % 4) in (0, 1) else inner
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    c.polygon(points, fill=colour)
    r = s * 0.14
    c.ellipse((cx - r, cy - r, cx + r, cy + r), fill=hole)


def check(c, box, colour, width=2.0):
    cx, cy, s = _centre(box)
    d = s * 0.3
    c.line([(cx - d, cy), (cx - d * 0.25, cy + d * 0.7), (cx + d, cy - d * 0.75)], colour, width)


def link(c, box, colour, joined=True, width=1.6):
    """Two chain links, interlocked, or pulled apart with break marks."""
    cx, cy, s = _centre(box)
    w, h = s * 0.42, s * 0.27
    overlap = s * 0.18 if joined else -s * 0.1
    left = (cx - w + overlap / 2, cy - h / 2, cx + overlap / 2, cy + h / 2)
    right = (cx - overlap / 2, cy - h / 2, cx + w - overlap / 2, cy + h / 2)
    if not joined:
        left = (left[0] - s * 0.04, left[1] + s * 0.04, left[2] - s * 0.04, left[3] + s * 0.04)
        right = (right[0] + s * 0.04, right[1] - s * 0.04, right[2] + s * 0.04, right[3] - s * 0.04)
    c.rounded(left, h / 2, outline=colour, width=width)
    c.rounded(right, h / 2, outline=colour, width=width)
    if not joined:
        for dy in (-1, 1):
            c.line([(cx, cy + dy * s * 0.22), (cx, cy + dy * s * 0.36)], colour, 1.2)


def globe(c, box, colour, width=1.4):
    cx, cy, s = _centre(box)
    r = s * 0.38
    c.ellipse((cx - r, cy - r, cx + r, cy + r), outline=colour, width=width)
    c.ellipse((cx - r * 0.45, cy - r, cx + r * 0.45, cy + r), outline=colour, width=width)
    c.line([(cx - r, cy), (cx + r, cy)], colour, width)
    c.line([(cx - r * 0.86, cy - r * 0.5), (cx + r * 0.86, cy - r * 0.5)], colour, width * 0.8)
    c.line([(cx - r * 0.86, cy + r * 0.5), (cx + r * 0.86, cy + r * 0.5)], colour, width * 0.8)


def arrow_out(c, box, colour, width=1.6):
    """An arrow leaving a corner (a link to elsewhere)."""
    cx, cy, s = _centre(box)
    d = s * 0.22
    c.line([(cx - d, cy + d), (cx + d, cy - d)], colour, width)
    c.line([(cx - d * 0.1, cy - d), (cx + d, cy - d), (cx + d, cy + d * 0.1)], colour, width)


def folder(c, box, colour, width=1.5):
    cx, cy, s = _centre(box)
    w, h = s * 0.4, s * 0.28
    c.polygon([(cx - w, cy - h), (cx - w * 0.3, cy - h), (cx - w * 0.1, cy - h * 0.65),
               (cx + w, cy - h * 0.65), (cx + w, cy + h), (cx - w, cy + h)], fill=colour)
    c.fill((cx - w + width, cy - h * 0.3, cx + w - width, cy - h * 0.3 + width * 0.8), BACKGROUND)


def warning(c, box, colour, mark):
    cx, cy, s = _centre(box)
    r = s * 0.46
    c.polygon([(cx, cy - r), (cx + r * 1.08, cy + r * 0.82), (cx - r * 1.08, cy + r * 0.82)],
              fill=colour)
    c.fill((cx - s * 0.045, cy - r * 0.42, cx + s * 0.045, cy + r * 0.3), mark)
    c.ellipse((cx - s * 0.055, cy + r * 0.44, cx + s * 0.055, cy + r * 0.44 + s * 0.11), fill=mark)


def dot(c, box, colour, size=0.5):
    cx, cy, s = _centre(box)
    r = s * size / 2
    c.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour)


def ring(c, box, colour, size=0.6, width=1.5):
    cx, cy, s = _centre(box)
    r = s * size / 2
    c.ellipse((cx - r, cy - r, cx + r, cy + r), outline=colour, width=width)


def plus(c, box, colour, width=1.8):
    cx, cy, s = _centre(box)
    d = s * 0.28
    c.line([(cx - d, cy), (cx + d, cy)], colour, width)
    c.line([(cx, cy - d), (cx, cy + d)], colour, width)


def trash(c, box, colour, width=1.4):
    cx, cy, s = _centre(box)
    w, h = s * 0.24, s * 0.32
    c.line([(cx - w * 1.3, cy - h * 0.75), (cx + w * 1.3, cy - h * 0.75)], colour, width)
    c.line([(cx - w * 0.4, cy - h * 0.75), (cx - w * 0.4, cy - h), (cx + w * 0.4, cy - h),
            (cx + w * 0.4, cy - h * 0.75)], colour, width)
    c.polygon([(cx - w, cy - h * 0.5), (cx + w, cy - h * 0.5), (cx + w * 0.8, cy + h),
               (cx - w * 0.8, cy + h)], fill=colour)


def home(c, box, colour, width=1.6):
    cx, cy, s = _centre(box)
    d = s * 0.34
    c.line([(cx - d * 1.1, cy - d * 0.05), (cx, cy - d), (cx + d * 1.1, cy - d * 0.05)], colour,
           width)
    c.line([(cx - d * 0.75, cy - d * 0.3), (cx - d * 0.75, cy + d * 0.8),
            (cx + d * 0.75, cy + d * 0.8), (cx + d * 0.75, cy - d * 0.3)], colour, width)
    c.fill((cx - d * 0.2, cy + d * 0.2, cx + d * 0.2, cy + d * 0.8), colour)


def gauge(c, box, colour, needle, width=1.6):
    cx, cy, s = _centre(box)
    r = s * 0.38
    cy += r * 0.3
    c.arc((cx - r, cy - r, cx + r, cy + r), 180, 360, colour, width)
    for angle in (200, 240, 300, 340):
        a = math.radians(angle)
        c.line([(cx + r * 0.72 * math.cos(a), cy + r * 0.72 * math.sin(a)),
                (cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a))], colour, 1.1)
    a = math.radians(310)
    c.line([(cx, cy), (cx + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a))], needle, width)
    c.ellipse((cx - 1.6, cy - 1.6, cx + 1.6, cy + 1.6), fill=needle)


def pointer(c, box, colour):
    cx, cy, s = _centre(box)
    d = s * 0.4
    x, y = cx - d * 0.5, cy - d
    c.polygon([(x, y), (x, y + d * 1.7), (x + d * 0.42, y + d * 1.32),
               (x + d * 0.72, y + d * 1.95), (x + d * 0.95, y + d * 1.84),
               (x + d * 0.66, y + d * 1.22), (x + d * 1.22, y + d * 1.2)], fill=colour)


def mouse(c, box, colour, accent=None, width=1.5, side=-1):
    """A mouse outline; accent fills its left button (side -1) or its right
    one (side 1)."""
    cx, cy, s = _centre(box)
    w, h = s * 0.26, s * 0.4
    c.rounded((cx - w, cy - h, cx + w, cy + h), w, outline=colour, width=width)
    c.line([(cx - w, cy - h * 0.15), (cx + w, cy - h * 0.15)], colour, width * 0.8)
    c.line([(cx, cy - h), (cx, cy - h * 0.15)], colour, width * 0.8)
    if accent:
        points = [(-w + width, -h * 0.2), (-width * 0.5, -h * 0.2), (-width * 0.5, -h + width),
                  (-w * 0.35, -h + width), (-w + width, -h * 0.55)]
        c.polygon([(cx - side * x, cy + y) for x, y in points], fill=accent)


def keycap(c, box, colour, width=1.5):
    cx, cy, s = _centre(box)
    d = s * 0.36
    c.rounded((cx - d, cy - d, cx + d, cy + d), s * 0.1, outline=colour, width=width)
    c.rounded((cx - d * 0.55, cy - d * 0.65, cx + d * 0.55, cy + d * 0.35), s * 0.06,
              outline=colour, width=width * 0.8)


def macro(c, box, colour, accent, width=1.5):
    cx, cy, s = _centre(box)
    d = s * 0.34
    for i, length in enumerate((1.0, 0.7, 0.85)):
        y = cy - d * 0.7 + i * d * 0.7
        c.line([(cx - d * 0.4, y), (cx - d * 0.4 + d * 1.4 * length, y)], colour, width)
    r = d * 0.28
    c.ellipse((cx - d - r, cy - d * 0.7 - r, cx - d + r, cy - d * 0.7 + r), fill=accent)


def grid(c, box, colour):
    cx, cy, s = _centre(box)
    d, g = s * 0.27, s * 0.1
    for dx in (-1, 1):
        for dy in (-1, 1):
            x = cx + dx * (d + g) / 2
            y = cy + dy * (d + g) / 2
            c.rounded((x - d / 2, y - d / 2, x + d / 2, y + d / 2), s * 0.05, fill=colour)


def pencil(c, box, colour, width=1.5):
    cx, cy, s = _centre(box)
    d = s * 0.3
    c.line([(cx - d, cy + d), (cx + d * 0.8, cy - d * 0.8)], colour, width * 2)
    c.polygon([(cx - d * 1.25, cy + d * 1.25), (cx - d * 1.05, cy + d * 0.55),
               (cx - d * 0.55, cy + d * 1.05)], fill=colour)


def tray_arrow(c, box, colour, inward, width=1.5):
    """Import (arrow into a tray) or export (arrow out of it)."""
    cx, cy, s = _centre(box)
    d = s * 0.32
    c.line([(cx - d, cy + d * 0.2), (cx - d, cy + d), (cx + d, cy + d), (cx + d, cy + d * 0.2)],
           colour, width)
    top, bottom = cy - d * 1.05, cy + d * 0.45
    c.line([(cx, top), (cx, bottom)], colour, width)
    tip, back = (bottom, bottom - d * 0.5) if inward else (top, top + d * 0.5)
    c.line([(cx - d * 0.45, back), (cx, tip), (cx + d * 0.45, back)], colour, width)


def gamepad(c, box, colour, hole=BACKGROUND):
    cx, cy, s = _centre(box)
    w, h = s * 0.42, s * 0.22
    c.rounded((cx - w, cy - h, cx + w, cy + h * 1.1), h, fill=colour)
    c.ellipse((cx - w, cy - h * 0.2, cx - w * 0.35, cy + h * 1.6), fill=colour)
    c.ellipse((cx + w * 0.35, cy - h * 0.2, cx + w, cy + h * 1.6), fill=colour)
    b = s * 0.05
    c.fill((cx - w * 0.62 - b * 2, cy - b * 0.6, cx - w * 0.62 + b * 2, cy + b * 0.6), hole)
    c.fill((cx - w * 0.62 - b * 0.6, cy - b * 2, cx - w * 0.62 + b * 0.6, cy + b * 2), hole)
    c.ellipse((cx + w * 0.5 - b, cy - b * 1.8, cx + w * 0.5 + b, cy + b * 0.2), fill=hole)
    c.ellipse((cx + w * 0.72 - b, cy - b * 0.2, cx + w * 0.72 + b, cy + b * 1.8), fill=hole)


def clock(c, box, colour, width=1.4):
    cx, cy, s = _centre(box)
    r = s * 0.4
    c.ellipse((cx - r, cy - r, cx + r, cy + r), outline=colour, width=width)
    c.line([(cx, cy - r * 0.62), (cx, cy), (cx + r * 0.48, cy + r * 0.2)], colour, width)


def restore(c, box, colour, width=1.6):
    """A circular arrow (restore, reset)."""
    cx, cy, s = _centre(box)
    r = s * 0.3
    c.arc((cx - r, cy - r, cx + r, cy + r), 200, 500 - 40, colour, width)
    a = math.radians(200)
    x, y = cx + r * math.cos(a), cy + r * math.sin(a)
    c.polygon([(x - s * 0.12, y - s * 0.02), (x + s * 0.08, y - s * 0.04),
               (x - s * 0.01, y + s * 0.15)], fill=colour)
