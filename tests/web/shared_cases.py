# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The tables of cases in tests/support/cases/, which the desktop's Qt Test
programs read too (tests/support/SharedCases.cpp), and the game's facts (its
passwords, texts and menu tree), so that the page can open modes that are
locked at start.

The facts are the JSON file the dev build writes (zentile_test_facts); CTest
gives its path in ZENTILE_TEST_FACTS. Run by hand, a test reads the one in
build-test/ when that variable is not set."""
import functools
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, '..', 'support', 'cases')
BUILT_FACTS = os.path.normpath(os.path.join(HERE, '..', '..', 'build-test', 'tests', 'zentile-test-facts.json'))


def load(file_name):
    with open(os.path.join(CASES, file_name), encoding='utf-8') as f:
        return json.load(f)


def garbage(size, seed):
    """Noise bytes, the same as the desktop test's for a seed, without '"'."""
    state = seed
    out = bytearray()
    for _ in range(size):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        byte = state >> 16 & 0xFF
        out.append(0 if byte == ord('"') else byte)
    return bytes(out)


def stage_file(parts):
    """A stage file from a table's list of parts."""
    out = b''
    for part in parts:
        if isinstance(part, str):
            out += part.encode('utf-8')
        elif 'garbage' in part:
            out += garbage(part['garbage'], part['seed'])
        else:
            out += part['repeat'].encode('utf-8') * part['times']
    return out


def facts_path(given=None):
    """The facts file: the one given, else ZENTILE_TEST_FACTS, else the dev
    build's. Exits with a message naming what to do when there is none."""
    path = given or os.environ.get('ZENTILE_TEST_FACTS') or BUILT_FACTS
    if not os.path.isfile(path):
        raise SystemExit(
            'The game\'s facts file %s is missing: build the dev preset (cmake --build --preset dev, '
            'which writes build-test/tests/zentile-test-facts.json) or name the file in '
            'ZENTILE_TEST_FACTS.' % path
        )
    return path


@functools.lru_cache(maxsize=None)
def facts(path=None):
    """The game's facts: 'passwords' (stage id to password, mode by mode),
    'masterCode', 'clearBoardCode', 'texts', 'textParts' and 'menuBar'."""
    with open(facts_path(path), encoding='utf-8') as f:
        return json.load(f)


def password_for(stage_id):
    """What the player types for a stage such as 'S341'."""
    return facts()['passwords'][stage_id]


def text(name):
    """A text of the game's table, such as 'stageClear'; a fixed part of a
    text put together from parts, such as 'stageFileUnreadable', too."""
    found = facts()['texts'].get(name)
    return found if found is not None else facts()['textParts'][name]


def menu_node(name):
    """The menu tree's node of that object name, such as 'mnu3_3_2c'."""
    for node in facts()['menuBar']:
        if node['name'] == name:
            return node
    raise KeyError('no menu or item %r in the menu tree' % name)


def menu_captions(name):
    """The captions on the way to a menu or item, from the menu bar on: for
    'mnu3_3_2c', ('ゲーム', 'スタート', '３×３', '2色')."""
    tree = facts()['menuBar']
    node, path = menu_node(name), []
    while node is not None:
        path.insert(0, node['caption'])
        node = tree[node['parent']] if node['parent'] is not None else None
    return tuple(path)


def mode_menu(size, colours):
    """The object name of a mode's item, as 'mnu3_3_2c'."""
    return 'mnu%d_%d_%dc' % (size, size, colours)


def turns(count):
    """The turn panel's text, as '1ターン'."""
    return '%d%s' % (count, text('turnSuffix'))


def cell_name(row, column):
    """The start of a cell's name, counted from 1, as '2行3列 '; its colour follows."""
    return '%d%s%d%s' % (row, text('rowSuffix'), column, text('columnSuffix'))
