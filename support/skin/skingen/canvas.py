"""A supersampled drawing surface.

Everything is drawn at SCALE times the final size and reduced by box
averaging at the end, which gives smooth edges without depending on any
renderer's own antialiasing. Coordinates are final pixels: a box
(x0, y0, x1, y1) covers the pixels x0 .. x1 - 1 and y0 .. y1 - 1, so boxes on
whole numbers give crisp edges. The same calls give the same bytes on every
run.
"""
from PIL import Image, ImageDraw, ImageFilter

from .palette import BACKGROUND

SCALE = 4


class Canvas:
    def __init__(self, width, height, fill=BACKGROUND, image=None):
        self.width = width
        self.height = height
        self.image = image if image is not None else Image.new(
            'RGB', (width * SCALE, height * SCALE), fill)
        self.draw = ImageDraw.Draw(self.image)

    # -- geometry helpers -------------------------------------------------
    @staticmethod
    def _inclusive(box):
        x0, y0, x1, y1 = box
        return [round(x0 * SCALE), round(y0 * SCALE), round(x1 * SCALE) - 1,
                round(y1 * SCALE) - 1]

    @staticmethod
    def _points(points):
        return [(round(x * SCALE), round(y * SCALE)) for x, y in points]

    # -- filled shapes ----------------------------------------------------
    def fill(self, box, colour):
        self.draw.rectangle(self._inclusive(box), fill=colour)

    def frame(self, box, colour, width=1):
        """A border of width pixels just inside box."""
        self.draw.rectangle(self._inclusive(box), outline=colour, width=round(width * SCALE))

    def rounded(self, box, radius, fill=None, outline=None, width=1):
        self.draw.rounded_rectangle(self._inclusive(box), radius=round(radius * SCALE), fill=fill,
                                    outline=outline, width=round(width * SCALE))

    def ellipse(self, box, fill=None, outline=None, width=1):
        self.draw.ellipse(self._inclusive(box), fill=fill, outline=outline,
                          width=round(width * SCALE))

    def polygon(self, points, fill=None, outline=None):
        self.draw.polygon(self._points(points), fill=fill, outline=outline)

    def line(self, points, colour, width=1):
        self.draw.line(self._points(points), fill=colour, width=max(1, round(width * SCALE)),
                       joint='curve')

    def arc(self, box, start, end, colour, width=1):
        self.draw.arc(self._inclusive(box), start, end, fill=colour, width=round(width * SCALE))

    def hline(self, x0, x1, y, colour, thickness=1):
        self.fill((x0, y, x1, y + thickness), colour)

    def vline(self, x, y0, y1, colour, thickness=1):
        self.fill((x, y0, x + thickness, y1), colour)

    def gradient(self, box, top, bottom, radius=0, horizontal=False, stops=None):
        """A linear gradient from top to bottom (or left to right) in box,
        optionally through more colour stops and with rounded corners."""
        x0, y0, x1, y1 = self._inclusive(box)
        w, h = x1 - x0 + 1, y1 - y0 + 1
        if w <= 0 or h <= 0:
            return
        stops = list(stops) if stops else [top, bottom]
        steps = w if horizontal else h
        strip = Image.new('RGB', (steps, 1) if horizontal else (1, steps))
        for i in range(steps):
            t = i / max(1, steps - 1) * (len(stops) - 1)
            k = min(int(t), len(stops) - 2)
            a, b, f = stops[k], stops[k + 1], t - k
            colour = tuple(round(p + (q - p) * f) for p, q in zip(a, b))
            strip.putpixel((i, 0) if horizontal else (0, i), colour)
        block = strip.resize((w, h), Image.NEAREST)
        mask = None
        if radius:
            mask = Image.new('L', (w, h), 0)
            ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1],
                                                   radius=round(radius * SCALE), fill=255)
        self.image.paste(block, (x0, y0), mask)

    def glow(self, box, colour, blur, strength=1.0, radius=0, ellipse=False):
        """Soft light: the shape in box, blurred by blur pixels, laid over
        the picture in colour with the given strength (0..1)."""
        margin = blur * 3
        x0, y0, x1, y1 = box
        area = (x0 - margin, y0 - margin, x1 + margin, y1 + margin)
        ax0, ay0, ax1, ay1 = self._inclusive(area)
        w, h = ax1 - ax0 + 1, ay1 - ay0 + 1
        mask = Image.new('L', (w, h), 0)
        shape = [round((x0 - area[0]) * SCALE), round((y0 - area[1]) * SCALE),
                 round((x1 - area[0]) * SCALE) - 1, round((y1 - area[1]) * SCALE) - 1]
        md = ImageDraw.Draw(mask)
        value = round(255 * strength)
        if ellipse:
            md.ellipse(shape, fill=value)
        else:
            md.rounded_rectangle(shape, radius=round(radius * SCALE), fill=value)
        mask = mask.filter(ImageFilter.GaussianBlur(blur * SCALE))
        self.image.paste(colour, (ax0, ay0, ax0 + w, ay0 + h), mask)

    def tint(self, box, colour, strength):
        """Lays colour over box with the given strength (0..1)."""
        x0, y0, x1, y1 = self._inclusive(box)
        mask = Image.new('L', (x1 - x0 + 1, y1 - y0 + 1), round(255 * strength))
        self.image.paste(colour, (x0, y0, x1 + 1, y1 + 1), mask)

    def band(self, outer, inner, edges, colour):
        """Fills the band between a polygon and its inset along the edges
        listed (edge i runs from point i to point i + 1)."""
        n = len(outer)
        for i in edges:
            j = (i + 1) % n
            self.polygon([outer[i], outer[j], inner[j], inner[i]], fill=colour)

    # -- text ---------------------------------------------------------------
    def text(self, x, y, text, font, colour):
        """Text with its cell's top left at (x, y), as TextOut places it."""
        if not text:
            return
        face = font.file.face(round(font.em * SCALE))
        left, top, right, bottom = face.getbbox(text, anchor='ls')
        if right <= left or bottom <= top:
            return
        mask = Image.new('L', (right - left, bottom - top), 0)
        ImageDraw.Draw(mask).text((-left, -top), text, font=face, fill=255, anchor='ls')
        if font.x_scale != 1.0:
            width = max(1, round(mask.width * font.x_scale))
            mask = mask.resize((width, mask.height), Image.LANCZOS)
        px = round(x * SCALE + left * font.x_scale)
        py = round((y + font.ascent) * SCALE) + top
        self.image.paste(colour, (px, py, px + mask.width, py + mask.height), mask)

    def text_in(self, box, text, font, colour, align='centre'):
        """One line of text vertically centred in box, aligned left, centre
        or right (DrawText with DT_SINGLELINE | DT_VCENTER)."""
        x0, y0, x1, y1 = box
        width = font.measure(text)
        if align == 'left':
            x = x0
        elif align == 'right':
            x = x1 - width
        else:
            x = x0 + (x1 - x0 - width) / 2
        y = y0 + (y1 - y0 - font.height) / 2
        self.text(x, y, text, font, colour)

    def text_wrapped(self, box, text, font, colour):
        """Word-wrapped text from the top left of box (DT_WORDBREAK)."""
        x0, y0, x1, _ = box
        for i, line in enumerate(font.wrap(text, x1 - x0)):
            self.text(x0, y0 + i * font.height, line, font, colour)

    # -- regions ------------------------------------------------------------
    def copy(self):
        return Canvas(self.width, self.height, image=self.image.copy())

    def crop(self, box):
        """A new canvas holding a copy of box."""
        x0, y0, x1, y1 = box
        return Canvas(x1 - x0, y1 - y0,
                      image=self.image.crop((x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE)))

    def put(self, part, x, y):
        self.image.paste(part.image, (x * SCALE, y * SCALE))

    def final(self):
        """The picture at its final size."""
        return self.image.reduce(SCALE)
