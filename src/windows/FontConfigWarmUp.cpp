// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <system_error>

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
    // FcInit is safe to race with: were Qt to ask first, fontconfig would
    // keep one of the two configurations and free the other.
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration when it needs it.
    }
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    Finish();
}

void FontConfigWarmUp::Finish()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace zentile
