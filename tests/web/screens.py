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


def side_by_side(left, right):
    both = Image.new('RGB', (left.width + right.width + 16, max(left.height, right.height)), (255, 255, 255))
    both.paste(left, (0, 0))
    both.paste(right, (left.width + 16, 0))
    return both
