// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <pthread.h>
#include <sched.h>

#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zentile {

FontConfigWarmUp::FontConfigWarmUp()
{
#if defined(__GLIBC__)
    // One heap for every thread of the program. glibc would give the new
    // thread (and Qt's own, the X connection's reader among them) a heap of
    // its own, and what fontconfig reads here would stay in pages of that
    // heap; the game's few threads allocate too little to contend for one.
    mallopt(M_ARENA_MAX, 1);
#endif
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
