#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Writes a file of the site from its template: each {{NAME}} in it
replaced by the fact of that name. The one way facts reach the page's files.
Where a script or a style sheet can hold no bare {{NAME}} (in place of
statements or rules), it stands alone in a comment, /* {{NAME}} */, and the
comment goes with it, so that every template stays a file its language's
tools can read.

    fill.py --template FILE --output FILE --facts FACTS.json
            [--text NAME=FILE] [--base64 NAME=FILE] [--include NAME=FILE]
            [--site FOLDER --site-files LIST]

The facts are those the facts program wrote (FACTS.json), and those given:
--text a file's text as it is (the compressed scripts), --base64 a file's
bytes in base64 (the module's code), --include a template filled with the
same facts (the stage file's reader), --site the site's files, those LIST
names one a line, with the SHA-256 of each (SITE_FILES) and the build's name
(BUILD), a digest of that list, for the service worker. What is filled in is
not read again for names. A name without a fact, a given fact the template
does not name, or a file in the site folder that LIST does not name (nor is
the output) ends the build with one line."""
import argparse
import base64
import hashlib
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


def fill(template_path, template, facts):
    def fact(match):
        name = match.group(1) or match.group(2)
        if name not in facts:
            fail('%s names {{%s}}, which is no fact' % (template_path, name))
        return facts[name]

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
    for name, path in options.include:
        given[name] = fill(path, read(path), facts)
    for name in given:
        if name in facts:
            fail('%s is a fact of %s already' % (name, options.facts))
    template = read(options.template)
    used = {commented or bare for commented, bare in NAME.findall(template)}
    for name in given:
        if name not in used:
            fail('%s names no {{%s}}' % (options.template, name))
    facts.update(given)
    text = fill(options.template, template, facts)
    # Either would end or confuse a script element inside the page.
    if options.output.endswith('.html'):
        for name in used:
            for breaker in ('</script', '<!--'):
                if breaker in facts[name].lower():
                    fail('{{%s}} holds "%s" and cannot go inside the page' % (name, breaker))
    with open(options.output, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
