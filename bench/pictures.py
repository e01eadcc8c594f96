#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The opening pictures' files against the drawing itself (not a test):

    bench/pictures.py [--avif] [--levels] [ARTGEN]

ARTGEN is the art generator (build-test/art/generate/zentile_artgen by
default); it draws every opening picture at every scale losslessly
(--lossless), and each encoding is compared with that drawing by PSNR over
R, G and B, PSNR over luma (BT.601) and SSIM over luma (11 x 11 Gaussian
window, sigma 1.5). An encoding holds the look where none of the three is
below the committed JPEG's, picture by picture.

Prints the bytes per scale (the seven pictures) of the committed JPEGs and
WebPs (art/) and of other encodings of the drawing (WebP lossless, WebP
lossy at quality 100; with --avif, AVIF at the settings below, which takes
minutes), with how many pictures hold the look and the weakest margin, and
the program icon's PNGs against WebP and AVIF lossless. --levels tries
WebP's near-lossless levels, to show which is the strongest that holds the
look everywhere. Needs cwebp, dwebp (webp), avifenc, avifdec (libavif-bin),
python3-numpy and python3-pil: bash bench/setup.sh."""
import os
import shutil
import subprocess
import sys
import tempfile

import numpy
from PIL import Image

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
ART = os.path.join(ROOT, 'art')
SCALES = [1, 2, 3, 4, 5]
PICTURES = 7
# AVIF from the drawing with libaom, colour at full resolution (4:2:0 blurs
# the red and blue edges below the JPEG's), one quantizer for every picture:
# the largest at which all hold the look, at the default speed and at a
# slower one.
AVIF = {
    'AVIF 4:4:4, quantizer 18, speed 6': ['-s', '6', '--min', '18', '--max', '18'],
    'AVIF 4:4:4, quantizer 22, speed 4': ['-s', '4', '--min', '22', '--max', '22'],
}


def name(index, scale):
    return 'opening%d%s' % (index, '' if scale == 1 else '@%dx' % scale)


def pixels(path, work):
    """The file's pixels as RGB, decoded by the format's own tool where PIL has none."""
    if path.endswith('.avif'):
        png = os.path.join(work, 'decoded.png')
        subprocess.run(['avifdec', path, png], check=True, capture_output=True)
        path = png
    with Image.open(path) as image:
        return numpy.asarray(image.convert('RGB'), dtype=numpy.float64)


def luma(rgb):
    return rgb[..., 0] * 0.299 + rgb[..., 1] * 0.587 + rgb[..., 2] * 0.114


def psnr(a, b):
    mse = numpy.mean((a - b) ** 2)
    return float('inf') if mse == 0 else 10 * numpy.log10(255**2 / mse)


WINDOW = numpy.exp(-((numpy.arange(11) - 5) ** 2) / (2 * 1.5**2))
WINDOW /= WINDOW.sum()


def blur(x):
    h, w = x.shape
    rows = sum(WINDOW[k] * x[:, k : w - 10 + k] for k in range(11))
    return sum(WINDOW[k] * rows[k : h - 10 + k, :] for k in range(11))


def ssim(x, y):
    c1, c2 = (0.01 * 255) ** 2, (0.03 * 255) ** 2
    mx, my = blur(x), blur(y)
    sxx, syy, sxy = blur(x * x) - mx * mx, blur(y * y) - my * my, blur(x * y) - mx * my
    return float(numpy.mean((2 * mx * my + c1) * (2 * sxy + c2) / ((mx * mx + my * my + c1) * (sxx + syy + c2))))


def fidelity(drawing, encoded):
    return psnr(drawing, encoded), psnr(luma(drawing), luma(encoded)), ssim(luma(drawing), luma(encoded))


class Measure:
    def __init__(self, drawings, work):
        self.drawings, self.work = drawings, work
        self.reference = {}
        self.jpeg = {}

    def drawing(self, picture):
        return os.path.join(self.drawings, picture + '.png')

    def pixels_of(self, picture):
        if picture not in self.reference:
            self.reference[picture] = pixels(self.drawing(picture), self.work)
        return self.reference[picture]

    def of(self, picture, path):
        """(bytes, PSNR, PSNR of luma, SSIM of luma) of the file."""
        return (os.path.getsize(path),) + fidelity(self.pixels_of(picture), pixels(path, self.work))

    def jpeg_of(self, picture):
        if picture not in self.jpeg:
            self.jpeg[picture] = self.of(picture, os.path.join(ART, picture + '.jpg'))
        return self.jpeg[picture]

    def row(self, label, encode):
        """encode(picture) gives the file; one table row: bytes per scale, total, holds, weakest margins."""
        by_scale, holding, margins = [], 0, [float('inf')] * 3
        for scale in SCALES:
            total = 0
            for index in range(PICTURES):
                picture = name(index, scale)
                figures, jpeg = self.of(picture, encode(picture)), self.jpeg_of(picture)
                total += figures[0]
                margin = [f - j for f, j in zip(figures[1:], jpeg[1:])]
                holding += all(m >= 0 for m in margin)
                margins = [min(a, b) for a, b in zip(margins, margin)]
            by_scale.append(total)
        cells = ['%d' % b for b in by_scale] + ['%d' % sum(by_scale), '%d / %d' % (holding, len(SCALES) * PICTURES)]
        cells += ['%+.2f dB' % margins[0], '%+.2f dB' % margins[1], '%+.4f' % margins[2]]
        print('| %s | %s |' % (label, ' | '.join(cells)), flush=True)

    def encoded(self, suffix, command):
        """An encoder of the drawing: command(drawing, output) is the command line."""

        def encode(picture):
            output = os.path.join(self.work, picture + suffix)
            subprocess.run(command(self.drawing(picture), output), check=True, capture_output=True)
            return output

        return encode


def cwebp(*options):
    return lambda drawing, output: ['cwebp', '-quiet', *options, drawing, '-o', output]


def avifenc(*options):
    return lambda drawing, output: ['avifenc', '-j', '1', '-y', '444', *options, drawing, output]


def formats(measure, with_avif):
    print(
        '| encoding | %s | total | hold the look | weakest PSNR | weakest luma PSNR | weakest luma SSIM |'
        % ' | '.join('@%dx' % s if s > 1 else '1x' for s in SCALES)
    )
    print('|---|%s' % ('---|' * (len(SCALES) + 5)))

    def committed(extension):
        return lambda picture: os.path.join(ART, picture + extension)

    measure.row('JPEG, Qt at quality 92 (art/)', committed('.jpg'))
    measure.row('WebP near-lossless 40 (art/)', committed('.webp'))
    measure.row('WebP lossless, effort 9', measure.encoded('.webp', cwebp('-lossless', '-z', '9')))
    measure.row('WebP lossy, quality 100', measure.encoded('.webp', cwebp('-q', '100', '-m', '6', '-sharp_yuv')))
    if with_avif:
        for label, options in AVIF.items():
            measure.row(label, measure.encoded('.avif', avifenc(*options)))


def levels(measure):
    print(
        '| near-lossless level | %s | total | hold the look | weakest PSNR | weakest luma PSNR | weakest luma SSIM |'
        % ' | '.join('@%dx' % s if s > 1 else '1x' for s in SCALES)
    )
    print('|---|%s' % ('---|' * (len(SCALES) + 5)))
    for level in (0, 20, 40, 60, 80):
        measure.row(str(level), measure.encoded('.webp', cwebp('-near_lossless', str(level), '-z', '6')))


def icons(work):
    print('\n| program icon | PNG (art/) | WebP lossless | AVIF lossless |')
    print('|---|---|---|---|')
    for scale in SCALES:
        icon = 'zentile%s.png' % ('' if scale == 1 else '@%dx' % scale)
        png = os.path.join(ART, icon)
        webp, avif = os.path.join(work, 'icon.webp'), os.path.join(work, 'icon.avif')
        subprocess.run(cwebp('-lossless', '-z', '9')(png, webp), check=True, capture_output=True)
        subprocess.run(['avifenc', '-j', '1', '-l', '-s', '0', png, avif], check=True, capture_output=True)
        for path in (webp, avif):  # lossless: the same pixels as the PNG
            assert numpy.array_equal(pixels(png, work), pixels(path, work)), path
        print('| %s | %d | %d | %d |' % (icon, os.path.getsize(png), os.path.getsize(webp), os.path.getsize(avif)))


def main():
    args = sys.argv[1:]
    with_avif, with_levels = '--avif' in args, '--levels' in args
    args = [a for a in args if a not in ('--avif', '--levels')]
    artgen = args[0] if args else os.path.join(ROOT, 'build-test', 'art', 'generate', 'zentile_artgen')
    work = tempfile.mkdtemp(prefix='zentile-pictures-')
    try:
        drawings = os.path.join(work, 'drawings')
        environment = dict(os.environ, QT_QPA_PLATFORM='offscreen')
        subprocess.run([artgen, '--lossless', drawings], check=True, env=environment, stderr=subprocess.DEVNULL)
        measure = Measure(drawings, work)
        if with_levels:
            levels(measure)
        else:
            formats(measure, with_avif)
            icons(work)
    finally:
        shutil.rmtree(work)


if __name__ == '__main__':
    main()
