# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Fails when a folder of src/ includes one that includes it back.

Each folder of src/ (its first level; the files at the top of src/ count as
one folder) is a node, and a quoted #include from a file of one folder to a
header of another is an edge. Every loop of folders is printed with one
include of each edge in it, so that the line to move is named.

    python3 scripts/check_layers.py [SRC]
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
TOP = "(top of src)"


def folder_of(src, path):
    parts = path.relative_to(src).parts
    return parts[0] if len(parts) > 1 else TOP


def target_of(src, source, name):
    """The folder of src/ that an include names, or None for another."""
    beside = source.parent / name
    if beside.is_file():
        return folder_of(src, beside)
    from_root = src / name
    if from_root.is_file():
        return folder_of(src, from_root)
    return None  # a generated header (AppInfo.h) or one from outside


def edges(src):
    """{(from, to): first include that makes the edge}."""
    found = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        here = folder_of(src, path)
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            there = target_of(src, path, match.group(1))
            if there is None or there == here:
                continue
            line = text.count("\n", 0, match.start()) + 1
            where = f"{path.relative_to(src.parent)}:{line}"
            found.setdefault((here, there), f"{where} {match.group(1)}")
    return found


def loops(graph):
    """The strongly connected sets of more than one folder (Tarjan)."""
    index, low, stack, on_stack, sets = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for after in graph.get(node, ()):
            if after not in index:
                visit(after)
                low[node] = min(low[node], low[after])
            elif after in on_stack:
                low[node] = min(low[node], index[after])
        if low[node] == index[node]:
            members = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                members.append(member)
                if member == node:
                    break
            if len(members) > 1:
                sets.append(sorted(members))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sets


def main():
    src = Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    found = edges(src)
    graph = {}
    for here, there in found:
        graph.setdefault(here, set()).add(there)
    bad = loops(graph)
    for members in bad:
        print("folders that include each other: " + ", ".join(members))
        for (here, there), include in sorted(found.items()):
            if here in members and there in members:
                print(f"  {here} -> {there}: {include}")
    if bad:
        return 1
    print(f"{len(graph)} folders of src/ in one order, none includes one that includes it back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
