"""Option's own pictures, compiled into the program as resources: the scroll
bar picture (bitmap 145), the icons of the macro event list (bitmaps 141,
142, 143 and 150, black is their transparent colour) and the arrow of popup
menu entries that open a submenu (icon 147). Drawn in the skin's style."""
import io
import os

from PIL import Image

from .canvas import Canvas
from .icon_file import icon_bytes, rgba_rows
from .palette import BACKGROUND, RED, RED_DARK, RED_MID, TEXT, mix

CELL_W, CELL_H = 13, 16  # the scroll bar picture: 9 x 3 cells
TRACK = (0x1A, 0x1A, 0x1A)
TRACK_EDGE = (0x2C, 0x2C, 0x2C)
THUMB = {0: (0x4C, 0x4C, 0x4C), 1: (0x6E, 0x6E, 0x6E), 2: RED_MID}
ARROW = {0: (0x8C, 0x8C, 0x8C), 1: TEXT, 2: TEXT}
LIST_BACKGROUND = BACKGROUND


def _arrow(c, cx, cy, direction, colour, size=3.2):
    d = size
    points = {
        'up': [(cx - d, cy + d * 0.55), (cx + d, cy + d * 0.55), (cx, cy - d * 0.65)],
        'down': [(cx - d, cy - d * 0.55), (cx + d, cy - d * 0.55), (cx, cy + d * 0.65)],
        'left': [(cx + d * 0.55, cy - d), (cx + d * 0.55, cy + d), (cx - d * 0.65, cy)],
        'right': [(cx - d * 0.55, cy - d), (cx - d * 0.55, cy + d), (cx + d * 0.65, cy)],
    }[direction]
    c.polygon(points, fill=colour)


def scroll_bar_picture():
    """117 x 48: columns up, down, thumb, track (vertical bar), left, right,
    thumb, track (horizontal bar), corner; rows normal, hover, pressed. The
    thumbs keep 6-pixel end caps that the bar copies 1:1 and a middle that
    it repeats; the horizontal cells are drawn for a bar 13 thick."""
    c = Canvas(CELL_W * 9, CELL_H * 3, fill=TRACK)
    for row in range(3):
        y0 = row * CELL_H
        for col in range(9):
            x0 = col * CELL_W
            horizontal = 4 <= col <= 7
            if horizontal:
                c.hline(x0, x0 + CELL_W, y0, TRACK_EDGE)
            else:
                c.vline(x0, y0, y0 + CELL_H, TRACK_EDGE)
        cx_v, cy = CELL_W / 2 + 0.5, y0 + CELL_H / 2
        for col, direction in ((0, 'up'), (1, 'down')):
            x0 = col * CELL_W
            if row == 2:
                c.rounded((x0 + 2, y0 + 2, x0 + CELL_W - 1, y0 + CELL_H - 2), 2, fill=RED_DARK)
            elif row == 1:
                c.rounded((x0 + 2, y0 + 2, x0 + CELL_W - 1, y0 + CELL_H - 2), 2,
                          fill=mix(TRACK, TEXT, 0.12))
            _arrow(c, x0 + cx_v, cy, direction, ARROW[row])
        # vertical thumb: rounded caps in rows 0..5 and 10..15, straight middle
        x0 = 2 * CELL_W
        c.rounded((x0 + 3, y0, x0 + CELL_W - 2, y0 + CELL_H), 3.5, fill=THUMB[row])
        # horizontal arrows and thumb: the bar squeezes these cells to 13 high
        for col, direction in ((4, 'left'), (5, 'right')):
            x0 = col * CELL_W
            if row:
                c.rounded((x0 + 1, y0 + 3, x0 + CELL_W - 1, y0 + CELL_H - 2), 2,
                          fill=RED_DARK if row == 2 else mix(TRACK, TEXT, 0.12))
            _arrow(c, x0 + CELL_W / 2, cy + 0.5, direction, ARROW[row])
        x0 = 6 * CELL_W
        c.rounded((x0, y0 + 4, x0 + CELL_W, y0 + CELL_H - 3), 4, fill=THUMB[row])
    return c.final()


