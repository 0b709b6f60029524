"""The layout description of a page and its checks.

A page is described once: its size, the files it is read from, the controls
of its "BUTTONINFO" section (key, informative name, rectangle, tooltip text,
and the widget that draws it), the texts the page paints itself and the
areas its lists and edit boxes cover. The generator writes the ini file and
the pictures from the same description, so a control's picture and its
rectangle cannot disagree, and it refuses a description whose controls
overlap, leave the page, cover a painted text or a list, or carry captions
that do not fit.
"""
import math
from dataclasses import dataclass, field
from typing import Callable, Optional, Union

STATES = ('normal', 'over', 'down', 'disabled')
# The font of the entries of the skinned lists (cell height, width).
LIST_FONT = (17, 6)


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    w: int
    h: int

    @property
    def right(self):
        return self.x + self.w

    @property
    def bottom(self):
        return self.y + self.h

    @property
    def box(self):
        return (self.x, self.y, self.right, self.bottom)

    @staticmethod
    def from_box(x0, y0, x1, y1):
        return Rect(x0, y0, x1 - x0, y1 - y0)

    def intersects(self, other):
        return (self.x < other.right and other.x < self.right and self.y < other.bottom
                and other.y < self.bottom)

    def inside(self, width, height):
        return self.x >= 0 and self.y >= 0 and self.right <= width and self.bottom <= height

    def grown(self, by):
        return Rect(self.x - by, self.y - by, self.w + 2 * by, self.h + 2 * by)

    def __str__(self):
        return f'({self.x}, {self.y}) {self.w} x {self.h}'


@dataclass
class Caption:
    """The text the program draws on a button, for checks and previews.

    text is a text number of the language module or a literal sample (for
    captions the program composes, such as the profile name). align is the
    button's alignment; text_rect an explicit text rectangle in the
    button's coordinates."""
    text: Union[int, str]
    font: tuple = (18, 7)
    align: str = 'centre'
    text_rect: Optional[tuple] = None
    colours: dict = field(default_factory=dict)  # state -> colour for previews

    def area(self, w, h):
        if self.text_rect:
            return self.text_rect
        if self.align == 'left':
            return (5, 0, w - 10, h)
        return (5, 0, w - 5, h)


# The longest tooltip: tooltips show one line, and Windows keeps the text of
# a tool in a buffer of 80 characters in places.
LONGEST_TIP = 79


@dataclass
class Control:
    """A "BUTTONINFO" key. tip is the control's tooltip: a text number of
    the language module (written "#N", so the tooltip follows the
    language) or a literal text (what older skins write)."""
    key: str
    name: str
    rect: Rect
    widget: object
    tip: Union[int, str] = ''
    caption: Optional[Caption] = None

    def ini_value(self):
        r = self.rect
        tip = f'#{self.tip}' if isinstance(self.tip, int) else self.tip
        return f'{self.name},{r.x},{r.y},{r.w},{r.h},{tip}'


@dataclass
class Painted:
    """A text the page paints over its background: at a point (TextOut) or
    word-wrapped in a box (DrawText). room is the width a text at a point
    may take where nothing else on the page ends it (a picture drawn
    beside it)."""
    text: Union[int, str]
    font: tuple
    colour: tuple
    at: Optional[tuple] = None
    box: Optional[tuple] = None
    room: Optional[int] = None

    def area(self, texts, fonts):
        if self.box:
            return Rect.from_box(*self.box)
        # The cell GDI makes can be a pixel taller than asked for.
        width = fonts.font(*self.font).bound(resolve(self.text, texts))
        return Rect(self.at[0], self.at[1], math.ceil(width), self.font[0] + 1)


@dataclass
class Reserved:
    """An area covered by something that is not a skin control: a list, an
    edit box, a child page."""
    rect: Rect
    what: str
    items: tuple = ()  # text numbers of a list's entries
    item_room: Optional[int] = None  # the width an entry may take


@dataclass
class ListEntries:
    """What a list that is a control of the page (drawn by the program over
    the control's rectangle) shows: its possible entries, each of which must
    fit room pixels."""
    what: str
    items: tuple  # text numbers, literals, or tuples of them shown with blanks between
    room: int


@dataclass
class FixedNames:
    """Pictures named by prefix: prefix_normal.JPG, _down.JPG, _over.JPG
    (the disabled picture is the normal one)."""
    prefix: str
    mask: str
    ini: Optional[str] = None

    def pictures(self):
        normal = f'{self.prefix}_normal.JPG'
        return {'normal': normal, 'over': f'{self.prefix}_over.JPG',
                'down': f'{self.prefix}_down.JPG', 'disabled': normal}


@dataclass
class SinglePicture:
    """One picture for every state (the start page)."""
    name: str
    mask: str
    ini: Optional[str] = None

    def pictures(self):
        return {state: self.name for state in STATES}


@dataclass
class ScreenNames:
    """Pictures named in the "SCREEN" section of the page's ini file."""
    ini: str
    mask: str
    prefix: str

    def pictures(self):
        return {state: f'{self.prefix}_{state}.JPG' for state in STATES}

    def screen_section(self):
        p = self.pictures()
        return [('Mask', self.mask), ('Normal', p['normal']), ('Over', p['over']),
                ('Down', p['down']), ('Disable', p['disabled'])]


