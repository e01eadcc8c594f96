// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "StageSheet.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <map>

#include "TextFont.h"
#include "look/Colours.h"
#include "modFunction.h"

namespace zentile::stagetool {

namespace {

// The sheet's grid, in pixels. Boards of every size share one box, so that
// the rows line up; the smallest cells (7x7) are 18 pixels wide.
constexpr int kMargin = 16;
constexpr int kBoardBox = 126;
constexpr int kBoardGap = 14;
constexpr int kLabelHeight = 20;
constexpr int kRowGap = 14;
constexpr int kModeColumn = 128;
constexpr int kChartGap = 12;
constexpr int kChartWidth = 240;
// The box of the one board on a single sheet. It divides evenly by 7, giving cells of 56 pixels.
constexpr int kLargeBoardBox = 392;
constexpr int kListGap = 28;
constexpr int kListRows = 20;
constexpr int kListRowHeight = 20;
constexpr int kListColumnWidth = 92;
// Four columns of 92 pixels fit into this width. From the fifth column on, at 81 clicks, the list
// grows wider: 5 * 92 = 460.
constexpr int kListMinWidth = 440;

// Text sizes in pixels: the smallest stays readable at 100 %.
constexpr int kTitleText = 20;
constexpr int kHeadingText = 14;
constexpr int kBodyText = 13;
constexpr int kSmallText = 12;
constexpr int kLineHeight = 20;

const QColor kPaper(255, 255, 255);
const QColor kInk(0, 0, 0);
const QColor kQuietInk(96, 96, 96);
const QColor kGrid(214, 214, 214);
const QColor kCellLine(150, 150, 150);
const QColor kChartLine(130, 160, 215);
const QColor kProblemInk(170, 0, 0);

// One arg call fills both %1 marks, so size 7 with 3 colours reads "7×7・3色".
QString ModeNameJapanese(const StageMode& mode)
{
    return QStringLiteral("%1×%1・%2色").arg(mode.size).arg(mode.colours);
}

QString Clicks(int clicks)
{
    return clicks == 1 ? QStringLiteral("1 click") : QStringLiteral("%1 clicks").arg(clicks);
}

// A stage with a problem has no solution to read, so its label is the id alone.
QString BoardLabel(const StageCheck& stage)
{
    const QString id = QString::fromStdString(stage.id);
    return stage.Playable() ? id + QStringLiteral(" · ") + Clicks(stage.solution->clicks) : id;
}

// The short names of the problems, in English and Japanese.
struct ProblemName {
    StageProblem kind;
    const char* english;
    const char* japanese;
};
// Searched by kind, so the order of the entries is free. A kind without an entry gets an empty
// name on the sheet.
constexpr ProblemName kProblemNames[] = {
    {StageProblem::Missing, "missing", "ステージがない"},
    {StageProblem::Malformed, "malformed", "書式の誤り"},
    {StageProblem::Uniform, "uniform", "最初から揃っている"},
    {StageProblem::Unsolvable, "unsolvable", "解けない"},
};

// The result points into the constant table and stays valid. It is null for a kind that is not
// listed, which both callers turn into an empty string.
const ProblemName* NameOf(StageProblem kind)
{
    for (const ProblemName& name : kProblemNames) {
        if (name.kind == kind)
            return &name;
    }
    return nullptr;
}

QString ProblemShortNameJapanese(StageProblem kind)
{
    const ProblemName* name = NameOf(kind);
    return name ? QString::fromUtf8(name->japanese) : QString();
}

// The lines under the title: what the marks on the sheet mean.
QStringList Legend(const SheetContent& content)
{
    // HeaderHeight counts these lines and DrawSheet prints them, so a line added here moves the
    // boards down by itself.
    QStringList lines;
    lines << QStringLiteral("Below each board: its stage and fewest clicks.  盤面の下: ステージと最少手数");
    if (!content.single)
        lines << QStringLiteral("Charts: fewest clicks of stages 1–9, a fall in red.  "
                                "グラフ: ステージ1〜9の最少手数 (下がる所は赤)");
    if (content.solutions)
        lines << QStringLiteral("Numbers on cells: how often to click the cell.  マスの数字: クリックする回数");
    return lines;
}

int HeaderHeight(const SheetContent& content)
{
    // The 30 is the height of the title line, which DrawSheet uses as well. Rows with solutions
    // have three legend lines: 16 + 30 + 3 * 20 + 12 = 118.
    return kMargin + 30 + static_cast<int>(Legend(content).size()) * kLineHeight + 12;
}

// Fits one stage into box. A playable board is centred in it with whole-pixel cells; a stage with
// a problem takes the entire box, as its text needs the room, and gets no cell size here.
SheetBoard PlaceBoard(const std::vector<StageCheck>& stages, size_t index, const QRect& box)
{
    const StageCheck& stage = stages[index];
    SheetBoard board;
    board.stage = index;
    board.boardSize = stage.mode.size;
    if (stage.Playable()) {
        // The division drops the remainder, so cells stay square and equal. A size of 5 in the box
        // of 392 gives cells of 78 and a side of 390, with one spare pixel on each side.
        board.cellSize = box.width() / stage.mode.size;
        const int side = board.cellSize * stage.mode.size;
        board.frame = QRect(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side);
    } else {
        board.frame = box;
    }
    // Placed from the box, not the frame, so labels in a row line up whatever the board size. Half
    // a gap is added on each side: labels of neighbours touch but do not overlap.
    board.label = QRect(box.x() - kBoardGap / 2, box.bottom() + 1, box.width() + kBoardGap, kLabelHeight);
    return board;
}

// Text from now on: IPA P Gothic at pixelSize, in colour.
void UseText(QPainter& painter, int pixelSize, const QColor& colour, bool bold = false)
{
    painter.setFont(zentile::font::TextFont(pixelSize, bold));
    painter.setPen(colour);
}

// Each branch sets the pen and brush it needs, because the painter keeps those of the board drawn
// before. The label at the end is common to both.
void DrawBoard(QPainter& painter, const StageCheck& stage, const SheetBoard& board, bool solutions)
{
    if (!stage.Playable()) {
        painter.setPen(QPen(kQuietInk, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // A pen of one pixel is centred on its path. Moving the path in by half a pixel keeps the
        // line sharp and inside the frame.
        painter.drawRect(QRectF(board.frame).adjusted(0.5, 0.5, -0.5, -0.5));
        const QRect inside = board.frame.adjusted(6, 6, -6, -6);
        UseText(painter, kHeadingText, kProblemInk, true);
        painter.drawText(QRect(inside.x(), inside.y(), inside.width(), kLineHeight), Qt::AlignLeft | Qt::AlignTop,
                         ProblemShortName(stage.kind));
        UseText(painter, kSmallText, kProblemInk);
        painter.drawText(QRect(inside.x(), inside.y() + kLineHeight, inside.width(), kLineHeight),
                         Qt::AlignLeft | Qt::AlignTop, ProblemShortNameJapanese(stage.kind));
        UseText(painter, kSmallText, kInk);
        // Starts below the two lines with the short names, 2 * 20 + 4 = 44 pixels down, and wraps
        // at the width of the frame.
        painter.drawText(inside.adjusted(0, 2 * kLineHeight + 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(stage.problem));
    } else {
        // One path per colour and one for the grid keep the SVG small.
        const int cells = stage.mode.size * stage.mode.size;
        // Keyed by state, so each state present on the board becomes a single path. The map is
        // sorted, which keeps the drawing order the same from run to run.
        std::map<int16_t, QPainterPath> byState;
        for (int i = 0; i < cells; ++i)
            byState[stage.board[i]].addRect(board.Cell(i));
        painter.setPen(Qt::NoPen);
        for (auto& [state, path] : byState) {
            path.setFillRule(Qt::WindingFill);
            painter.setBrush(SheetCellColour(state));
            painter.drawPath(path);
        }
        QPainterPath grid;
        for (int k = 1; k < stage.mode.size; ++k) {
            // The half pixel puts the line on the centre of a pixel. With cells of 18, k = 1 gives
            // 18.5, which fills the first pixel column of the second cell.
            const qreal along = k * board.cellSize + 0.5;
            grid.moveTo(board.frame.left() + along, board.frame.top());
            // QRect::bottom() is the last pixel inside, so the true edge is one further. The flat
            // cap makes the line end exactly there.
            grid.lineTo(board.frame.left() + along, board.frame.bottom() + 1);
            grid.moveTo(board.frame.left(), board.frame.top() + along);
            grid.lineTo(board.frame.right() + 1, board.frame.top() + along);
        }
        painter.setPen(QPen(kCellLine, 1, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(grid);
        painter.setPen(QPen(kInk, 1));
        // Half a pixel outwards this time: the border runs just outside the frame and covers no
        // part of a cell.
        painter.drawRect(QRectF(board.frame).adjusted(-0.5, -0.5, 0.5, 0.5));

        if (solutions) {
            // A white disc with the number of clicks on each cell to click.
            const int textSize = std::clamp(board.cellSize / 2, kSmallText, 28);
            // The first term fits the disc to the digits, the second to the cell. Cells of 18 give
            // text of 12 and a radius of 7.44; cells of 56 give text of 28 and a radius of 17.36.
            const qreal radius = std::max(textSize * 0.62, board.cellSize * 0.3);
            for (int i = 0; i < cells; ++i) {
                const int presses = stage.solution->presses[i];
                if (presses == 0)
                    continue;
                const QRect cell = board.Cell(i);
                // Set again for each disc, since UseText below replaces the pen.
                painter.setPen(QPen(kInk, 1));
                painter.setBrush(kPaper);
                painter.drawEllipse(QRectF(cell).center(), radius, radius);
                UseText(painter, textSize, kInk, true);
                painter.drawText(cell, Qt::AlignCenter, QString::number(presses));
            }
        }
    }
    UseText(painter, kSmallText, kInk);
    painter.drawText(board.label, Qt::AlignHCenter | Qt::AlignVCenter, BoardLabel(stage));
}

// stages holds the chart's nine stages from stage 1.
void DrawChart(QPainter& painter, const SheetChart& chart, const StageCheck* stages)
{
    const QRect& plot = chart.plot;
    // Axes, a middle grid line and the scale.
    painter.setPen(QPen(kGrid, 1));
    const int middle = plot.bottom() - plot.height() / 2;
    painter.drawLine(plot.left(), middle, plot.right(), middle);
    painter.drawLine(plot.left(), plot.top(), plot.right(), plot.top());
    painter.setPen(QPen(kQuietInk, 1));
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
    painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());

    UseText(painter, kSmallText, kQuietInk);
    // Only x and the size count here; translated supplies y. The right edge is 6 pixels from the
    // axis, within the 44 that LayOutSheet keeps free to the left of the plot.
    const QRect scale(plot.left() - 40, 0, 34, kLineHeight);
    painter.drawText(scale.translated(0, plot.top() - kLineHeight / 2), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(chart.topClicks));
    painter.drawText(scale.translated(0, plot.bottom() - kLineHeight / 2), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("0"));
    for (int s = 0; s < kStagesPerMode; ++s)
        painter.drawText(QRect(chart.stageX[s] - 10, plot.bottom() + 3, 20, kLineHeight - 4), Qt::AlignCenter,
                         QString::number(s + 1));
    painter.drawText(QRect(plot.left() + 4, plot.top() - kLineHeight - 2, plot.width(), kLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("clicks / 手数"));

    // The curve joins stages next to each other; a stage with a problem leaves a gap.
    std::optional<QPointF> previous;
    // Unlike previous, this is not reset by a problem. With 5 clicks, a problem and then 4 clicks,
    // the last point is still marked as a fall, though no line leads to it.
    std::optional<int> previousClicks;
    struct Point {
        QPointF at;
        bool dip;
    };
    // Collected first and drawn after the loop, so that the points lie on top of the lines.
    std::vector<Point> points;
    for (int s = 0; s < kStagesPerMode; ++s) {
        const StageCheck& stage = stages[s];
        if (!stage.Playable()) {
            previous.reset();
            continue;
        }
        const int clicks = stage.solution->clicks;
        // y grows downwards, hence the subtraction. LayOutSheet makes topClicks no smaller than
        // any count in the row, so the point stays inside the plot: 5 of 10 clicks in a plot 102
        // high is 51 above the bottom.
        const QPointF at(chart.stageX[s], plot.bottom() - double(plot.height()) * clicks / chart.topClicks);
        // The first playable stage has nothing to compare with and equal counts are no fall, so
        // neither is marked.
        const bool dip = previousClicks && clicks < *previousClicks;
        if (previous) {
            painter.setPen(QPen(dip ? kChartDipColour : kChartLine, 2));
            painter.drawLine(*previous, at);
        }
        points.push_back({at, dip});
        previous = at;
        previousClicks = clicks;
    }
    painter.setPen(Qt::NoPen);
    for (const Point& point : points) {
        painter.setBrush(point.dip ? kChartDipColour : kChartPointColour);
        painter.drawEllipse(point.at, 4.5, 4.5);
    }
}

void DrawClickList(QPainter& painter, const StageCheck& stage, const QRect& area)
{
    UseText(painter, kBodyText, kInk, true);
    painter.drawText(QRect(area.x(), area.y(), area.width(), kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Clicks in order, as (row, column) from (1, 1) at the top left"));
    UseText(painter, kBodyText, kInk);
    painter.drawText(QRect(area.x(), area.y() + kLineHeight, area.width(), kLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("クリックする順番 (行, 列)、左上が (1, 1)"));
    // The headings are drawn for a stage with a problem too; the entries need its solution, which
    // is not there.
    if (!stage.Playable())
        return;
    const int size = stage.mode.size;
    const int top = area.y() + 2 * kLineHeight + 8;
    int written = 0;
    // Row by row is a playable order, as solve lists it.
    for (int cell = 0; cell < size * size; ++cell) {
        for (int t = 0; t < stage.solution->presses[cell]; ++t) {
            // Fills a column from top to bottom before starting the next. The 23rd click has
            // written = 22: column 22 / 20 = 1 and row 22 % 20 = 2, so 92 pixels right and 40
            // down.
            const QRect entry(area.x() + written / kListRows * kListColumnWidth,
                              top + written % kListRows * kListRowHeight, kListColumnWidth, kListRowHeight);
            // Raised between the two uses: the position above counts from 0, the number printed
            // below from 1.
            ++written;
            painter.drawText(entry, Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("%1. (%2, %3)").arg(written).arg(cell / size + 1).arg(cell % size + 1));
        }
    }
}

} // namespace

// Valid only for a playable board, where PlaceBoard has set the cell size; index is not checked.
// With size 7 and cells of 18, index 17 lies 3 * 18 = 54 right and 2 * 18 = 36 down from the
// frame's corner.
QRect SheetBoard::Cell(int index) const
{
    const int size = boardSize;
    return QRect(frame.x() + index % size * cellSize, frame.y() + index / size * cellSize, cellSize, cellSize);
}

// Stages with a problem keep their place in the list. LayOutSheet and DrawSheet find a stage by
// its position alone, so skipping one would shift all that follow.
std::vector<StageCheck> CheckModes(std::string_view fileText, const std::vector<StageMode>& modes)
{
    std::vector<StageCheck> stages;
    for (const StageMode& mode : modes) {
        for (int stage = 1; stage <= kStagesPerMode; ++stage)
            stages.push_back(CheckStage(fileText, mode, stage));
    }
    return stages;
}

QColor SheetCellColour(int16_t state)
{
    const modFunction::ColourKey key = modFunction::ColourKeyOf(modFunction::CellColor(state));
    // The face colour comes from the application's palette, which is why a QGuiApplication must
    // exist. The other keys have fixed colours.
    if (key == modFunction::ColourKey::Face)
        return QGuiApplication::palette().color(QPalette::Button);
    const look::Rgb rgb = look::CellRgb(key);
    return {rgb.red, rgb.green, rgb.blue};
}

QString ProblemShortName(StageProblem kind)
{
    const ProblemName* name = NameOf(kind);
    return name ? QString::fromLatin1(name->english) : QString();
}

// Only computes positions and draws nothing. A single sheet needs at least one stage; otherwise
// stages must hold whole groups of kStagesPerMode, each of one mode.
SheetLayout LayOutSheet(const SheetContent& content)
{
    SheetLayout layout;
    const int top = HeaderHeight(content);

    if (content.single) {
        const StageCheck& stage = content.stages.front();
        const QRect box(kMargin, top, kLargeBoardBox, kLargeBoardBox);
        layout.boards.push_back(PlaceBoard(content.stages, 0, box));
        const int clicks = stage.Playable() ? stage.solution->clicks : 0;
        // Rounds up: 45 clicks give (45 + 19) / 20 = 3 columns. Without clicks the result would be
        // 0, so one column is the least.
        const int columns = std::max(1, (clicks + kListRows - 1) / kListRows);
        const int listWidth = std::max(kListMinWidth, columns * kListColumnWidth);
        // The height repeats the spacing of DrawClickList: two heading lines, 8 pixels and 20
        // rows, 448 in all. Change both together.
        layout.clickList = QRect(box.right() + 1 + kListGap, top, listWidth,
                                 2 * kLineHeight + 8 + kListRows * kListRowHeight);
        layout.size = QSize(layout.clickList.right() + 1 + kMargin,
                            std::max(box.bottom() + 1 + kLabelHeight, layout.clickList.bottom() + 1) + kMargin);
        return layout;
    }

    const int rows = static_cast<int>(content.stages.size()) / kStagesPerMode;
    const int rowHeight = kBoardBox + kLabelHeight + kRowGap;
    // The nine boards take 140 pixels each with their gap, so the chart area starts at 16 + 128 +
    // 1260 + 12 = 1416.
    const int chartLeft = kMargin + kModeColumn + kStagesPerMode * (kBoardBox + kBoardGap) + kChartGap;
    for (int r = 0; r < rows; ++r) {
        const int y = top + r * rowHeight;
        for (int s = 0; s < kStagesPerMode; ++s) {
            const QRect box(kMargin + kModeColumn + s * (kBoardBox + kBoardGap), y, kBoardBox, kBoardBox);
            layout.boards.push_back(PlaceBoard(content.stages, r * kStagesPerMode + s, box));
        }
        SheetChart chart;
        chart.mode = content.stages[r * kStagesPerMode].mode;
        chart.rowTop = y;
        // 44 pixels on the left are for the scale and 24 above for the caption. The height of 102
        // that remains makes the plot end level with the boards.
        chart.plot = QRect(chartLeft + 44, y + kLineHeight + 4, kChartWidth - 44, kBoardBox - kLineHeight - 4);
        // Multiplies before dividing, so rounding does not add up. Over 172 pixels and 8 steps the
        // offsets are 0, 21, 43 and so on up to exactly 172.
        for (int s = 0; s < kStagesPerMode; ++s)
            chart.stageX[s] = chart.plot.left() + 12 + s * (chart.plot.width() - 24) / (kStagesPerMode - 1);
        for (int s = 0; s < kStagesPerMode; ++s) {
            const StageCheck& stage = content.stages[r * kStagesPerMode + s];
            // Each row is scaled to its own largest count, so heights in different charts cannot
            // be compared. With no playable stage, topClicks keeps its initial value.
            if (stage.Playable())
                chart.topClicks = std::max(chart.topClicks, stage.solution->clicks);
        }
        layout.charts.push_back(chart);
    }
    // No gap follows the last row, so it is taken off before the margin. Nine rows under a header
    // of 98 give 98 + 1440 - 14 + 16 = 1540 pixels.
    layout.size = QSize(chartLeft + kChartWidth + kMargin, top + rows * rowHeight - kRowGap + kMargin);
    return layout;
}

// layout must come from LayOutSheet for this same content: boards refer to stages by index and
// charts by their position.
void DrawSheet(QPainter& painter, const SheetContent& content, const SheetLayout& layout)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // This fill is also what first gives the PNG's image its pixels, as WritePng does not clear
    // it.
    painter.fillRect(QRect(QPoint(0, 0), layout.size), kPaper);

    UseText(painter, kTitleText, kInk, true);
    const int width = layout.size.width() - 2 * kMargin;
    QString title = QStringLiteral("Zentile stage sheet · ステージ一覧 — ") + content.fileName;
    if (content.single) {
        const StageCheck& stage = content.stages.front();
        // All four texts go in with one arg call, so a "%1" within the file name is not taken for
        // a mark to fill.
        title = QStringLiteral("%1 · %2 · %3 — %4")
                    .arg(QString::fromStdString(stage.id), QString::fromStdString(ModeName(stage.mode)),
                         ModeNameJapanese(stage.mode), content.fileName);
    }
    painter.drawText(QRect(kMargin, kMargin, width, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
    UseText(painter, kBodyText, kQuietInk);
    const QStringList legend = Legend(content);
    for (int i = 0; i < legend.size(); ++i)
        painter.drawText(QRect(kMargin, kMargin + 30 + i * kLineHeight, width, kLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, legend[i]);

    for (const SheetBoard& board : layout.boards)
        DrawBoard(painter, content.stages[board.stage], board, content.solutions);

    if (content.single) {
        DrawClickList(painter, content.stages.front(), layout.clickList);
        return;
    }
    for (size_t r = 0; r < layout.charts.size(); ++r) {
        const SheetChart& chart = layout.charts[r];
        const int rowTop = chart.rowTop;
        UseText(painter, kHeadingText, kInk, true);
        painter.drawText(QRect(kMargin, rowTop, kModeColumn - 8, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(ModeName(chart.mode)));
        UseText(painter, kHeadingText, kInk);
        painter.drawText(QRect(kMargin, rowTop + kLineHeight, kModeColumn - 8, kLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, ModeNameJapanese(chart.mode));
        // Passes the address of the row's first stage, from which DrawChart reads kStagesPerMode
        // entries. With nine per mode, chart 2 starts at stage index 18.
        DrawChart(painter, chart, &content.stages[r * kStagesPerMode]);
    }
}

} // namespace zentile::stagetool
