// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Timings of the real main window on the offscreen platform: a click (the
// move, the repaint of every cell and the clear test) and the way cells are
// coloured, a game start and a game end, the attract loop's picture
// changes, and the stage reader.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QPushButton>
#include <QWindow>

#include "desktop/CellField.h"
#include "desktop/DataFileLocation.h"
#include "desktop/frmMain.h"
#include "flow/DataFile.h"
#include "flow/GameEnd.h"
#include "flow/ModeSelection.h"
#include "handlers/Click.h"
#include "modPublic.h"
#include "stages/StageReader.h"

using namespace zentile;

namespace {

constexpr const Mode& kMode7x7x4 = kModes[8];

std::unique_ptr<frmMain> OpenTitleScreen()
{
    modPublic::ResetToProgramStart();
    auto window = std::make_unique<frmMain>();
    window->show();
    while (!window->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    return window;
}

// What GameEnd leaves for the event loop: the deletion of the cell buttons.
void FlushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the event loop does between two handlers: every posted event (layout,
// repaint requests), then the deferred deletions. Without it the queue of
// posted events grows over the iterations, and so does the cost of every
// object deleted, since Qt searches that queue for the object's own events.
void RunPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    FlushDeletions();
}

// A 7x7, 4-colour game whose board no single press of cell 24, once to
// three times over, makes uniform, so that clicks on it never clear.
std::unique_ptr<frmMain> OpenBusyBoard()
{
    auto window = OpenTitleScreen();
    ChooseMode(*window, kMode7x7x4);
    for (int i = 0; i < 49; ++i)
        modPublic::Cells[i].State = static_cast<int16_t>((i * 5 + i / 7) % 4);
    return window;
}

void BM_Click7x7(benchmark::State& state)
{
    auto window = OpenBusyBoard();
    for (auto _ : state)
        cmdButton_Click(*window, 24);
    mnuStop_Click(*window);
}
BENCHMARK(BM_Click7x7)->Unit(benchmark::kMicrosecond);

// The click and the pixels: the event loop repaints what changed.
void BM_Click7x7AndRepaint(benchmark::State& state)
{
    auto window = OpenBusyBoard();
    for (auto _ : state) {
        cmdButton_Click(*window, 24);
        window->repaint();
    }
    mnuStop_Click(*window);
}
BENCHMARK(BM_Click7x7AndRepaint)->Unit(benchmark::kMicrosecond);

// The alternative not taken: a style sheet per button, changed on each click.
void BM_StyleSheetRecolour49(benchmark::State& state)
{
    auto window = OpenBusyBoard();
    static const char* const sheets[] = {"background: #e0e0e0", "background: red", "background: lime",
                                         "background: blue"};
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 49; ++i)
            window->Field()->Button(static_cast<int16_t>(i))->setStyleSheet(sheets[(i + round) % 4]);
        window->repaint();
    }
    mnuStop_Click(*window);
}
BENCHMARK(BM_StyleSheetRecolour49)->Unit(benchmark::kMicrosecond);

// The 7x7 mode item: read the data file, tag the border, create, place and
// paint 48 buttons. The board of the round before is torn down untimed.
void BM_GameStart7x7(benchmark::State& state)
{
    auto window = OpenTitleScreen();
    for (auto _ : state) {
        ChooseMode(*window, kMode7x7x4);
        state.PauseTiming();
        mnuStop_Click(*window);
        RunPostedEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameStart7x7)->Unit(benchmark::kMicrosecond);

// The same and the first frame of the new board.
void BM_GameStart7x7AndRepaint(benchmark::State& state)
{
    auto window = OpenTitleScreen();
    for (auto _ : state) {
        ChooseMode(*window, kMode7x7x4);
        window->repaint();
        state.PauseTiming();
        mnuStop_Click(*window);
        RunPostedEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameStart7x7AndRepaint)->Unit(benchmark::kMicrosecond);

// "中止" on a 7x7 board: hide it, destroy 48 buttons (their deletion
// included), clear the cells and the status bar, and show the title screen.
void BM_GameEnd7x7(benchmark::State& state)
{
    auto window = OpenTitleScreen();
    for (auto _ : state) {
        state.PauseTiming();
        ChooseMode(*window, kMode7x7x4);
        RunPostedEvents();
        state.ResumeTiming();
        mnuStop_Click(*window);
        FlushDeletions();
    }
}
BENCHMARK(BM_GameEnd7x7)->Unit(benchmark::kMicrosecond);

void BM_GameEnd7x7AndRepaint(benchmark::State& state)
{
    auto window = OpenTitleScreen();
    for (auto _ : state) {
        state.PauseTiming();
        ChooseMode(*window, kMode7x7x4);
        RunPostedEvents();
        window->repaint();
        state.ResumeTiming();
        mnuStop_Click(*window);
        FlushDeletions();
        window->repaint();
    }
}
BENCHMARK(BM_GameEnd7x7AndRepaint)->Unit(benchmark::kMicrosecond);

// The seventh title tick on a fresh window: the switch to the (still empty)
// opening screen, which decodes the first picture ahead of its showing, and
// the frame after it.
void BM_TitleToOpening(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear(); // as at program start: no picture decoded yet
        auto window = OpenTitleScreen();
        for (int tick = 1; tick <= 6; ++tick)
            window->tmrTitle_Timer();
        state.ResumeTiming();
        window->tmrTitle_Timer();
        window->repaint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TitleToOpening)->Unit(benchmark::kMicrosecond);

// The first slideshow tick on a fresh window: picture 0 shown for the first
// time, picture 1 decoded for the next tick, and the frame.
void BM_SlideshowFirstPicture(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        auto window = OpenTitleScreen();
        for (int tick = 1; tick <= 7; ++tick)
            window->tmrTitle_Timer();
        window->repaint();
        state.ResumeTiming();
        window->tmrOpening_Timer();
        window->repaint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SlideshowFirstPicture)->Unit(benchmark::kMicrosecond);

// The stage reader on the shipped data file, already in memory, for the
// first stage and for the last one, which is read after every other record.
void BM_ReadStage(benchmark::State& state, const char* stageId, int boardSize)
{
    QFile file(QString::fromStdString(DataFilePath().string()));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("Zentile.dat is not beside the benchmark");
        return;
    }
    const std::string text = file.readAll().toStdString();
    for (auto _ : state) {
        StageReadResult result = ReadStage(text, stageId, boardSize);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(BM_ReadStage, S321, "S321", 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadStage, S749, "S749", 7)->Unit(benchmark::kMicrosecond);

// LoadStage as a game start calls it: the file read from disk, then parsed.
void BM_LoadStage7x7(benchmark::State& state)
{
    modPublic::ResetToProgramStart();
    modPublic::BoardSize = 7;
    for (auto _ : state) {
        auto error = LoadStage(ReadDataFileBesideProgram().content, "S749");
        benchmark::DoNotOptimize(error);
    }
}
BENCHMARK(BM_LoadStage7x7)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns at every fixed-size window it shows.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains("propagateSizeHints"))
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
