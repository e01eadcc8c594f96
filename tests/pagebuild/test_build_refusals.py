#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The page build's refusals, without a browser: each row changes one thing
in a small template, site or library that the build takes, and names the one
line fill.py or check_glue.js must stop with. The untouched fixture must
pass, so that a row fails for its own change only. One more table shows
how each language writes each kind of fact (fill.py is its one writer).

Usage: test_build_refusals.py [unittest arguments]. Runs python3 and node
(with Debian's acorn from /usr/share/nodejs)."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src', 'web')
FILL = os.path.join(WEB, 'fill.py')
CHECK_GLUE = os.path.join(WEB, 'check_glue.js')

# fill.py's fixture: a script template with one fact and one given file, a
# page, and a site of two files with the list the build declares.
FILL_FILES = {
    'facts.json': json.dumps({'TITLE': 'Zentile'}),
    'page.js': 'const title = "{{TITLE}}";\n/* {{STAGE_READER}} */\n',
    'reader.js': 'function readStage() {}\n',
    'index.html': '<title>{{TITLE}}</title><script>{{PAGE_SCRIPT}}</script>',
    'script.min.js': 'var a = 1 < 2;',
    'worker.js': 'const files = JSON.parse(\'{{SITE_FILES}}\'); const build = "{{BUILD}}";\n',
    'site/index.html': '<title>Zentile</title>',
    'site/art/zentile.png': 'PNG',
    'site-files.txt': 'index.html\nart/zentile.png\n',
}
SCRIPT = ['--template', 'page.js', '--output', 'out.js', '--text', 'STAGE_READER=reader.js']
PAGE = ['--template', 'index.html', '--output', 'out.html', '--text', 'PAGE_SCRIPT=script.min.js']
WORKER = ['--template', 'worker.js', '--output', 'site/worker.js', '--site', 'site', '--site-files', 'site-files.txt']

# check_glue.js's fixture: the page's functions, and a library with one call
# that waits (the module's one Asyncify import) and one that does not.
GLUE_FILES = {
    'page.js': 'const zentilePage = (() => {\n  return { showMessage() {}, setTitle() {} };\n})();\n',
    'library.js': (
        'mergeInto(LibraryManager.library, {\n'
        '  page_show_message: function () {\n'
        '    return Asyncify.handleAsync(async () => { await zentilePage.showMessage(); });\n'
        '  },\n'
        '  page_set_title: function () {\n'
        '    zentilePage.setTitle();\n'
        '  },\n'
        '});\n'
    ),
}
GLUE = ['--library', 'library.js', '--page', 'page.js', '--waits', 'page_show_message']

# name, tool, files changed from the fixture, arguments, the line it prints
REFUSALS = [
    (
        'a missing fact',
        FILL,
        {'page.js': 'const title = "{{TITEL}}";\n/* {{STAGE_READER}} */\n'},
        SCRIPT,
        'fill.py: page.js names {{TITEL}}, which is no fact',
    ),
    (
        'a missing fact in a comment',
        FILL,
        {'page.js': 'const title = "{{TITLE}}";\n/* {{STAGE_READER}} */\n/* {{STYLE_RULES}} */\n'},
        SCRIPT,
        'fill.py: page.js names {{STYLE_RULES}}, which is no fact',
    ),
    (
        'an unused input',
        FILL,
        {'page.js': 'const title = "{{TITLE}}";\n'},
        SCRIPT,
        'fill.py: page.js names no {{STAGE_READER}}',
    ),
    (
        'an input named as a fact',
        FILL,
        {},
        SCRIPT + ['--text', 'TITLE=reader.js'],
        'fill.py: TITLE is a fact of facts.json already',
    ),
    (
        '</script inside a fact',
        FILL,
        {'script.min.js': 'document.write("</SCRIPT>");'},
        PAGE,
        'fill.py: {{PAGE_SCRIPT}} holds "</script" and cannot go inside the page',
    ),
    (
        'a comment opened inside a given file',
        FILL,
        {'script.min.js': 'var a = "<!--";'},
        PAGE,
        'fill.py: {{PAGE_SCRIPT}} holds "<!--" and cannot go inside the page',
    ),
    (
        'a fact of a kind the language cannot hold',
        FILL,
        {'facts.json': json.dumps({'TITLE': {'menu': []}})},
        SCRIPT,
        'fill.py: page.js names {{TITLE}}, a fact of kind menu, which a .js file cannot hold',
    ),
    (
        'a quote in a file name',
        FILL,
        {"site/art/it's.png": 'PNG', 'site-files.txt': "index.html\nart/zentile.png\nart/it's.png\n"},
        WORKER,
        "fill.py: art/it's.png: a file name with a quote or a backslash cannot go into the worker",
    ),
    (
        'a file left in the site by an earlier build',
        FILL,
        {'site/art/zentile@3x.png': 'PNG'},
        WORKER,
        'fill.py: site/art/zentile@3x.png is in the site but is no file of the build (site-files.txt): delete it',
    ),
    (
        'files left in the site by an earlier build',
        FILL,
        {'site/art/zentile@3x.png': 'PNG', 'site/zentile.css': ''},
        WORKER,
        'fill.py: site/art/zentile@3x.png site/zentile.css are in the site but no files of the build (site-files.txt):'
        ' delete them',
    ),
    (
        'a page function the script lacks',
        CHECK_GLUE,
        {'page.js': 'const zentilePage = (() => {\n  return { showMessage() {} };\n})();\n'},
        GLUE,
        'check_glue.js: library.js:6: zentilePage.setTitle is no function of page.js',
    ),
    (
        'a waiting call left out of the Asyncify imports',
        CHECK_GLUE,
        {},
        ['--library', 'library.js', '--page', 'page.js', '--waits', 'page_ask_text'],
        'check_glue.js: library.js: page_show_message waits but is no Asyncify import (--waits)',
    ),
    (
        'a listed import that does not wait',
        CHECK_GLUE,
        {},
        ['--library', 'library.js', '--page', 'page.js', '--waits', 'page_show_message,page_set_title'],
        'check_glue.js: library.js: the Asyncify import page_set_title is no function of the library that waits',
    ),
]


