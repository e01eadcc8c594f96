// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "StageCheck.h"

class QPainter;

namespace zentile::stagetool {

// What a sheet shows: rows of nine stages, one row per mode, each with a
// chart of its fewest clicks; or a single stage drawn large with its clicks
// listed beside it.
struct SheetContent {
    QString fileName;               // named in the heading
    std::vector<StageCheck> stages; // nine per mode in file order, or the single stage
    bool single = false;            // one stage drawn large
    bool solutions = false;         // mark on each board how often to click each cell
};

// The checked stages of the given modes, nine each, in the order given.
std::vector<StageCheck> CheckModes(std::string_view fileText, const std::vector<StageMode>& modes);

// Where a stage's board sits on the sheet. A stage with a problem has an
// empty frame where the board would be, and no cells.
struct SheetBoard {
    size_t stage = 0;  // its index in SheetContent::stages
    int boardSize = 0; // cells per row
    QRect frame;       // the board's outline
    int cellSize = 0;  // 0 when the stage has no board to show
    QRect label;       // its id and fewest clicks, below the frame

    // Cell index (row by row) on the sheet.
    QRect Cell(int index) const;
};

// A chart of the fewest clicks of one mode's stages 1 to 9.
struct SheetChart {
    StageMode mode{};
    int rowTop = 0;                  // the top of the mode's row
    QRect plot;                      // the area inside the axes; 0 clicks at the bottom
    int stageX[kStagesPerMode] = {}; // the x of each stage's point
    int topClicks = 1;               // the clicks at the top of the plot
};

struct SheetLayout {
    QSize size;
    std::vector<SheetBoard> boards; // in the order of SheetContent::stages
    std::vector<SheetChart> charts; // one per mode row; none for a single stage
    QRect clickList;                // the single stage's click list
};

// Points of a chart, and the points of a stage that needs fewer clicks than
// the stage before it: a dip in the difficulty curve stands out.
inline const QColor kChartPointColour(24, 64, 150);
inline const QColor kChartDipColour(210, 30, 30);

SheetLayout LayOutSheet(const SheetContent& content);

// Draws the sheet on a painter whose device is at least layout.size.
void DrawSheet(QPainter& painter, const SheetContent& content, const SheetLayout& layout);

// The colour the game gives a cell state: state 0 the palette's button face,
// 1 red, 2 green, 3 blue, any other state dark grey.
QColor SheetCellColour(int16_t state);

// "missing", "malformed", ...: what the empty frame of a faulty stage says first.
QString ProblemShortName(StageProblem kind);

} // namespace zentile::stagetool
