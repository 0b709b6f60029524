"""Contact sheets: every page in each of its states, with the rectangles of
its controls outlined, and a preview of the page as the program will show
it (captions and painted texts drawn over the normal picture)."""
from PIL import Image, ImageDraw

from .canvas import Canvas
from .layout import ScreenNames, resolve

OUTLINE_CONTROL = (0, 200, 255)
OUTLINE_TEXT = (255, 200, 0)
OUTLINE_RESERVED = (0, 220, 90)
SHEET_BACKGROUND = (48, 48, 52)
LABEL = (220, 220, 220)


def _outlined(picture, page, kit):
    image = picture.copy()
    draw = ImageDraw.Draw(image)
    for control in page.controls:
        r = control.rect
        draw.rectangle([r.x, r.y, r.right - 1, r.bottom - 1], outline=OUTLINE_CONTROL)
    for painted in page.painted:
        r = painted.area(kit.texts, kit.fonts)
        draw.rectangle([r.x, r.y, r.right - 1, r.bottom - 1], outline=OUTLINE_TEXT)
    for reserved in page.reserved:
        r = reserved.rect
        draw.rectangle([r.x, r.y, r.right - 1, r.bottom - 1], outline=OUTLINE_RESERVED)
    return image


def preview(pictures, page, kit, state='normal', chosen=()):
    """The page as shown: captions on the controls, painted texts, and the
    parts outside the mask blanked. A control that shows another state in
    use (a label cut from the down picture, the current CPI level) names it
    in its widget's preview_state; the keys in chosen show their down image
    (a checked tab, the chosen colour)."""
    from .canvas import SCALE
    picture = pictures[state].copy()
    for control in page.controls:
        shown = 'down' if control.key in chosen else getattr(control.widget, 'preview_state', None)
        if shown:
            picture.paste(pictures[shown].crop(control.rect.box), control.rect.box[:2])
    canvas = Canvas(*page.size, image=picture.resize(
        (page.size[0] * SCALE, page.size[1] * SCALE), Image.NEAREST))
    for control in page.controls:
        cap = control.caption
        if not cap:
            continue
        text = resolve(cap.text, kit.texts)
        x0, y0, x1, y1 = cap.area(control.rect.w, control.rect.h)
        r = control.rect
        colour = cap.colours.get('down' if control.key in chosen else state, (0xFD, 0xFD, 0xFD))
        canvas.text_in((r.x + x0, r.y + y0, r.x + x1, r.y + y1), text, kit.font(*cap.font), colour,
                       'left' if cap.align == 'left' else 'centre')
    for control in page.controls:
        if hasattr(control.widget, 'preview'):
            control.widget.preview(canvas, control.rect, kit)
    for reserved in page.reserved:
        _list_entries(canvas, reserved, kit)
    for painted in page.painted:
        font = kit.font(*painted.font)
        text = resolve(painted.text, kit.texts)
        if painted.box:
            canvas.text_wrapped(painted.box, text, font, painted.colour)
        else:
            canvas.text(painted.at[0], painted.at[1], text, font, painted.colour)
    return canvas.final()


LIST_SELECTION = (0x9B, 0x1F, 0x1F)  # the lists' highlight colour


def _list_entries(canvas, reserved, kit):
    """A list as it shows its entries: 18-pixel lines, the first one chosen."""
    r = reserved.rect
    font = kit.font(17, 6)
    for i, text_id in enumerate(reserved.items):
        top = r.y + 1 + i * 18
        if top + 18 > r.bottom - 1:
            break
        if i == 0:
            canvas.fill((r.x + 6, top, r.right - 1, top + 18), LIST_SELECTION)
        canvas.text(r.x + 6, top, kit.text(text_id), font, (0xFF, 0xFF, 0xFF))


def sheet(page, pictures, mask, kit):
    """One page: preview and each state with outlines, side by side."""
    states = ['normal', 'over', 'down'] + (['disabled'] if isinstance(page.files, ScreenNames)
                                           else [])
    shown = preview(pictures, page, kit)
    outside = mask.convert('L').point(lambda v: 255 if v == 255 else 0)
    shown = Image.composite(Image.new('RGB', page.size, SHEET_BACKGROUND), shown, outside)
    panels = [('preview', shown)] + [(s, _outlined(pictures[s], page, kit)) for s in states]
    w, h = page.size
    gap, top = 16, 26
    columns = 2 if w > 500 else len(panels)
    rows = (len(panels) + columns - 1) // columns
    out = Canvas(columns * (w + gap) + gap, rows * (h + top + gap) + top + gap,
                 fill=SHEET_BACKGROUND)
    label_font = kit.font(16, 0)
    out.text(gap, 4, f'{page.name}  ({page.window}, {w} x {h})', label_font, LABEL)
    image = out.final()
    canvas = Canvas(image.width, image.height, image=image.resize(
        (image.width * 4, image.height * 4), Image.NEAREST))
    placements = []
    for i, (name, picture) in enumerate(panels):
        x = gap + (i % columns) * (w + gap)
        y = top + gap + (i // columns) * (h + top + gap)
        canvas.text(x, y - 19, name, label_font, LABEL)
        placements.append((picture, x, y))
    result = canvas.final()
    for picture, x, y in placements:
        result.paste(picture, (x, y))
    return result


# Where the child pages sit in the main window.
LEFT_COLUMN_AT = (21, 379)
PICTURE_AT = (165, 63)
CONTENT_AT = (209, 372)


def window(main, main_mask, tabs, picture, content):
    """The main window as a user sees it: its preview with a tab bar, the
    mouse picture and one content page in their places, cut to its outline."""
    shown = main.copy()
    shown.paste(tabs, LEFT_COLUMN_AT)
    shown.paste(picture, PICTURE_AT)
    shown.paste(content, CONTENT_AT)
    outside = main_mask.convert('L').point(lambda v: 255 if v == 255 else 0)
    backdrop = Image.new('RGB', main.size, SHEET_BACKGROUND)
    return Image.composite(backdrop, shown, outside)