def run(tool, files, arguments):
    """Runs the tool in a folder holding the files: (exit status, standard error, the folder's files)."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            os.makedirs(os.path.join(folder, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(folder, name), 'w', encoding='utf-8') as f:
                f.write(text)
        if tool == FILL:
            command = [sys.executable, FILL, '--facts', 'facts.json']
        else:
            command = ['node', CHECK_GLUE]
        env = dict(os.environ, NODE_PATH='/usr/share/nodejs')
        done = subprocess.run(command + arguments, cwd=folder, env=env, capture_output=True, text=True)
        written = {}
        for name in ('out.js', 'out.html', 'site/worker.js'):
            path = os.path.join(folder, name)
            if os.path.exists(path):
                with open(path, encoding='utf-8') as f:
                    written[name] = f.read()
        return done.returncode, done.stderr, written


class Refusals(unittest.TestCase):
    def test_the_fixtures_pass(self):
        for tool, files, arguments in (
            (FILL, FILL_FILES, SCRIPT),
            (FILL, FILL_FILES, PAGE),
            (FILL, FILL_FILES, WORKER),
            (CHECK_GLUE, GLUE_FILES, GLUE),
        ):
            with self.subTest(tool=os.path.basename(tool), template=arguments[1]):
                status, errors, _ = run(tool, files, arguments)
                self.assertEqual((status, errors), (0, ''))

    def test_each_fault_stops_the_build_with_its_line(self):
        for name, tool, changes, arguments, line in REFUSALS:
            with self.subTest(name):
                files = dict(FILL_FILES if tool == FILL else GLUE_FILES, **changes)
                status, errors, written = run(tool, files, arguments)
                self.assertNotEqual(status, 0)
                self.assertEqual(errors, line + '\n')
                self.assertEqual(written, {}, 'nothing is written')

    def test_each_language_writes_a_fact_its_own_way(self):
        # template, fact, what the output holds
        cases = [
            ('page.html', '<p>{{F}}</p>', '<!-- "Zen" & tile', '<p>&lt;!-- &quot;Zen&quot; &amp; tile</p>'),
            ('page.js', "const a = '{{F}}';", "it's \\ \"here\"", "const a = 'it\\'s \\\\ \"here\"';"),
            (
                'page.js',
                "const a = JSON.parse('{{F}}');",
                {'data': {'a': [1, "b'"]}},
                'const a = JSON.parse(\'{"a":[1,"b\\\'"]}\');',
            ),
            ('app.webmanifest', '{"c": "{{F}}"}', {'rgb': [192, 192, 255]}, '{"c": "#c0c0ff"}'),
            (
                'page.html',
                '{{F}}',
                {
                    'menu': [
                        {'kind': 'menu', 'item': None, 'name': 'mnuGame', 'caption': 'A&B', 'parent': None},
                        {'kind': 'item', 'item': 3, 'name': 'mnuStart', 'caption': 'C', 'parent': 0},
                    ]
                },
                '<div class="top" role="none">\n'
                '<span role="menuitem" aria-haspopup="menu" id="mnuGame" aria-expanded="false" tabindex="-1">'
                'A&amp;B</span>\n'
                '<div class="menu" role="menu" aria-label="A&amp;B">\n'
                '<span role="menuitem" data-item="3" tabindex="-1">C</span>\n</div>\n</div>\n',
            ),
        ]
        for template, text, fact, output in cases:
            with self.subTest(template=template, fact=fact):
                files = {'facts.json': json.dumps({'F': fact}), template: text}
                with tempfile.TemporaryDirectory() as folder:
                    for name, content in files.items():
                        with open(os.path.join(folder, name), 'w', encoding='utf-8') as f:
                            f.write(content)
                    done = subprocess.run(
                        [sys.executable, FILL, '--facts', 'facts.json', '--template', template, '--output', 'out'],
                        cwd=folder,
                        capture_output=True,
                        text=True,
                    )
                    self.assertEqual((done.returncode, done.stderr), (0, ''))
                    with open(os.path.join(folder, 'out'), encoding='utf-8') as f:
                        self.assertEqual(f.read(), output)

    def test_files_included_under_one_name_join_in_order(self):
        # As the page's script is joined from its parts, each filled with the facts.
        files = dict(FILL_FILES, **{'first.js': 'const a = "{{TITLE}}";\n', 'second.js': 'const b = a;\n'})
        parts = ['--include', 'STAGE_READER=first.js', '--include', 'STAGE_READER=second.js']
        status, errors, written = run(FILL, files, ['--template', 'page.js', '--output', 'out.js'] + parts)
        self.assertEqual((status, errors), (0, ''))
        self.assertEqual(written['out.js'], 'const title = "Zentile";\nconst a = "Zentile";\n\nconst b = a;\n\n')

    def test_the_worker_lists_the_declared_files_only(self):
        _, _, written = run(FILL, FILL_FILES, WORKER)
        listed = written['site/worker.js'].split("'")[1]
        self.assertEqual(sorted(json.loads(listed)), ['art/zentile.png', 'index.html'])


if __name__ == '__main__':
    unittest.main()
