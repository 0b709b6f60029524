"""The mouse seen from above, drawn from a few smooth outlines.

``draw_mouse`` paints it with its origin (the middle of its front edge) at
(ox, oy), scaled by s, and returns where each of its buttons lies, so a page
can point at them. In drawing units the body is about 120 wide and 270 long;
the left flank carries the thumb buttons.
"""
from PIL import Image, ImageDraw

from .canvas import SCALE
from .palette import RED, RED_DARK, RED_DEEP, mix

BODY_TOP = (0x33, 0x33, 0x33)
BODY_BOTTOM = (0x1A, 0x1A, 0x1A)
RIM = (0x55, 0x55, 0x55)
BUTTON_TOP = (0x3A, 0x3A, 0x3A)
BUTTON_BOTTOM = (0x2A, 0x2A, 0x2A)
GAP = (0x10, 0x10, 0x10)
PAD = (0x3C, 0x3C, 0x3C)
WHEEL = (0x44, 0x44, 0x44)
WHEEL_DARK = (0x28, 0x28, 0x28)

# Outline of the body, clockwise from the middle of the front edge; x is
# measured from the middle line.
BODY = [(0, 0), (24, 2), (40, 12), (48, 40), (50, 90), (49, 130), (55, 175), (58, 215), (50, 248),
        (29, 266), (0, 271), (-29, 266), (-53, 248), (-63, 212), (-64, 175), (-55, 138),
        (-51, 90), (-49, 40), (-41, 12), (-24, 2)]
# The rear edge of the two main buttons, from the left flank to the right.
BUTTON_EDGE = [(-54, 122), (-28, 129), (0, 132), (28, 129), (52, 120)]


def spline(points, steps=10, closed=True):
    """A Catmull-Rom curve through points."""
    out = []
    n = len(points)
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        for k in range(steps):
            t = k / steps
            out.append(tuple(
                0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                       (-a + 3 * b - 3 * c + d) * t * t * t) for a, b, c, d in zip(p0, p1, p2, p3)))
    if not closed:
        out.append(points[-1])
    return out


def _inside(c, polygon, top, bottom):
    """Fills polygon with a vertical gradient from top to bottom."""
    xs = [x for x, _ in polygon]
    ys = [y for _, y in polygon]
    box = (int(min(xs)) - 1, int(min(ys)) - 1, int(max(xs)) + 2, int(max(ys)) + 2)
    layer = c.crop(box)
    layer.gradient((0, 0, layer.width, layer.height), top, bottom)
    mask = Image.new('L', layer.image.size, 0)
    ImageDraw.Draw(mask).polygon([((x - box[0]) * SCALE, (y - box[1]) * SCALE) for x, y in polygon],
                                 fill=255)
    c.image.paste(layer.image, (box[0] * SCALE, box[1] * SCALE), mask)


def _button_half(side):
    """One main button: from the front middle along the flank to the rear
    edge and back along it to the middle."""
    curve = [pt for pt in spline(BODY, 16) if pt[0] * side > 1.2 and pt[1] < 124]
    curve.sort(key=lambda pt: pt[1])
    edge = [pt for pt in spline(BUTTON_EDGE, 10, closed=False) if pt[0] * side > 1.2]
    if side < 0:
        edge = edge[::-1]
    edge.sort(key=lambda pt: -pt[0] * side)
    return [(side * 1.2, 0.6)] + curve + edge + [(side * 1.2, 131)]


