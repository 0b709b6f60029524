"""Renders page descriptions into the files of the skin folder."""
import io
import os

from PIL import Image, ImageDraw

from .canvas import Canvas
from .layout import STATES, FixedNames, ScreenNames, SinglePicture, check
from .palette import BACKGROUND


class Kit:
    """What page descriptions draw and measure with: the stand-in font and
    the texts of the language modules. `texts` are those the previews show;
    `languages` maps each language to its texts, all of which the checks
    hold against every page (by default the one language of `texts`)."""

    def __init__(self, fonts, texts, languages=None):
        self.fonts = fonts
        self.texts = texts
        self.languages = languages or {'en': texts}

    def in_language(self, language):
        """The same kit showing another language's texts."""
        return Kit(self.fonts, self.languages[language], self.languages)

    def font(self, height, width=0):
        return self.fonts.font(height, width)

    def text(self, text_id):
        return self.texts[text_id]


def render_mask(page):
    """The page's mask: black inside the outline, white outside."""
    width, height = page.size
    image = Image.new('RGB', (width, height), (0, 0, 0))
    if page.mask:
        image.paste((255, 255, 255), (0, 0, width, height))
        page.mask(ImageDraw.Draw(image))
    return image


def render_states(page, states=STATES):
    """The page's pictures by state, at their final size."""
    base = Canvas(*page.size, fill=BACKGROUND)
    page.backdrop(base)
    for control in page.controls:
        control.widget.decorate(base, control.rect)
    pictures = {}
    for state in states:
        canvas = base.copy()
        for control in page.controls:
            r = control.rect
            part = canvas.crop(r.box)
            control.widget.paint(part, r.w, r.h, state)
            canvas.put(part, r.x, r.y)
        pictures[state] = canvas.final()
    return pictures


def jpeg_bytes(image):
    out = io.BytesIO()
    # Baseline, full colour resolution: red edges on dark grey stay crisp.
    image.save(out, 'JPEG', quality=95, subsampling=0, optimize=False, progressive=False)
    return out.getvalue()


def bmp_bytes(image):
    out = io.BytesIO()
    image.convert('RGB').save(out, 'BMP')
    return out.getvalue()


def ini_bytes(page):
    lines = []
    if isinstance(page.files, ScreenNames):
        lines.append('[SCREEN]')
        lines += [f'{key}={value}' for key, value in page.files.screen_section()]
        lines.append('')
    lines.append('[BUTTONINFO]')
    for control in sorted(page.controls, key=lambda c: int(c.key)):
        lines.append(f'{control.key}={control.ini_value()}')
    return ('\r\n'.join(lines) + '\r\n').encode('ascii')


class SkinWriter:
    """Collects the files of the skin folder; a file that two pages share
    (a mask, an ini file) must come out the same from both."""

    def __init__(self):
        self.files = {}
        self.owners = {}

    def add(self, name, data, owner):
        if name in self.files and self.files[name] != data:
            raise ValueError(f'{name} differs between {self.owners[name]} and {owner}')
        self.files[name] = data
        self.owners.setdefault(name, owner)

    def write(self, folder):
        os.makedirs(folder, exist_ok=True)
        for name in sorted(self.files):
            with open(os.path.join(folder, name), 'wb') as f:
                f.write(self.files[name])


def build_page(page, kit, writer):
    """Checks a page and adds its files to writer; returns its pictures."""
    mask = render_mask(page)
    problems = []
    for language, texts in kit.languages.items():
        problems += [f'{language}: {p}' for p in check(page, texts, kit.fonts, mask)]
    if problems:
        raise ValueError(f'page {page.name}:\n  ' + '\n  '.join(problems))
    files = page.files
    pictures = render_states(page)
    names = files.pictures()
    if isinstance(files, SinglePicture):
        writer.add(files.name, jpeg_bytes(pictures['normal']), page.name)
    else:
        for state in STATES:
            if isinstance(files, FixedNames) and state == 'disabled':
                continue  # the disabled picture is the normal one
            writer.add(names[state], jpeg_bytes(pictures[state]), page.name)
    writer.add(files.mask, bmp_bytes(mask), page.name)
    if files.ini:
        writer.add(files.ini, ini_bytes(page), page.name)
    return pictures, mask
