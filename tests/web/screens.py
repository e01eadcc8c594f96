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


def count(image, box, test):
    """The pixels within box (left, top, right, bottom) whose colour passes test."""
    return sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2]) if test(image.getpixel((x, y))))


def off_colours(image, box, colours, tolerance=2):
    """How many pixels within box lie off every one of colours (CSS rgb()
    or rgba() values), and how many it holds."""
    flat = [tuple(int(float(part)) for part in c[c.index('(') + 1 : -1].split(',')[:3]) for c in colours]
    pixels = image.crop(box).getdata()
    return sum(1 for p in pixels if not any(near(p, c, tolerance) for c in flat)), len(pixels)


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
    return {
        (x, y)
        for y in range(inset, cell.height - inset)
        for x in range(inset, cell.width - inset)
        if sum(abs(a - b) for a, b in zip(cell.getpixel((x, y)), rim)) > 96
    }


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


def _linear(v):
    c = v / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _lab(pixel):
    r, g, b = (_linear(v) for v in pixel)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def delta_e(p, q):
    """CIE 1976 colour difference."""
    return sum((a - b) ** 2 for a, b in zip(_lab(p), _lab(q))) ** 0.5


def shape_in(cell, plain, bevel=2, clear=20):
    """The shape a cell shows, read from its pixels as the desktop's symbols
    test reads it (tests/presentation/tst_cellsymbols.cpp, ShapeIn): those
    inside the bevel that stand clearly apart from the same cell in the plain
    look, measured by their bounding box. 'none' when there are none,
    'unknown' for no shape named here."""
    on = set()
    for y in range(bevel, cell.height - bevel):
        for x in range(bevel, cell.width - bevel):
            if delta_e(cell.getpixel((x, y)), plain.getpixel((x, y))) > clear:
                on.add((x, y))
    if not on:
        return 'none'
    left, right = min(x for x, _ in on), max(x for x, _ in on)
    top, bottom = min(y for _, y in on), max(y for _, y in on)
    width, height = right - left + 1, bottom - top + 1

    def row(y):
        return sum((x, y) in on for x in range(left, right + 1))

    def corner(x, y, dx, dy):
        return bool({(x, y), (x + dx, y), (x, y + dy), (x + dx, y + dy)} & on)

    qx, qy = width // 4, height // 4
    diagonals = all(
        p in on
        for p in ((left + qx, top + qy), (right - qx, top + qy), (left + qx, bottom - qy), (right - qx, bottom - qy))
    )
    centre_x, centre_y = left + (width - 1) // 2, top + (height - 1) // 2
    top_middle = (centre_x, top + 1) in on
    left_middle = (left + 1, centre_y) in on
    fill = len(on) / (width * height)
    if row(top + 1) * 3 < row(bottom - 1) and not corner(left, top, 1, 1):
        return 'triangle'
    if fill > 0.9:
        return 'square'
    if diagonals and not top_middle and not left_middle and (centre_x, centre_y) in on:
        return 'cross'
    if not corner(left, top, 1, 1) and top_middle and fill > 0.6:
        return 'circle'
    return 'unknown'
