"""CDlgLayout, the mouse picture (401 x 299): the mouse seen from above with
one caption per button slot, each joined by a line to its button; below the
mouse the two labels that name the selected slot's factory function."""
from dataclasses import dataclass

from skingen.layout import Caption, Control, FixedNames, Page, Rect
from skingen.mouse_art import draw_mouse
from skingen.palette import (BACKGROUND, DEEP, HOVER, HOVER_EDGE, PANEL, PANEL_EDGE, RED,
                             RED_DARK, TEXT_DIM, mix)
from skingen.widgets import Widget

SIZE = (401, 299)
FONT = (16, 6)
LINE = (0x4C, 0x4C, 0x4C)

# Slot -> (the part it is on the mouse, caption text number). Slots 6..12
# are the extra buttons: tilt left and right, the second CPI button, the
# profile button, the sniper button on the flank and the two buttons beside
# the left button.
SLOTS = {
    0: ('left', 1800), 1: ('right', 1801), 2: ('wheel', 1807), 3: ('back', 1803),
    4: ('forward', 1804), 5: ('cpi up', 1805), 6: ('tilt left', 1806), 7: ('tilt right', 1806),
    8: ('cpi down', 1806), 9: ('profile', 1806), 10: ('sniper', 1806), 11: ('g1', 1806),
    12: ('g2', 1806), 13: ('wheel up', 1808), 14: ('wheel down', 1809),
}
# Captions top to bottom in each column.
LEFT_COLUMN = [0, 11, 6, 12, 10, 4, 3]
RIGHT_COLUMN = [13, 1, 7, 2, 14, 5, 8, 9]
CAPTION_W, CAPTION_H = 92, 20
MOUSE_ORIGIN = (200, 10)
MOUSE_SCALE = 0.95


@dataclass
class SlotCaption(Widget):
    """A slot's caption: text on an underline that a line continues to the
    button. Under the mouse the plate lightens; the chosen slot is red."""
    side: str  # 'left' or 'right': the column, the line leaves at the inner end
    anchor: tuple

    def paint(self, c, w, h, state):
        if state == 'down':
            c.gradient((0, 0, w, h), mix(RED_DARK, BACKGROUND, 0.25), BACKGROUND, horizontal=True)
            c.fill((0, h - 2, w, h), RED)
        elif state == 'over':
            c.gradient((0, 0, w, h), HOVER, mix(HOVER, BACKGROUND, 0.7), horizontal=True)
            c.fill((0, h - 1, w, h), HOVER_EDGE)
        else:
            c.fill((0, h - 1, w, h), LINE)

    def decorate(self, c, rect):
        y = rect.bottom - 0.5
        ax, ay = self.anchor
        if self.side == 'left':
            start = (rect.right, y)
            elbow = (rect.right + 8, y)
        else:
            start = (rect.x, y)
            elbow = (rect.x - 8, y)
        c.line([start, elbow, (ax, ay)], LINE, 1)
        c.ellipse((ax - 3, ay - 3, ax + 3, ay + 3), fill=DEEP, outline=mix(LINE, TEXT_DIM, 0.4),
                  width=1.2)


@dataclass
class InfoLabel(Widget):
    """The labels that name the factory function of the chosen slot. The
    program cuts all their images from the down picture."""
    end: str  # 'left' or 'right' half of the joined plate
    reacts = False  # disabled labels: all their images come from the down picture

    def paint(self, c, w, h, state):
        if state != 'down':
            return
        c.rounded((0, 0, w + 8, h) if self.end == 'left' else (-8, 0, w, h), 5, fill=PANEL,
                  outline=PANEL_EDGE)
        if self.end == 'left':
            c.fill((0, 4, 2, h - 4), RED)


def _spread(wanted, gap, low, high):
    """Caption rows as near as possible to the rows wanted, in order, at
    least gap apart and within low..high."""
    rows = list(wanted)
    for _ in range(200):
        for i in range(1, len(rows)):
            if rows[i] - rows[i - 1] < gap:
                push = (gap - (rows[i] - rows[i - 1])) / 2
                rows[i - 1] -= push
                rows[i] += push
        shift = max(0, low - rows[0]) - max(0, rows[-1] - high)
        rows = [r + shift for r in rows]
    return [round(r) for r in rows]


def _columns(anchors):
    controls = []
    for column, side, x in ((LEFT_COLUMN, 'left', 6),
                            (RIGHT_COLUMN, 'right', SIZE[0] - 6 - CAPTION_W)):
        wanted = [anchors[SLOTS[slot][0]][1] - CAPTION_H for slot in column]
        for slot, top in zip(column, _spread(wanted, CAPTION_H + 6, 8, 246)):
            rect = Rect(x, top, CAPTION_W, CAPTION_H)
            controls.append((slot, rect, SlotCaption(side, anchors[SLOTS[slot][0]])))
    return controls


def _anchors():
    from skingen.canvas import Canvas
    return draw_mouse(Canvas(1, 1), *MOUSE_ORIGIN, MOUSE_SCALE, glow=False)


def _backdrop(c):
    c.fill((0, 0, *SIZE), BACKGROUND)
    draw_mouse(c, *MOUSE_ORIGIN, MOUSE_SCALE)


def page(kit):
    anchors = _anchors()
    controls = []
    for slot, rect, widget in _columns(anchors):
        part, text = SLOTS[slot]
        controls.append(Control(str(slot + 1), f'slot {slot} {part}', rect, widget, '',
                                Caption(text, FONT, 'left', (2, 0, rect.w, rect.h))))
    controls.append(Control('20', 'default label', Rect(80, 272, 80, 20), InfoLabel('left'), '',
                            Caption(1601, FONT, 'left')))
    controls.append(Control('21', 'default function', Rect(160, 272, 160, 20), InfoLabel('right'),
                            '', Caption(1207, FONT, 'left')))
    keys = tuple(str(k) for k in list(range(1, 16)) + [20, 21])
    files = FixedNames('mouse', 'mouse_mask.bmp', 'skin_mouse.ini')
    return Page('mouse', 'CDlgLayout', SIZE, files,
                _backdrop, controls, keys=keys, checks=_lines_apart)


def _lines_apart(page):
    return [f'the lines of slots "{a}" and "{b}" cross' for a, b in crossings(page.controls)]


def _segments(controls):
    """The leader lines as straight pieces: (slot, start, end) per piece."""
    pieces = []
    for c in controls:
        w = c.widget
        y = c.rect.bottom - 0.5
        start = (c.rect.right, y) if w.side == 'left' else (c.rect.x, y)
        elbow = (start[0] + (8 if w.side == 'left' else -8), y)
        pieces += [(c.key, start, elbow), (c.key, elbow, w.anchor)]
    return pieces


def crossings(controls):
    """Pairs of slot captions whose leader lines cross."""
    def orient(a, b, q):
        return (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0])

    def cross(p1, p2, q1, q2):
        return (orient(p1, p2, q1) * orient(p1, p2, q2) < 0
                and orient(q1, q2, p1) * orient(q1, q2, p2) < 0)

    lines = _segments([c for c in controls if isinstance(c.widget, SlotCaption)])
    found = set()
    for i, (ka, a1, a2) in enumerate(lines):
        for kb, b1, b2 in lines[i + 1:]:
            if ka != kb and cross(a1, a2, b1, b2):
                found.add((ka, kb))
    return sorted(found)
