"""Painters of the skin's controls.

A widget paints one control in one state ('normal', 'over', 'down',
'disabled') on a canvas of the control's own size, whose pixels already hold
the page's backdrop. A widget may also decorate the backdrop around its
rectangle (frames, leader lines); that part is the same in every state.
"""
import colorsys
from dataclasses import dataclass
from typing import Callable, Optional

from . import icons
from .palette import (BACKGROUND, DEEP, HOVER, HOVER_EDGE, HOVER_TOP, PANEL, PANEL_EDGE, RAISED,
                      RAISED_EDGE, RAISED_TOP, RED, RED_BRIGHT, RED_DARK, RED_DEEP, RED_MID, TEXT,
                      TEXT_DIM, mix)


class Widget:
    # Whether the control answers the mouse with its over and down pictures
    # (captions, displays and slider tracks do not), and the part of it that
    # does (None: all of it).
    reacts = True
    reacting_part = None

    def paint(self, c, w, h, state):
        pass

    def decorate(self, c, rect):
        pass


def face(c, box, state, radius=4, primary=False):
    """The face of a push button."""
    if state == 'down':
        c.gradient(box, RED_MID, RED_DARK, radius)
        c.rounded(box, radius, outline=RED, width=1)
    elif state == 'over':
        c.gradient(box, HOVER_TOP, HOVER, radius)
        c.rounded(box, radius, outline=mix(HOVER_EDGE, RED, 0.55) if primary else HOVER_EDGE)
    elif state == 'disabled':
        c.rounded(box, radius, fill=PANEL, outline=PANEL_EDGE)
    else:
        c.gradient(box, RAISED_TOP, RAISED, radius)
        c.rounded(box, radius, outline=RED_MID if primary else RAISED_EDGE)


def icon_colour(state):
    dim = mix(TEXT_DIM, PANEL, 0.6)
    return {'normal': TEXT_DIM, 'over': TEXT, 'down': TEXT, 'disabled': dim}[state]


@dataclass
class PushButton(Widget):
    """A button with a caption the program draws, and an optional icon at
    its left end."""
    icon: Optional[Callable] = None
    primary: bool = False
    radius: int = 4

    ICON_LEFT = 8

    def icon_size(self, h):
        return min(h - 8, 18)

    def caption_clear_left(self, h):
        """Where a centred caption may begin without touching the icon."""
        return self.ICON_LEFT + self.icon_size(h) + 3 if self.icon else 0

    def paint(self, c, w, h, state):
        face(c, (0, 0, w, h), state, self.radius, self.primary)
        if self.icon:
            size = self.icon_size(h)
            y = (h - size) / 2
            self.icon(c, (self.ICON_LEFT, y, self.ICON_LEFT + size, y + size), icon_colour(state))


@dataclass
class IconButton(Widget):
    """A button that is only an icon: a ghost at rest, a plate under the
    mouse, red when pressed. danger: the plate is red under the mouse too
    (close buttons)."""
    icon: Callable
    danger: bool = False
    plate: bool = False
    radius: int = 4
    size: Optional[float] = None

    def paint(self, c, w, h, state):
        box = (0, 0, w, h)
        if state == 'over':
            if self.danger:
                c.rounded(box, self.radius, fill=RED_MID)
            else:
                face(c, box, 'over', self.radius)
        elif state == 'down':
            face(c, box, 'down', self.radius)
        elif self.plate:
            face(c, box, state, self.radius)
        s = self.size or min(w, h)
        x, y = (w - s) / 2, (h - s) / 2
        self.icon(c, (x, y, x + s, y + s), icon_colour(state))


@dataclass
class Static(Widget):
    """A control that does not react: the same picture in every state."""
    draw: Optional[Callable] = None
    reacts = False

    def paint(self, c, w, h, state):
        if self.draw:
            self.draw(c, w, h)


def heading_plate(c, w, h):
    """Under a section caption: a short red rule centred below the text."""
    c.fill((w / 2 - 12, h - 2, w / 2 + 12, h), RED)


def pill_plate(c, w, h):
    c.rounded((0, 0, w, h), h / 2, fill=DEEP, outline=PANEL_EDGE)


