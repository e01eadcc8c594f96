// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PassTable.h"

#include <array>

namespace zentile {

namespace {

using StageRow = std::array<std::string_view, kStagesPerMode>;

// One row per mode, in the order of kStageModes.
constexpr std::array<StageRow, kStageModes.size()> kPasswords{{
    {"", "jljq", "psyo", "sdal", "gkzs", "dbab", "dxwy", "glqb", "iytc"},     // 3x3, 2 colours
    {"ears", "zxnc", "kdhd", "axgn", "grdv", "qazb", "mjyk", "yirs", "fada"}, // 3x3, 3 colours
    {"pckc", "mxcn", "zzge", "rznb", "ionv", "shnw", "mqst", "vltz", "itpx"}, // 3x3, 4 colours
    {"", "lpyl", "ccdr", "ofxo", "hvcc", "jcef", "gkdt", "wcuw", "dwon"},     // 5x5, 2 colours
    {"scqa", "wtmu", "zzdy", "rvnh", "qczf", "xxeh", "udtt", "nxow", "axjn"}, // 5x5, 3 colours
    {"xzdn", "dlvz", "xxnh", "xdkx", "avrb", "kteg", "jplg", "abkq", "qqnt"}, // 5x5, 4 colours
    {"", "dlxg", "iwwl", "visz", "gccp", "tmdd", "flir", "zuke", "hckn"},     // 7x7, 2 colours
    {"dfzu", "qapr", "zgdo", "cizn", "lgpx", "qbae", "phma", "oclu", "jfch"}, // 7x7, 3 colours
    {"tejq", "yccc", "edvi", "wgou", "blwq", "asdd", "hjef", "sprv", "zcng"}, // 7x7, 4 colours
}};

} // namespace

std::string_view PasswordOf(const StageRef& stage)
{
    const int mode = ModeIndex(stage.mode);
    if (mode < 0 || stage.stage < 1 || stage.stage > kStagesPerMode)
        return {};
    return kPasswords[mode][stage.stage - 1];
}

std::optional<StageRef> StageOfPassword(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    for (const StageMode& mode : kStageModes) {
        for (int stage = 1; stage <= kStagesPerMode; ++stage) {
            if (PasswordOf({mode, stage}) == text)
                return StageRef{mode, stage};
        }
    }
    return std::nullopt;
}

} // namespace zentile
