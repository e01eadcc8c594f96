# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The move rule, written apart from the game as the tests' oracle: a press
steps the pressed cell and its orthogonal neighbours inside the board one
state on, from the last state back to the first, and nothing else."""
import itertools


def press(states, cell, colours):
    """A square board's states, in row order, after a press of the cell at that index."""
    size = round(len(states) ** 0.5)
    row, column = divmod(cell, size)
    after = list(states)
    for r, c in ((row, column), (row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)):
        if 0 <= r < size and 0 <= c < size:
            i = r * size + c
            after[i] = after[i] + 1 if after[i] < colours - 1 else 0
    return after


def solve(states, colours):
    """Presses (cell indexes) that make the board uniform, tried over every
    press count per cell; None when there are none."""
    for presses in itertools.product(range(colours), repeat=len(states)):
        clicks = [k for k, times in enumerate(presses) for _ in range(times)]
        board = states
        for k in clicks:
            board = press(board, k, colours)
        if len(set(board)) == 1:
            return clicks
    return None