@dataclass
class Pill(Widget):
    """A rounded button with a short caption the program draws (the
    language): a dark well at rest, lighter under the mouse, red when
    pressed."""

    def paint(self, c, w, h, state):
        box = (0, 0, w, h)
        if state == 'over':
            c.gradient(box, HOVER_TOP, HOVER, h / 2)
            c.rounded(box, h / 2, outline=HOVER_EDGE)
        elif state == 'down':
            c.gradient(box, RED_MID, RED_DARK, h / 2)
            c.rounded(box, h / 2, outline=RED)
        else:
            pill_plate(c, w, h)


def well_plate(c, w, h):
    c.rounded((0, 0, w, h), 4, fill=DEEP, outline=PANEL_EDGE)


@dataclass
class Tab(Widget):
    """An entry of the left column's tab bars; checked = the page shown."""
    icon: Callable

    def paint(self, c, w, h, state):
        box = (0, 0, w, h)
        if state == 'down':
            c.gradient(box, mix(RED_DARK, BACKGROUND, 0.15), mix(RED_DEEP, BACKGROUND, 0.5),
                       horizontal=True)
            c.fill((0, 0, 2, h), RED)
        elif state == 'over':
            c.gradient(box, HOVER, mix(HOVER, BACKGROUND, 0.6), horizontal=True)
            c.fill((0, 0, 2, h), HOVER_EDGE)
        else:
            c.fill(box, PANEL)
        c.hline(0, w, h - 1, BACKGROUND)
        s = 16
        colour = RED_BRIGHT if state == 'down' else icon_colour(state)
        self.icon(c, (w - s - 9, (h - s) / 2, w - 9, (h + s) / 2), colour)


@dataclass
class CheckBox(Widget):
    """A toggle: checked shows the down picture, a red box with a tick."""

    def paint(self, c, w, h, state):
        box = (0.5, 0.5, w - 0.5, h - 0.5)
        if state == 'down':
            c.rounded(box, 3, fill=RED_MID, outline=RED)
            icons.check(c, (0, 0, w, h), TEXT, 1.8)
        elif state == 'over':
            c.rounded(box, 3, fill=RAISED, outline=HOVER_EDGE)
        elif state == 'disabled':
            c.rounded(box, 3, fill=PANEL, outline=PANEL_EDGE)
        else:
            c.rounded(box, 3, fill=DEEP, outline=RAISED_EDGE)


@dataclass
class Radio(Widget):
    """One of a group of choices (the polling rate)."""

    def paint(self, c, w, h, state):
        box = (1, 1, w - 1, h - 1)
        if state == 'down':
            c.ellipse(box, fill=DEEP, outline=RED, width=1.5)
            icons.dot(c, (0, 0, w, h), RED, 0.45)
        elif state == 'over':
            c.ellipse(box, fill=RAISED, outline=HOVER_EDGE, width=1.5)
        elif state == 'disabled':
            c.ellipse(box, fill=PANEL, outline=PANEL_EDGE, width=1.5)
        else:
            c.ellipse(box, fill=DEEP, outline=RAISED_EDGE, width=1.5)


def _hue(t):
    """A fully saturated colour around the colour wheel (0..1)."""
    return tuple(round(v * 255) for v in colorsys.hsv_to_rgb(t % 1.0, 0.9, 1.0))


@dataclass
class Swatch(Widget):
    """A colour button: the colour itself, ringed when chosen. colour None
    paints the colour cycle."""
    colour: Optional[tuple] = None

    def paint(self, c, w, h, state):
        inset = 3
        box = (inset, inset, w - inset, h - inset)
        if state == 'down':
            c.rounded((0, 0, w, h), 5, outline=TEXT, width=1.5)
        elif state == 'over':
            c.rounded((0.5, 0.5, w - 0.5, h - 0.5), 5, outline=HOVER_EDGE, width=1)
        if self.colour is None:
            stops = [_hue(i / 6) for i in range(7)]
            c.gradient(box, None, None, 3, horizontal=True, stops=stops)
        else:
            c.rounded(box, 3, fill=self.colour)
        c.rounded(box, 3, outline=mix(BACKGROUND, (0, 0, 0), 0.3), width=1)


