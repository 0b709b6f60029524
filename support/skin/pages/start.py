"""CDlgStart, the start page (551 x 301): one picture for every state, no
controls. The brand, four facts about the mouse (icons in the picture, the
texts painted by the page in the user's language) and the mouse itself."""
from PIL import Image, ImageDraw

from skingen import icons
from skingen.canvas import SCALE, Canvas
from skingen.layout import Page, Painted, SinglePicture
from skingen.mouse_art import BODY, draw_mouse, spline
from skingen.palette import BACKGROUND, HAIRLINE, MUTED, RED, RED_DEEP, TEXT, TEXT_DIM, mix

from .common import CONTENT_SIZE

# The facts: an icon and the text the page paints right of it, from its
# top row down, FACT_STEP apart.
FACTS = [
    (lambda c, b, col: icons.mouse(c, b, col, RED), 1001),
    (icons.home, 1002),
    (lambda c, b, col: icons.gauge(c, b, col, RED), 1003),
    (icons.clock, 1004),
]
FACT_TOP, FACT_STEP = 146, 34
FACT_TEXT_X, FACT_TEXT_DY = 68, 3
FACT_FONT = (17, 7)
FACT_COLOUR = (0xD8, 0xD8, 0xD8)
# Where the texts end: the hairline above them, short of the mouse.
FACT_ROOM = 300 - FACT_TEXT_X


def _spaced(c, x, y, text, font, colour, spacing):
    for ch in text:
        c.text(x, y, ch, font, colour)
        x += font.measure(ch) + spacing
    return x


def _tilted_mouse(c, cx, cy, angle, scale):
    """The mouse, turned by angle degrees, centred on (cx, cy)."""
    w, h = 200, 300
    art = Canvas(w, h, fill=BACKGROUND)
    draw_mouse(art, w / 2, 15, scale, glow=False)
    silhouette = Image.new('L', (w * SCALE, h * SCALE), 0)
    outline = [((w / 2 + x * scale) * SCALE, (15 + y * scale) * SCALE) for x, y in spline(BODY, 12)]
    ImageDraw.Draw(silhouette).polygon(outline, fill=255)
    # thumb buttons stand out of the outline: keep them too
    ImageDraw.Draw(silhouette).rectangle(
        [(w / 2 - 68 * scale) * SCALE, (15 + 98 * scale) * SCALE, (w / 2 - 40 * scale) * SCALE,
         (15 + 202 * scale) * SCALE], fill=255)
    picture = art.image.rotate(angle, Image.BICUBIC, expand=True, fillcolor=BACKGROUND)
    mask = silhouette.rotate(angle, Image.BICUBIC, expand=True, fillcolor=0)
    x = round(cx * SCALE - picture.width / 2)
    y = round(cy * SCALE - picture.height / 2)
    c.image.paste(picture, (x, y), mask)


def _backdrop(kit):
    title = kit.font(58, 0)
    tag = kit.font(15, 0)

    def draw(c):
        w, h = CONTENT_SIZE
        c.fill((0, 0, w, h), BACKGROUND)
        # light from the right, where the mouse lies
        c.glow((330, 20, 560, 300), RED_DEEP, 40, 0.8, ellipse=True)
        for k in range(9):
            x = 300 + k * 34
            c.polygon([(x, h), (x + 14, h), (x + 150, 0), (x + 136, 0)],
                      fill=mix(BACKGROUND, (0x2A, 0x2A, 0x2A), 0.35))
        _tilted_mouse(c, 440, 150, -28, 0.9)
        # brand
        x = 32
        for i, colour in enumerate((RED, mix(RED, BACKGROUND, 0.45))):
            dx = x + i * 11
            c.polygon([(dx + 10, 48), (dx + 18, 48), (dx + 8, 92), (dx, 92)], fill=colour)
        _spaced(c, 68, 38, 'TALVO', title, TEXT, 5)
        _spaced(c, 70, 100, 'GAMING MOUSE', tag, MUTED, 4)
        c.fill((32, 128, 300, 129), HAIRLINE)
        c.fill((32, 127, 80, 129), RED)
        for i, (icon, _) in enumerate(FACTS):
            y = FACT_TOP + i * FACT_STEP
            icon(c, (32, y, 56, y + 24), TEXT_DIM)
    return draw


def page(kit):
    painted = [Painted(text, FACT_FONT, FACT_COLOUR,
                       at=(FACT_TEXT_X, FACT_TOP + i * FACT_STEP + FACT_TEXT_DY), room=FACT_ROOM)
               for i, (_, text) in enumerate(FACTS)]
    return Page('start', 'CDlgStart', CONTENT_SIZE, SinglePicture('start.JPG', 'page_mask.bmp'),
                _backdrop(kit), painted=painted)
