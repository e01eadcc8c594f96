// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <thread>

namespace zentile {

// Reads fontconfig's configuration on a thread of its own.
//
// The first font the window measures makes fontconfig parse its configuration
// files, a third of the work before the window can be shown. None of that
// needs the display, so a second thread does it while the main thread loads
// the platform plugin and connects to the display. Finish() waits for it; call
// it before anything measures a font, so that Qt finds the configuration ready
// instead of reading it a second time.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void Finish();

private:
    std::thread thread_;
};

} // namespace zentile
