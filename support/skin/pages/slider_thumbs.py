"""The slider thumbs every page shares: "scroll_arrow_down.bmp" points down
at a scale below its groove, "scroll_arrow_up.bmp" up at one above it. Both
are 13 x 20 and fit the 20-pixel sliders; the colour of their pixel (0, 0)
is cut away."""
from skingen.palette import KEY_COLOUR
from skingen.widgets import thumb


def thumb_files():
    return {'scroll_arrow_down.bmp': thumb('down', KEY_COLOUR),
            'scroll_arrow_up.bmp': thumb('up', KEY_COLOUR)}
