"""Windows icon files (.ico) from RGBA pixel rows: 32-bit images with their
alpha, an all-opaque AND mask, one entry per size."""
import struct


def icon_image(pixels):
    """One icon image (BITMAPINFOHEADER, bottom-up BGRA rows, AND mask) from
    square rows of (r, g, b, a)."""
    size = len(pixels)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    data = bytearray()
    for row in reversed(pixels):  # bottom-up
        for r, g, b, a in row:
            data += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray(mask_row * size)  # all opaque: alpha decides
    return header + bytes(data) + bytes(mask)


def icon_bytes(images_by_size):
    """The file: a directory of the images, then the images, by size."""
    sizes = sorted(images_by_size)
    images = [icon_image(images_by_size[s]) for s in sizes]
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for s, image in zip(sizes, images):
        out += struct.pack('<BBBBHHII', s % 256, s % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for image in images:
        out += image
    return bytes(out)


def rgba_rows(image):
    """Pixel rows of a PIL RGBA picture."""
    w, h = image.size
    data = list(image.getdata())
    return [data[y * w:(y + 1) * w] for y in range(h)]
