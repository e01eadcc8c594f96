// Timings of a click on the real main window (offscreen platform): the move,
// the repaint of every cell and the clear test, and the way cells are coloured.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QWindow>

#include "core/Click.h"
#include "flow/GameEnd.h"
#include "flow/ModeSelection.h"
#include "modPublic.h"
#include "windows/CellField.h"
#include "windows/frmMain.h"

using namespace zentile;

namespace {

// A 7x7, 4-colour game whose board no single press of cell 24, once to
// three times over, makes uniform, so that clicks on it never clear.
std::unique_ptr<frmMain> OpenBusyBoard()
{
    modPublic::ResetToProgramStart();
    auto window = std::make_unique<frmMain>();
    window->show();
    while (!window->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    ChooseMode(*window, kModes[8]);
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