@dataclass
class LightMode(Widget):
    """A lighting mode button: 'steady', 'breathing' or 'off'."""
    mode: str

    def paint(self, c, w, h, state):
        if state == 'down':
            c.rounded((0, 0, w, h), 5, outline=TEXT, width=1.5)
        elif state == 'over':
            c.rounded((0.5, 0.5, w - 0.5, h - 0.5), 5, outline=HOVER_EDGE, width=1)
        colour = RED_BRIGHT if state == 'down' else icon_colour(state)
        box = (0, 0, w, h)
        if self.mode == 'steady':
            icons.dot(c, box, colour, 0.5)
        elif self.mode == 'breathing':
            icons.dot(c, box, colour, 0.28)
            icons.ring(c, box, colour, 0.62, 1.2)
            icons.ring(c, box, mix(colour, BACKGROUND, 0.5), 0.9, 1.0)
        else:
            icons.ring(c, box, colour, 0.55, 1.4)
            cx, cy = w / 2, h / 2
            c.line([(cx - h * 0.3, cy + h * 0.3), (cx + h * 0.3, cy - h * 0.3)], colour, 1.4)


def groove(c, x0, x1, y):
    """The track a slider thumb runs in, centred on row y."""
    c.rounded((x0, y - 2, x1, y + 2), 2, fill=DEEP, outline=mix(RAISED_EDGE, BACKGROUND, 0.3))


def thumb_centre(w, thumb_width, value, low, high):
    """Where the centre of a thumb showing value lies in a slider w wide."""
    return (w - thumb_width) * (value - low) / (high - low) + thumb_width / 2


@dataclass
class SliderTrack(Widget):
    """The background of a slider: groove and scale. The slider copies it
    from the normal picture only, so it is the same in every state.

    The thumb of the 'down' kind points at a scale below the groove; the
    'up' kind at a scale above it. ticks are values that get a mark, major
    ones a longer mark."""
    low: float
    high: float
    ticks: tuple = ()
    major: tuple = ()
    pointer: str = 'down'
    thumb_width: int = 13
    sample: Optional[float] = None  # a value for previews

    GROOVE_ROW = {'down': 7, 'up': 12}
    reacts = False

    def preview(self, c, rect, kit):
        value = self.low if self.sample is None else self.sample
        x = rect.x + round((rect.w - self.thumb_width) * (value - self.low) /
                           (self.high - self.low))
        paste_thumb(c, self.pointer, x, rect.y)

    def paint(self, c, w, h, state):
        gy = self.GROOVE_ROW[self.pointer]
        half = self.thumb_width / 2
        groove(c, half - 2, w - half + 2, gy)
        for value in sorted(set(self.ticks) | set(self.major)):
            x = round(thumb_centre(w, self.thumb_width, value, self.low, self.high) - 0.5)
            length = 4 if value in self.major else 2
            colour = mix(RAISED_EDGE, TEXT_DIM, 0.35) if value in self.major else RAISED_EDGE
            if self.pointer == 'down':
                c.vline(x, h - length, h, colour)
            else:
                c.vline(x, 0, length, colour)


# The thumbs of all sliders: 13 x 20 pictures. The 'down' thumb points down
# at a scale below the groove (its body is rows 0..14), the 'up' thumb up at
# a scale above it (body rows 5..19).
THUMB_SIZE = (13, 20)


