// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace zentile {

// "パスワード", an ideographic space, two full-width greater-than signs and a
// second ideographic space.
inline constexpr std::string_view kPasswordPrefix = "パスワード　＞＞　";
inline constexpr std::string_view kMasterPrefix = "ZentileMasterパスワード　＞＞　";
inline constexpr std::string_view kGameClear = "GAME CLEAR";
inline constexpr std::string_view kMasterNotice =
    "このパスワードを作者にメールでお送り頂ければＺＴマスターとして認定されます。";
inline constexpr std::string_view kAllModesOpen = "全てのモードでプレイ出来ます。";

inline std::string PasswordMessage(std::string_view password)
{
    return std::string(kPasswordPrefix) + std::string(password);
}

} // namespace zentile