@dataclass
class Page:
    name: str
    window: str  # the window class that shows the page
    size: tuple
    files: object
    backdrop: Callable
    controls: list = field(default_factory=list)
    painted: list = field(default_factory=list)
    reserved: list = field(default_factory=list)
    keys: tuple = ()  # the keys the page reads, all of which must be described
    mask: Optional[Callable] = None  # draws the outline on a white picture
    checks: Optional[Callable] = None  # the page's own checks: page -> problems
    entries: list = field(default_factory=list)  # ListEntries of its list controls

    def control(self, key):
        return next(c for c in self.controls if c.key == key)


def resolve(text, texts):
    """A text number's text; a literal as it is; the parts of a tuple with
    blanks between (a text the program composes)."""
    if isinstance(text, tuple):
        return ' '.join(resolve(part, texts) for part in text)
    return texts[text] if isinstance(text, int) else text


def _plain(value, limit, what):
    problems = []
    if ',' in value:
        problems.append(f'{what} {value!r} holds a comma')
    if len(value) > limit:
        problems.append(f'{what} {value!r} is longer than {limit} characters')
    if not all(' ' <= ch <= '~' for ch in value):
        problems.append(f'{what} {value!r} is not plain ASCII')
    return problems


def check(page, texts, fonts, mask_image=None):
    """Problems of a page description, as readable lines (empty: sound)."""
    problems = []
    width, height = page.size
    keys = [c.key for c in page.controls]
    for key in page.keys:
        if key not in keys:
            problems.append(f'key "{key}" is not described')
    for key in set(keys):
        if keys.count(key) > 1:
            problems.append(f'key "{key}" is described twice')
    for key in keys:
        if key not in page.keys:
            problems.append(f'key "{key}" is not read by the page')

    free = [(p.area(texts, fonts), f'text {p.text!r}') for p in page.painted]
    problems += _painted_problems(page, texts, fonts, free)
    free += [(r.rect, r.what) for r in page.reserved]
    lists = [(r.what, r.items, r.item_room) for r in page.reserved if r.item_room]
    lists += [(e.what, e.items, e.room) for e in page.entries]
    for what, items, room in lists:
        for item in items:
            text = resolve(item, texts)
            needed = fonts.font(*LIST_FONT).bound(text)
            if needed > room:
                problems.append(f'{what}: entry {text!r} needs {needed:.0f} px, has {room}')
    for c in page.controls:
        label = f'control "{c.key}" ({c.name}) at {c.rect}'
        if c.rect.w <= 0 or c.rect.h <= 0:
            problems.append(f'{label} is empty')
        if not c.rect.inside(width, height):
            problems.append(f'{label} leaves the page of {width} x {height}')
        problems += _plain(c.name, 39, 'name')
        problems += _tip_problems(c.tip, texts)
        for area, what in free:
            if c.rect.intersects(area):
                problems.append(f'{label} covers {what} at {area}')
        if c.caption:
            x0, _, x1, _ = c.caption.area(c.rect.w, c.rect.h)
            text = resolve(c.caption.text, texts)
            needed = fonts.font(*c.caption.font).bound(text)
            if needed > x1 - x0:
                problems.append(f'{label}: caption {text!r} needs {needed:.0f} px, has {x1 - x0}')
            clear = getattr(c.widget, 'caption_clear_left', None)
            if clear and c.caption.align == 'centre':
                start = x0 + (x1 - x0 - needed) / 2
                if start < clear(c.rect.h):
                    problems.append(f'{label}: caption {text!r} runs into the icon')
        if mask_image is not None and not _covered(mask_image, c.rect):
            problems.append(f'{label} reaches outside the outline')
    for i, a in enumerate(page.controls):
        for b in page.controls[i + 1:]:
            if a.rect.intersects(b.rect):
                problems.append(f'controls "{a.key}" and "{b.key}" overlap')
    if page.checks:
        problems += page.checks(page)
    return problems


def _tip_problems(tip, texts):
    """A literal tip must not break the ini value; a numbered one must name
    a text of the language, short enough for a tooltip."""
    if not isinstance(tip, int):
        return _plain(tip, 99, 'tooltip')
    if tip not in texts:
        return [f'tooltip text {tip} is missing']
    if len(texts[tip]) > LONGEST_TIP:
        return [f'tooltip {texts[tip]!r} is longer than {LONGEST_TIP} characters']
    return []


def _painted_problems(page, texts, fonts, areas):
    """Painted texts that leave the page or their room, or run into one
    another; a word-wrapped text that needs more lines than its box holds."""
    problems = []
    width, height = page.size
    for p, (area, what) in zip(page.painted, areas):
        text = resolve(p.text, texts)
        font = fonts.font(*p.font)
        if p.box:
            x0, y0, x1, y1 = p.box
            lines = font.wrap(text, (x1 - x0) / font.GDI_WIDENING - 1)
            if len(lines) * p.font[0] > y1 - y0:
                problems.append(f'{what}: {len(lines)} lines do not fit the box {area}')
        elif not area.inside(width, height):
            problems.append(f'{what} at {area} leaves the page of {width} x {height}')
        if p.room is not None and area.w > p.room:
            problems.append(f'{what} needs {area.w} px, has {p.room}')
    # Lines a few pixels apart (a column of labels) share part of their
    # cells by design; texts on one row must not touch.
    for i, (a, what_a) in enumerate(areas):
        for b, what_b in areas[i + 1:]:
            one_row = abs(a.y - b.y) * 2 < min(a.h, b.h)
            if one_row and a.intersects(b):
                problems.append(f'{what_a} at {a} runs into {what_b} at {b}')
    return problems


def _covered(mask_image, rect):
    """Whether every pixel of rect lies inside the outline (non-white)."""
    region = mask_image.crop(rect.box).convert('L')
    return region.getextrema()[1] < 255
