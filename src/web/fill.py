#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Writes a file of the site from its template: each {{NAME}} in it
replaced by the fact of that name, written as the template's language has
it. The one way facts reach the page's files, and the one writer of what
the facts become there: the facts program writes data (texts, numbers,
colours, places, menu nodes, paths and ids), never markup, style or script.
Where a script or a style sheet can hold no bare {{NAME}} (in place of
statements or rules), it stands alone in a comment, /* {{NAME}} */, and the
comment goes with it, so that every template stays a file its language's
tools can read.

    fill.py --template FILE --output FILE --facts FACTS.json
            [--text NAME=FILE] [--base64 NAME=FILE] [--include NAME=FILE]
            [--site FOLDER --site-files LIST]

A fact is a text or a number, or one of these, by its one key:
{"rgb": [r, g, b]} a colour; {"data": ...} data for a script (JSON inside a
quoted string); {"menu": [node, ...]} the menu bar's tree; {"elements":
[{id, text, class}, ...]} texts each in an element of its own; {"appIcons":
[{file, size, purpose}, ...]} the app's icons; {"style": {...}} the look for
the style sheet: custom properties, fonts, the places of elements and the
cells' colours and symbols. Each language takes the kinds it can hold:
markup (.html) escaped text, menus and elements; a style sheet (.css) a
style; a script (.js) texts, numbers and data, inside a quoted string; the
manifest (.webmanifest, JSON) texts inside a quoted string, colours and app
icons.

