"""Fonts sized the way Windows sizes them.

The pages ask GDI for fonts by cell height and average character width
(CreateFont with a positive height and a width). GDI scales the face so that
ascent plus descent (the OS/2 "win" metrics) fill the cell and stretches it
horizontally so that the average character width (OS/2 xAvgCharWidth) is the
width asked for. ``WinFont`` reproduces that, so the generator measures texts
as the pages will draw them and draws its own few texts the same way.
"""
import functools
import struct

from PIL import ImageFont


class FontFile:
    """A TrueType file with the metrics GDI uses."""

    def __init__(self, path):
        self.path = path
        with open(path, 'rb') as f:
            data = f.read()
        tables = {}
        (count,) = struct.unpack('>H', data[4:6])
        for i in range(count):
            tag, _, offset, _ = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
            tables[tag] = offset
        head, os2 = tables[b'head'], tables[b'OS/2']
        (self.units_per_em,) = struct.unpack('>H', data[head + 18:head + 20])
        (self.avg_char_width,) = struct.unpack('>h', data[os2 + 2:os2 + 4])
        self.win_ascent, self.win_descent = struct.unpack('>HH', data[os2 + 74:os2 + 78])

    @functools.lru_cache(maxsize=None)
    def face(self, size):
        """The face at a pixel em size (cached; sizes are few)."""
        return ImageFont.truetype(self.path, size=size)

    def font(self, height, width=0):
        return WinFont(self, height, width)


class WinFont:
    """CreateFont(height, width) of one face: measuring and glyph masks."""

    # Glyphs are rasterised at this many times the final size, for exact
    # measuring and for supersampled drawing.
    OVERSAMPLE = 16

    def __init__(self, font_file, height, width=0):
        self.file = font_file
        self.height = height
        self.width = width
        cell_units = font_file.win_ascent + font_file.win_descent
        self.em = height * font_file.units_per_em / cell_units
        self.ascent = height * font_file.win_ascent / cell_units
        natural_avg = font_file.avg_char_width * self.em / font_file.units_per_em
        self.x_scale = width / natural_avg if width else 1.0

    def _face(self, scale):
        return self.file.face(round(self.em * scale))

    def measure(self, text):
        """Width in pixels of text drawn in one line, as the glyph outlines
        give it."""
        face = self._face(self.OVERSAMPLE)
        return face.getlength(text) * self.x_scale / self.OVERSAMPLE

    # GDI places every glyph on whole pixels and hinting widens narrow
    # glyphs: texts come out up to a tenth wider than their outlines (seen
    # under Wine with these fonts). Checks of free space use this bound.
    GDI_WIDENING = 1.12

    def bound(self, text):
        """A width GDI does not exceed for text: for checks of free space."""
        return self.measure(text) * self.GDI_WIDENING + 1

    def extent(self, text):
        """(width, height) of the text's cell, as GetTextExtentPoint gives."""
        return self.measure(text), float(self.height)

    def wrap(self, text, width):
        """Lines of text broken at blanks to fit width (DrawText's word break)."""
        lines, line = [], ''
        for word in text.split(' '):
            candidate = f'{line} {word}' if line else word
            if line and self.measure(candidate) > width:
                lines.append(line)
                line = word
            else:
                line = candidate
        if line:
            lines.append(line)
        return lines
