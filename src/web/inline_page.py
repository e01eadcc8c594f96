#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Writes the site's page as one file: the filled-in markup with the page's
compressed script and the module's compressed glue in place of the elements
that would load them, and the module's code, in base64, where the head's
loader asks for it. The browser compiles the module while the style sheet
comes, without a request on the way to the game, and the page's script fits
the game before the first paint.

    inline_page.py MARKUP PAGE_SCRIPT GLUE MODULE PAGE"""
import base64
import sys


def fail(message):
    sys.exit('inline_page.py: ' + message)


def script(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    # Either would end or confuse the script element inside the page.
    for breaker in ('</script', '<!--'):
        if breaker in text.lower():
            fail('%s holds "%s" and cannot go inside the page' % (path, breaker))
    return text


def put(markup, place, text):
    if markup.count(place) != 1:
        fail('the page must hold %s once' % place)
    return markup.replace(place, text)


def main():
    if len(sys.argv) != 6:
        fail('usage: inline_page.py MARKUP PAGE_SCRIPT GLUE MODULE PAGE')
    markup_path, page_script, glue, module, page = sys.argv[1:]
    with open(markup_path, encoding='utf-8') as f:
        markup = f.read()
    with open(module, 'rb') as f:
        code = base64.b64encode(f.read()).decode('ascii')
    markup = put(markup, '@ZENTILE_MODULE@', code)
    markup = put(markup, '<script src="zentile-page.js"></script>', '<script>%s</script>' % script(page_script))
    markup = put(markup, '<script id="module" src="zentile.js"></script>', '<script id="module">%s</script>' % script(glue))
    with open(page, 'w', encoding='utf-8') as f:
        f.write(markup)


if __name__ == '__main__':
    main()
