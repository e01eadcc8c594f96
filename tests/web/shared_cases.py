# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The tables of cases in tests/support/cases/, which the desktop's Qt Test
programs read too (tests/support/SharedCases.cpp), and the game's passwords
from its pass table, so that the page can open modes that are locked at start."""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, '..', 'support', 'cases')
PASS_TABLE = os.path.join(HERE, '..', '..', 'src', 'progression', 'PassTable.cpp')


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


def password_for(stage_id):
    """What the player types for a stage such as 'S341': the pass table's
    rows are the modes (3x3 with 2, 3, 4 colours, then 5x5, then 7x7), its
    columns the stages."""
    with open(PASS_TABLE, encoding='utf-8') as f:
        rows = re.findall(r'^\s*\{("[a-z]*"(?:, "[a-z]*")*)\},', f.read(), re.M)
    size, colours, stage = int(stage_id[1]), int(stage_id[2]), int(stage_id[3])
    row = rows[(size - 3) // 2 * 3 + colours - 2]
    return re.findall(r'"([a-z]*)"', row)[stage - 1]
