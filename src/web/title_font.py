#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Makes the page's title font: the glyphs of the texts the page shows in
the title's font (the elements of class "title" in the page), cut from the
installed font, renamed and packed as WOFF2.

    title_font.py FONT PAGE STYLE OUTPUT

The family name is the one the page's style sheet asks for, its custom
property --title-web-font.

The subset is a Modified Version under the SIL Open Font License: it keeps
the original's copyright and licence entries and takes a name of its own."""
import html.parser
import logging
import re
import sys

from fontTools import subset

# Copyright, family, style, unique name, full name, version, PostScript name, licence and its address.
KEPT_NAMES = [0, 1, 2, 3, 4, 5, 6, 13, 14]


class TitleTexts(html.parser.HTMLParser):
    """The text inside elements whose class list holds "title"."""

    def __init__(self):
        super().__init__()
        self.depth = 0   # open elements since the innermost title began
        self.texts = []

    def handle_starttag(self, tag, attrs):
        if self.depth:
            self.depth += 1
        elif 'title' in (dict(attrs).get('class') or '').split():
            self.depth = 1
            self.texts.append('')

    def handle_endtag(self, tag):
        if self.depth:
            self.depth -= 1

    def handle_data(self, data):
        if self.depth:
            self.texts[-1] += data


def title_text(page_path):
    with open(page_path, encoding='utf-8') as page:
        parser = TitleTexts()
        parser.feed(page.read())
    text = ''.join(parser.texts)
    if not text.strip():
        sys.exit('%s: no element of class "title" with text' % page_path)
    return text


def family_name(style_path):
    with open(style_path, encoding='utf-8') as style:
        found = re.search(r'--title-web-font:\s*"([^"]+)"', style.read())
    if not found:
        sys.exit('%s: no --title-web-font' % style_path)
    return found.group(1)


def rename(font, family):
    postscript_name = family.replace(' ', '') + '-Regular'
    for record in font['name'].names:
        if record.nameID in (1, 4):
            record.string = family
        elif record.nameID == 3:
            record.string = postscript_name + ': subset of ' + str(record.toUnicode())
        elif record.nameID == 6:
            record.string = postscript_name


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    font_path, page_path, style_path, output = sys.argv[1:]
    text = title_text(page_path)
    family = family_name(style_path)

    options = subset.Options()
    options.flavor = 'woff2'
    options.hinting = False          # drawn at 32 and 48 CSS pixels and up
    options.layout_features = []
    options.name_IDs = KEPT_NAMES
    options.name_languages = ['*']
    logging.getLogger('fontTools').setLevel(logging.ERROR)   # not the original's odd dates
    font = subset.load_font(font_path, options)
    cmap = font.getBestCmap()
    missing = sorted({c for c in text if not c.isspace() and ord(c) not in cmap})
    if missing:
        sys.exit('%s has no glyph for %s' % (font_path, ''.join(missing)))
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    rename(font, family)
    font.recalcTimestamp = False     # the same bytes at every build
    subset.save_font(font, output, options)


if __name__ == '__main__':
    main()
