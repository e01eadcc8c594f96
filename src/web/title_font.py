#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Makes the page's title font: the glyphs of the texts the page shows in
the title's font, cut from the installed font, renamed to the family name
the page's style sheet asks for and packed as WOFF2. The texts and the name
are facts of the look (TITLE_FONT_TEXT and TITLE_FONT_FAMILY in the facts
program's FACTS.json).

    title_font.py --font FONT --facts FACTS.json --output OUTPUT

The subset is a Modified Version under the SIL Open Font License: it keeps
the original's copyright and licence entries and takes a name of its own."""
import argparse
import json
import logging
import sys

from fontTools import subset

# Copyright, family, style, unique name, full name, version, PostScript name, licence and its address.
KEPT_NAMES = [0, 1, 2, 3, 4, 5, 6, 13, 14]


def title_facts(facts_path):
    with open(facts_path, encoding='utf-8') as f:
        facts = json.load(f)
    try:
        text, family = facts['TITLE_FONT_TEXT'], facts['TITLE_FONT_FAMILY']
    except KeyError as error:
        sys.exit('%s: no fact %s' % (facts_path, error))
    if not text.strip() or not family:
        sys.exit('%s: no title text or family' % facts_path)
    return text, family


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
    parser = argparse.ArgumentParser(prog='title_font.py', description="Cuts the title's font.")
    parser.add_argument('--font', required=True)
    parser.add_argument('--facts', required=True)
    parser.add_argument('--output', required=True)
    arguments = parser.parse_args()
    font_path, output = arguments.font, arguments.output
    text, family = title_facts(arguments.facts)

    options = subset.Options()
    options.flavor = 'woff2'
    options.hinting = False  # drawn at 32 and 48 CSS pixels and up
    options.layout_features = []
    options.name_IDs = KEPT_NAMES
    options.name_languages = ['*']
    logging.getLogger('fontTools').setLevel(logging.ERROR)  # not the original's odd dates
    font = subset.load_font(font_path, options)
    cmap = font.getBestCmap()
    missing = sorted({c for c in text if not c.isspace() and ord(c) not in cmap})
    if missing:
        sys.exit('%s has no glyph for %s' % (font_path, ''.join(missing)))
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    rename(font, family)
    font.recalcTimestamp = False  # the same bytes at every build
    subset.save_font(font, output, options)


if __name__ == '__main__':
    main()
