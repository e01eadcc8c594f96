// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "StageCheck.h"

namespace {

// What `zentile-stages check` does in-process: read the shipped file, then
// read each of the 81 stages with the game's reader, check and solve it.
void BM_ReadAndCheckAllStages(benchmark::State& state)
{
    for (auto _ : state) {
        std::ifstream in(ZENTILE_SHIPPED_DATA_FILE, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto checks = zentile::stagetool::CheckAllStages(text);
        benchmark::DoNotOptimize(checks);
    }
}
BENCHMARK(BM_ReadAndCheckAllStages)->Unit(benchmark::kMillisecond);

} // namespace