def _icon(size, draw, colour_key=(0, 0, 0)):
    """A list icon: drawn over the list background, every pixel the shape
    does not reach at least half-way is the transparent black."""
    w, h = size
    art = Canvas(w, h, fill=LIST_BACKGROUND)
    shape = Canvas(w, h, fill=(0, 0, 0))
    draw(art, False)
    draw(shape, True)
    picture = art.final()
    cover = shape.final().convert('L').point(lambda v: 255 if v >= 100 else 0)
    out = Image.new('RGB', (w, h), colour_key)
    out.paste(picture, (0, 0), cover)
    # keep drawn pixels from ever being the transparent colour itself
    pixels = [(max(r, 1), g, b) if m else (0, 0, 0)
              for (r, g, b), m in zip(out.getdata(), cover.getdata())]
    out.putdata(pixels)
    return out


def key_arrow(pointing_down):
    """11 x 14: an arrow, red pointing down for a key press, light pointing
    up for a release."""
    colour = RED if pointing_down else (0xC8, 0xC8, 0xC8)

    def draw(c, solid):
        fill = (255, 255, 255) if solid else colour
        if pointing_down:
            c.fill((4, 1, 7, 8), fill)
            c.polygon([(0.5, 7), (10.5, 7), (5.5, 13.2)], fill=fill)
        else:
            c.fill((4, 6, 7, 13), fill)
            c.polygon([(0.5, 7), (10.5, 7), (5.5, 0.8)], fill=fill)
    return _icon((11, 14), draw)


def delay_clock():
    """15 x 15: a clock face for a pause."""
    def draw(c, solid):
        ring = (255, 255, 255) if solid else (0xB8, 0xB8, 0xB8)
        hand = (255, 255, 255) if solid else RED
        c.ellipse((0.5, 0.5, 14.5, 14.5), outline=ring, width=1.6)
        c.line([(7.5, 3.2), (7.5, 7.5), (10.8, 9.2)], hand, 1.5)
    return _icon((15, 15), draw)


def mouse_symbol():
    """17 x 17: a mouse with its left button lit, for mouse button events."""
    def draw(c, solid):
        body = (255, 255, 255) if solid else (0xC8, 0xC8, 0xC8)
        accent = (255, 255, 255) if solid else RED
        c.rounded((3.5, 0.5, 13.5, 16.5), 5, outline=body, width=1.4)
        c.line([(3.5, 7), (13.5, 7)], body, 1.2)
        c.line([(8.5, 0.5), (8.5, 7)], body, 1.2)
        c.polygon([(4.6, 6.3), (8, 6.3), (8, 1.6), (6.2, 1.8), (4.6, 3.6)], fill=accent)
    return _icon((17, 17), draw)


def submenu_arrow_icon():
    """Icon 147: drawn at (right - 19, top - 9) of a 20-pixel menu entry, so
    the arrow sits at x 7..12 and around row 19 of the 32 x 32 image; the
    16 x 16 image has it centred."""
    def image(size, cx, cy, d):
        c = Canvas(size, size, fill=(0, 0, 0))
        c.polygon([(cx - d * 0.55, cy - d), (cx - d * 0.55, cy + d), (cx + d * 0.7, cy)],
                  fill=(255, 255, 255))
        alpha = c.final().convert('L')
        rgba = Image.new('RGBA', (size, size), (0xDC, 0xDC, 0xDC, 0))
        rgba.putalpha(alpha)
        return rgba_rows(rgba)
    return icon_bytes({32: image(32, 9.5, 19, 4), 16: image(16, 8, 8, 4)})


def _bmp(image):
    out = io.BytesIO()
    image.save(out, 'BMP')
    return out.getvalue()


def all_pictures():
    """File name -> bytes of every picture."""
    return {
        'scroll_bar.bmp': _bmp(scroll_bar_picture()),
        'event_key_down.bmp': _bmp(key_arrow(True)),
        'event_key_up.bmp': _bmp(key_arrow(False)),
        'event_delay.bmp': _bmp(delay_clock()),
        'event_mouse.bmp': _bmp(mouse_symbol()),
        'submenu_arrow.ico': submenu_arrow_icon(),
    }


def write_all(folder):
    os.makedirs(folder, exist_ok=True)
    for name, data in all_pictures().items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)

