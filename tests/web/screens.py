# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Screenshots of the page beside the desktop window's: where the lavender
client area starts and ends, what the cells and the emblem show. Fonts may
differ between the two, so text is only counted, never compared pixel by pixel."""
import io

from PIL import Image

LAVENDER = (192, 192, 255)


def load(png_bytes_or_path):
    if isinstance(png_bytes_or_path, bytes):
        png_bytes_or_path = io.BytesIO(png_bytes_or_path)
    return Image.open(png_bytes_or_path).convert('RGB')


def near(a, b, tolerance=3):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def client_rows(image, x=229):
    """First and one-past-last row of the lavender run at column x."""
    rows = [y for y in range(image.height) if near(image.getpixel((x, y)), LAVENDER)]
    if not rows:
        return None
    top = rows[0]
    bottom = top
    while bottom < image.height and near(image.getpixel((x, bottom)), LAVENDER):
        bottom += 1
    return top, bottom


def state_of(colour):
    """The cell state a colour shows: 1 red, 2 green, 3 blue, 0 a grey face."""
    r, g, b = colour
    if r > 200 and g < 60 and b < 60:
        return 1
    if g > 200 and r < 60 and b < 60:
        return 2
    if b > 200 and r < 60 and g < 60:
        return 3
    if abs(r - g) < 12 and abs(g - b) < 12 and r > 180:
        return 0
    return -1


def red_pixels(image, box):
    return sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2]) if state_of(image.getpixel((x, y))) == 1)


def mean_difference(a, b, box_a, box_b):
    pa, pb = a.crop(box_a).getdata(), b.crop(box_b).getdata()
    total = sum(abs(x - y) for p, q in zip(pa, pb) for x, y in zip(p, q))
    return total / (len(pa) * 3)


def symbol_mask(cell, inset=4):
    """The pixels of a cell's symbol: those far from the colour at the cell's
    rim, inside the bevel, as a set of (x, y)."""
    rim = cell.getpixel((inset, inset))
    return {(x, y) for y in range(inset, cell.height - inset) for x in range(inset, cell.width - inset)
            if sum(abs(a - b) for a, b in zip(cell.getpixel((x, y)), rim)) > 96}


def within_a_pixel(a, b):
    """Whether every pixel of each mask lies within one pixel of the other's."""
    def near(mask, other):
        return all(any((x + dx, y + dy) in other for dx in (-1, 0, 1) for dy in (-1, 0, 1)) for x, y in mask)
    return near(a, b) and near(b, a)


def side_by_side(left, right):
    both = Image.new('RGB', (left.width + right.width + 16, max(left.height, right.height)), (255, 255, 255))
    both.paste(left, (0, 0))
    both.paste(right, (left.width + 16, 0))
    return both
