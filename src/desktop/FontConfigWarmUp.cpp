// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

#include <system_error>

namespace zentile {

FontConfigWarmUp::FontConfigWarmUp()
{
    std::packaged_task<void()> read([] {
        const sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        // Were Qt to ask at the same time, fontconfig would keep one of the
        // two configurations and free the other.
        FcInit();
    });
    read_ = read.get_future();
    try {
        thread_ = std::thread(std::move(read));
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration when it needs it.
    }
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    if (!thread_.joinable())
        return;
    // A thread still reading on a busy machine is left to finish on its
    // own; fontconfig keeps nothing that the program's exit tears down.
    if (read_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        thread_.join();
    else
        thread_.detach();
}

void FontConfigWarmUp::Finish()
{
    if (thread_.joinable())
        read_.wait_for(kLongestWait);
}

} // namespace zentile