def draw_mouse(c, ox, oy, s=1.0, glow=True):
    def p(x, y):
        return (ox + x * s, oy + y * s)

    def box(x0, y0, x1, y1):
        return (ox + x0 * s, oy + y0 * s, ox + x1 * s, oy + y1 * s)

    def poly(points):
        return [p(x, y) for x, y in points]

    if glow:
        c.glow(box(-62, 30, 62, 280), RED_DEEP, 24 * s, 0.6, ellipse=True)
        c.glow(box(-55, 40, 55, 278), (0, 0, 0), 8 * s, 0.7, ellipse=True)

    body = poly(spline(BODY, 12))
    _inside(c, body, BODY_TOP, BODY_BOTTOM)
    # the palm rest catches the light along its ridge
    c.glow(box(-22, 150, 18, 250), (0x3A, 0x3A, 0x3A), 14 * s, 0.55, ellipse=True)

    # main buttons
    for side in (-1, 1):
        half = poly(_button_half(side))
        _inside(c, half, BUTTON_TOP, BUTTON_BOTTOM)
    c.line(poly(spline(BUTTON_EDGE, 10, closed=False)), GAP, 2.4)
    c.line([p(0, 1), p(0, 131)], GAP, 2.4)
    c.line(body + [body[0]], RIM, 1.1)

    # wheel: a dark well, the rubber with its ridges and a red light
    c.rounded(box(-10, 28, 10, 98), 8 * s, fill=GAP)
    c.rounded(box(-6.5, 33, 6.5, 93), 6 * s, fill=WHEEL)
    for k in range(13):
        y = 36 + k * 4.4
        c.line([p(-5.5, y), p(5.5, y)], WHEEL_DARK, 1.2)
    c.glow(box(-1.5, 40, 1.5, 86), RED, 3 * s, 0.6)
    c.fill(box(-0.8, 40, 0.8, 86), RED)
    for direction in (-1, 1):  # tilt marks
        x = direction * 13
        c.polygon([p(x, 57), p(x, 69), p(x + direction * 4.5, 63)], fill=RIM)

    # CPI buttons behind the wheel, each with its light
    for y0, y1, lit in ((103, 114, 1.0), (117, 127, 0.45)):
        c.rounded(box(-8, y0, 8, y1), 3 * s, fill=PAD, outline=RIM, width=1)
        c.fill(box(-4, (y0 + y1) / 2 - 0.8, 4, (y0 + y1) / 2 + 0.8), mix(PAD, RED, lit))

    # profile button, ringed by light
    c.ellipse(box(-9, 150, 9, 168), fill=GAP)
    c.ellipse(box(-6.5, 152.5, 6.5, 165.5), fill=PAD, outline=RED_DARK, width=1.2)

    # buttons on the outer edge of the left button
    for y0, y1 in ((48, 70), (76, 98)):
        c.rounded(box(-45, y0, -37, y1), 3 * s, fill=PAD, outline=RIM, width=1)

    # thumb buttons on the left flank
    for y0, y1, dx in ((100, 124, 0), (136, 164, -4), (170, 200, -7)):
        x = -53 + dx
        c.rounded(box(x - 6, y0, x + 4, y1), 4 * s, fill=PAD, outline=mix(RIM, PAD, -0.3),
                  width=1)

    # light strips along both flanks and the mark at the back
    for strip in ([(-55, 150), (-59, 182), (-58, 214), (-50, 240)],
                  [(50, 150), (53, 182), (53, 214), (46, 240)]):
        pts = poly(spline(strip, 8, closed=False))
        c.line(pts, RED_DARK, 3.4)
        c.line(pts, RED, 1.3)
    c.polygon(poly([(-7, 222), (-2, 222), (-7, 238), (-12, 238)]), fill=RED)
    c.polygon(poly([(2, 222), (7, 222), (2, 238), (-3, 238)]), fill=mix(RED, BODY_BOTTOM, 0.5))

    return {
        'left': p(-24, 58), 'right': p(24, 58), 'wheel up': p(0, 40), 'wheel': p(0, 63),
        'wheel down': p(0, 87), 'tilt left': p(-14, 63), 'tilt right': p(14, 63),
        'cpi up': p(0, 108.5), 'cpi down': p(0, 122), 'profile': p(0, 159), 'g1': p(-41, 59),
        'g2': p(-41, 87), 'sniper': p(-54, 112), 'forward': p(-58, 150), 'back': p(-61, 185),
    }
