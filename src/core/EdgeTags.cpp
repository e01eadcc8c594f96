// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "EdgeTags.h"

#include "modPublic.h"

namespace zentile {

using namespace modPublic;

void SetEdgeTags()
{
    const int b = BoardSize;
    const int n = CellCount;
    // Sides first, then rows over them, then the corners over both.
    for (int i = 0; i <= n - 1; i += b)
        Cells[i].Edge = EdgeTag::Left;
    for (int i = b - 1; i <= n - 1; i += b)
        Cells[i].Edge = EdgeTag::Right;
    for (int i = 0; i <= b - 1; ++i)
        Cells[i].Edge = EdgeTag::Top;
    for (int i = n - b; i <= n - 1; ++i)
        Cells[i].Edge = EdgeTag::Bottom;
    Cells[0].Edge = EdgeTag::TopLeft;
    Cells[n - b].Edge = EdgeTag::BottomLeft;
    Cells[b - 1].Edge = EdgeTag::TopRight;
    Cells[n - 1].Edge = EdgeTag::BottomRight;
}

} // namespace zentile