The facts are those the facts program wrote (FACTS.json), and those given:
--text a file's text as it is (the compressed scripts), --base64 a file's
bytes in base64 (the module's code), --include a template filled with the
same facts (the stage file's reader; several under one name are joined in
the order given: the parts of the page's script), --site the site's files,
those LIST names one a line, with the SHA-256 of each (SITE_FILES) and the
build's name (BUILD), a digest of that list, for the service worker. What is filled in is
not read again for names. A name without a fact, a fact of a kind the
template's language cannot hold, a given fact the template does not name,
or a file in the site folder that LIST does not name (nor is the output)
ends the build with one line."""
import argparse
import base64
import hashlib
import html
import json
import os
import re
import sys

NAME = re.compile(r'/\* \{\{([A-Za-z0-9_]+)\}\} \*/|\{\{([A-Za-z0-9_]+)\}\}')


def fail(message):
    sys.exit('fill.py: ' + message)


def read(path, mode='r'):
    try:
        with open(path, mode, **({} if 'b' in mode else {'encoding': 'utf-8'})) as f:
            return f.read()
    except OSError as error:
        fail('cannot read %s: %s' % (path, error.strerror))


def named(value):
    name, sep, path = value.partition('=')
    if not sep or not re.fullmatch(r'[A-Za-z0-9_]+', name) or not path:
        raise argparse.ArgumentTypeError('%r is not NAME=FILE' % value)
    return name, path


def number(value):
    """A number as CSS and SVG want it: no exponent, no trailing zeros."""
    text = ('%.3f' % value).rstrip('0').rstrip('.')
    return '0' if text == '-0' else text


def pixels(value):
    return number(value) + 'px'


def css_colour(rgb):
    return 'rgb(%d, %d, %d)' % tuple(rgb)


def hex_colour(rgb):
    return '#%02x%02x%02x' % tuple(rgb)


def font_stack(value):
    return ', '.join(
        ['"%s"' % family for family in value['fonts']] + ([value['generic']] if 'generic' in value else [])
    )


def css_value(value):
    """A custom property's value: {"px": n}, {"rgb": [...]} or {"fonts": [...], "generic": ...}."""
    if 'px' in value:
        return pixels(value['px'])
    if 'rgb' in value:
        return css_colour(value['rgb'])
    return font_stack(value)


def symbol_svg(symbol):
    """A cell's symbol as an SVG picture of one cell, the edge stroked first and the fill over it."""
    fill, edge, width = symbol['fill'], symbol['edge'], number(symbol['edgeWidth'])
    edged = " fill='%s' stroke='%s' stroke-width='%s' paint-order='stroke'" % (fill, edge, width)
    if 'circle' in symbol:
        (x, y), r = symbol['circle']['centre'], symbol['circle']['radius']
        body = "<circle cx='%s' cy='%s' r='%s'%s/>" % (number(x), number(y), number(r), edged)
    elif 'triangle' in symbol:
        path = 'M%s %sL%s %sL%s %sZ' % tuple(number(c) for corner in symbol['triangle'] for c in corner)
        body = "<path d='%s'%s/>" % (path, edged)
    elif 'square' in symbol:
        (x, y), side = symbol['square']['corner'], number(symbol['square']['side'])
        body = "<rect x='%s' y='%s' width='%s' height='%s'%s/>" % (number(x), number(y), side, side, edged)
    else:
        (low, top), (high, bottom) = symbol['cross']['from'], symbol['cross']['to']
        low, top, high, bottom = (number(v) for v in (low, top, high, bottom))
        strokes = 'M%s %sL%s %sM%s %sL%s %s' % (low, top, high, bottom, high, top, low, bottom)
        line = "<path d='%s' stroke='%s' stroke-width='%s' stroke-linecap='square'/>"
        body = line % (strokes, edge, number(symbol['cross']['width'] + symbol['edgeWidth']))
        body += line % (strokes, fill, number(symbol['cross']['width']))
    size = number(symbol['size'])
    svg = "<svg xmlns='http://www.w3.org/2000/svg' width='%s' height='%s' viewBox='0 0 %s %s'>%s</svg>" % (
        size,
        size,
        size,
        size,
        body,
    )
    # As a data address: the characters a CSS url() or an address cannot hold, escaped.
    return 'url("data:image/svg+xml,%s")' % svg.replace('<', '%3C').replace('>', '%3E').replace('#', '%23')


def style(look):
    """The style sheet's rules for the look of the game's windows."""
    css = ':root {\n'
    for name, value in look['properties'].items():
        css += '  --%s: %s;\n' % (name, css_value(value))
    css += '}\n'
    for font in look['fonts']:
        extension = font['file'].rsplit('.', 1)[1]
        css += '@font-face { font-family: "%s"; src: url("%s") format("%s"); font-display: %s; }\n' % (
            font['family'],
            font['file'],
            extension,
            font['display'],
        )
    for element in look['elements']:
        selector = '#' + element['id'] if 'id' in element else '.' + element['class']
        rules = ['%s: %s;' % (side, pixels(value)) for side, value in element['place'].items()]
        if 'fontSize' in element:
            rules.append('font-size: %s;' % pixels(element['fontSize']))
        if element.get('bold'):
            rules.append('font-weight: bold;')
        if 'colour' in element:
            rules.append('color: var(--%s);' % element['colour'])
        css += '%s { %s }\n' % (selector, ' '.join(rules))
    for key, cell in enumerate(look['cells']):
        colour = cell['colour']
        colour = 'var(--%s)' % colour if isinstance(colour, str) else css_colour(colour['rgb'])
        css += '.cell.c%d { background-color: %s; }\n' % (key, colour)
        if cell['symbol']:
            css += '.symbols .cell.c%d { background-image: %s; }\n' % (key, symbol_svg(cell['symbol']))
    return css


def menu_markup(nodes, index):
    """A menu or item of the menu tree, with its children. An item, and a menu
    the handlers know by number, carry their Menu number; the other menus their
    name as id, and the menus of the bar aria-expanded."""
    node = nodes[index]
    caption = html.escape(node['caption'], quote=True)
    number_attribute = '' if node['item'] is None else ' data-item="%d"' % node['item']
    if node['kind'] == 'item':
        return '<span role="menuitem"%s tabindex="-1">%s</span>\n' % (number_attribute, caption)
    children = ''.join(
        menu_markup(nodes, child) for child in range(index + 1, len(nodes)) if nodes[child]['parent'] == index
    )
    on_bar = node['parent'] is None
    attributes = number_attribute or ' id="%s"%s' % (node['name'], ' aria-expanded="false"' if on_bar else '')
    return (
        '<div class="%s" role="none">\n' % ('top' if on_bar else 'sub')
        + '<span role="menuitem" aria-haspopup="menu"%s tabindex="-1">%s</span>\n' % (attributes, caption)
        + '<div class="menu" role="menu" aria-label="%s">\n%s</div>\n</div>\n' % (caption, children)
    )


def menu_bar(nodes):
    return ''.join(menu_markup(nodes, index) for index, node in enumerate(nodes) if node['parent'] is None)


def elements(texts):
    markup = ''
    for element in texts:
        kind = ' class="%s"' % element['class'] if 'class' in element else ''
        markup += '<div id="%s"%s>%s</div>\n' % (element['id'], kind, html.escape(element['text'], quote=True))
    return markup


def app_icons(icons):
    """The manifest's icons, as JSON, one to a line."""
    listed = []
    for icon in icons:
        entry = {'src': icon['file'], 'sizes': '%dx%d' % (icon['size'], icon['size']), 'type': 'image/png'}
        if icon['purpose'] != 'any':
            entry['purpose'] = icon['purpose']
        listed.append(entry)
    return '[\n%s\n  ]' % ',\n'.join('    { %s }' % json.dumps(entry, ensure_ascii=False)[1:-1] for entry in listed)


def in_quotes(text):
    """Text inside a quoted JavaScript or JSON string."""
    return json.dumps(text, ensure_ascii=False)[1:-1].replace('\\"', '"').replace("'", "\\'")


def kind_of(value):
    if isinstance(value, str):
        return 'text'
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return 'number'
    if isinstance(value, dict) and len(value) == 1:
        return next(iter(value))
    return 'unknown'


# What each language makes of each kind of fact.
WRITERS = {
    'html': {
        'text': lambda v: html.escape(v, quote=True),
        'number': number,
        'menu': menu_bar,
        'elements': elements,
    },
    'css': {'style': style},
    'js': {
        'text': in_quotes,
        'number': number,
        'data': lambda v: in_quotes(json.dumps(v, ensure_ascii=False, separators=(',', ':'))),
    },
    'webmanifest': {'text': in_quotes, 'rgb': hex_colour, 'appIcons': app_icons},
}


def written(template_path, name, value):
    """A fact as the template's language writes it."""
    language = template_path.rsplit('.', 1)[-1]
    kind = kind_of(value)
    writer = WRITERS.get(language, {}).get(kind)
    if not writer:
        fail('%s names {{%s}}, a fact of kind %s, which a .%s file cannot hold' % (template_path, name, kind, language))
    return writer(value if kind in ('text', 'number') else value[kind])


def fill(template_path, template, facts, given=None):
    given = given or {}

    def fact(match):
        name = match.group(1) or match.group(2)
        if name in given:
            return given[name]
        if name not in facts:
            fail('%s names {{%s}}, which is no fact' % (template_path, name))
        return written(template_path, name, facts[name])

    return NAME.sub(fact, template)


def site_files(site, output, declared):
    """The worker's list of the site's files, by path within the site, and its digest."""
    own = os.path.relpath(os.path.abspath(output), os.path.abspath(site)).replace(os.sep, '/')
    files = [line for line in read(declared).splitlines() if line]
    stray = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, '/')
            if path != own and path not in files:
                stray.append(os.path.join(site, path))
    # Left by an earlier build: listed, every visitor would fetch it and it would be published.
    if len(stray) == 1:
        fail('%s is in the site but is no file of the build (%s): delete it' % (stray[0], declared))
    if stray:
        fail('%s are in the site but no files of the build (%s): delete them' % (' '.join(sorted(stray)), declared))
    listing = ''
    digests = {}
    for path in sorted(files):
        if "'" in path or '\\' in path:
            fail('%s: a file name with a quote or a backslash cannot go into the worker' % path)
        digests[path] = hashlib.sha256(read(os.path.join(site, path), 'rb')).hexdigest()
        listing += '%s %s\n' % (path, digests[path])
    # JSON inside a quoted string of the worker's script.
    return {'BUILD': hashlib.sha256(listing.encode()).hexdigest()[:16], 'SITE_FILES': json.dumps(digests)}


def main():
    parser = argparse.ArgumentParser(prog='fill.py', description='Fills in a template of the site.')
    parser.add_argument('--template', required=True)
    parser.add_argument('--output', required=True)
    parser.add_argument('--facts', required=True)
    parser.add_argument('--text', type=named, action='append', default=[], metavar='NAME=FILE')
    parser.add_argument('--base64', type=named, action='append', default=[], metavar='NAME=FILE')
    parser.add_argument('--include', type=named, action='append', default=[], metavar='NAME=FILE')
    parser.add_argument('--site')
    parser.add_argument('--site-files', metavar='LIST')
    options = parser.parse_args()
    if bool(options.site) != bool(options.site_files):
        parser.error('--site and --site-files go together')

    try:
        facts = json.loads(read(options.facts))
    except ValueError as error:
        fail('%s: %s' % (options.facts, error))
    given = {}
    for name, path in options.text:
        given[name] = read(path)
    for name, path in options.base64:
        given[name] = base64.b64encode(read(path, 'rb')).decode('ascii')
    if options.site:
        given.update(site_files(options.site, options.output, options.site_files))
    included = {}
    for name, path in options.include:
        included.setdefault(name, []).append(fill(path, read(path), facts))
    for name, parts in included.items():
        given[name] = '\n'.join(parts)
    for name in given:
        if name in facts:
            fail('%s is a fact of %s already' % (name, options.facts))
    template = read(options.template)
    used = {commented or bare for commented, bare in NAME.findall(template)}
    for name in given:
        if name not in used:
            fail('%s names no {{%s}}' % (options.template, name))
    text = fill(options.template, template, facts, given)
    # Either would end or confuse a script element inside the page.
    if options.output.endswith('.html'):
        for name in used:
            value = given[name] if name in given else written(options.template, name, facts[name])
            for breaker in ('</script', '<!--'):
                if breaker in value.lower():
                    fail('{{%s}} holds "%s" and cannot go inside the page' % (name, breaker))
    with open(options.output, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