@dataclass
class DpiRow(Widget):
    """A CPI level row (500 wide, 36 high). The row places its own children:
    the name button at (0, 5)-(115, 25), the slider at (110, 5)-(378, 25) and
    the value label at (401, 13)-(468, 31). It shows its down picture while
    it is the current level; the name button takes its pictures from the
    row's, the slider its background from the normal one."""
    low: int
    high: int
    ticks: tuple
    major: tuple
    unit_font: object
    unit: str = 'CPI'
    sample: int = 18  # level value for previews
    name: int = 1406  # text number of the level's name, for previews
    current: bool = False  # previews show this row as the current level

    @property
    def preview_state(self):
        return 'down' if self.current else None

    def preview(self, c, rect, kit):
        name_font = kit.font(17, 6)
        colour = (0xFF, 0x08, 0x08) if self.current else (0x5B, 0x5B, 0x5B)
        c.text_in((rect.x + 4, rect.y + 5, rect.x + 115, rect.y + 25), kit.text(self.name),
                  name_font, colour, 'left')
        x = rect.x + 110 + round((268 - THUMB_SIZE[0]) * (self.sample - self.low) /
                                 (self.high - self.low))
        paste_thumb(c, 'down', x, rect.y + 5)
        x0, y0, x1, y1 = self.LABEL
        cpi = (self.sample * 90 + 50) // 100 * 100
        c.text_in((rect.x + x0, rect.y + y0, rect.x + x1, rect.y + y1), str(cpi),
                  kit.font(16, 6), TEXT)

    SELECT = (0, 5, 115, 25)
    reacting_part = SELECT  # the name button shows the row's over and down images
    SLIDER = (110, 5, 378, 25)
    LABEL = (401, 13, 468, 31)
    LABEL_BACK = (0x02, 0x02, 0x02)  # the value label's own background

    def paint(self, c, w, h, state):
        if state == 'down':
            c.gradient((0, 0, 160, h), mix(BACKGROUND, RED, 0.10), BACKGROUND, horizontal=True)
            c.rounded((0, 5, 108, 25), 3, fill=DEEP, outline=RED_DARK)
            c.fill((0, 5, 2, 25), RED)
        elif state == 'over':
            c.gradient((0, 5, 110, 25), HOVER, BACKGROUND, horizontal=True)
            c.fill((0, 5, 2, 25), HOVER_EDGE)
        c.hline(0, w, h - 1, mix(BACKGROUND, PANEL_EDGE, 0.5))
        track = c.crop(self.SLIDER)
        SliderTrack(self.low, self.high, self.ticks, self.major).paint(track, 268, 20, 'normal')
        c.put(track, self.SLIDER[0], self.SLIDER[1])
        x0, y0, x1, y1 = self.LABEL
        c.rounded((x0 - 2, y0 - 2, x1 + 2, y1 + 2), 3,
                  outline=RED if state == 'down' else PANEL_EDGE, width=1)
        c.fill(self.LABEL, self.LABEL_BACK)
        unit_colour = mix(RED, TEXT, 0.2) if state == 'down' else TEXT_DIM
        c.text_in((x1 + 6, y0, w, y1), self.unit, self.unit_font, unit_colour, 'left')


def thumb(pointer, key_colour):
    """A slider thumb picture: red, with a point towards its scale; pixels
    outside it hold the key colour (the one at pixel (0, 0)), its edges are
    blended with the page background it slides over."""
    from PIL import Image, ImageDraw
    from .canvas import SCALE, Canvas
    w, h = THUMB_SIZE
    body = (0.5, 0, w - 0.5, 14.5) if pointer == 'down' else (0.5, 5.5, w - 0.5, h)
    tip = ([(2, 13), (w - 2, 13), (w / 2, h - 0.2)] if pointer == 'down' else
           [(2, 7), (w - 2, 7), (w / 2, 0.2)])
    art = Canvas(w, h, fill=BACKGROUND)
    art.polygon(tip, fill=RED_DARK)
    art.rounded(body, 3, fill=RED_DARK)
    inner = (body[0] + 1, body[1] + 1, body[2] - 1, body[3] - 1)
    art.gradient(inner, RED_BRIGHT, RED_MID, 2.5)
    grip_top = body[1] + 4
    for dx in (-2.5, 0, 2.5):
        art.vline(w / 2 + dx - 0.5, grip_top, grip_top + 6, mix(RED_DARK, RED_DEEP, 0.5))
    coverage = Image.new('L', (w * SCALE, h * SCALE), 0)
    draw = ImageDraw.Draw(coverage)
    draw.rounded_rectangle([round(v * SCALE) for v in (body[0], body[1], body[2], body[3])],
                           radius=3 * SCALE, fill=255)
    draw.polygon([(x * SCALE, y * SCALE) for x, y in tip], fill=255)
    picture = art.final()
    solid = coverage.reduce(SCALE).point(lambda v: 255 if v >= 110 else 0)
    keyed = Image.new('RGB', (w, h), key_colour)
    keyed.paste(picture, (0, 0), solid)
    return keyed


def paste_thumb(c, pointer, x, y):
    """Lays a thumb picture over a preview at (x, y), leaving out its key
    colour as the program's window region does."""
    from PIL import Image
    from .canvas import SCALE
    from .palette import KEY_COLOUR
    picture = thumb(pointer, KEY_COLOUR)
    mask = Image.new('L', picture.size, 0)
    mask.putdata([0 if px == KEY_COLOUR else 255 for px in picture.getdata()])
    size = (picture.width * SCALE, picture.height * SCALE)
    c.image.paste(picture.resize(size, Image.NEAREST), (x * SCALE, y * SCALE),
                  mask.resize(size, Image.NEAREST))
