// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <future>
#include <thread>

namespace zentile {

// Reads fontconfig's configuration on a thread of its own.
//
// The first font the window measures makes fontconfig parse its configuration
// files, more than a third of the work before the window can be shown. None
// of it needs the display, so a second thread does it while the main thread
// loads the platform plugin and waits for the X server's answers. The thread
// runs at idle priority: the X server and the main thread, which wait for
// each other, take the processor from it at once, so it uses only time that
// would go unused.
//
// Finish() waits a little for it, before anything measures a font. On a
// machine too busy to give an idle thread time, it lets Qt read the
// configuration itself rather than wait.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // About as long as reading the configuration takes on a quiet machine.
    static constexpr std::chrono::milliseconds kLongestWait{10};

    void Finish();

private:
    std::future<void> read_;
    std::thread thread_;
};

} // namespace zentile
