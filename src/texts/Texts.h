// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// Every text the player meets, in one table: the desktop's windows, the web
// page (through its build's facts) and the tests read them here. Texts made
// of parts (a turn count, a cell's place, a stage file's error) have their
// fixed parts here and are put together where noted. Plain C++, so that every
// library, the core included, may use it.
namespace zentile::texts {

// The title of the main window, of every box it opens and of the web page.
inline constexpr std::string_view kBoxTitle = "Zentile";
// What the web page and its app manifest tell search engines and launchers the game is.
inline constexpr std::string_view kPageDescription = "マスを押して盤をすべて同じ色にそろえるパズルゲームです。";

// --- The menu bar (handlers/MenuTree.h puts it together) -------------------

inline constexpr std::string_view kGameMenu = "ゲーム";
inline constexpr std::string_view kStartMenu = "スタート";
inline constexpr std::string_view kStopMenu = "中止";
inline constexpr std::string_view kPassMenu = "パスワード";
inline constexpr std::string_view kHelpMenu = "ヘルプ";
inline constexpr std::string_view kVersionMenu = "バージョン情報";
// A board size's submenu: the size twice in full-width digits around this
// sign, as "３×３".
inline constexpr std::string_view kSizeMenuSign = "×";
// A mode's item: its colour count in ASCII digits and this, as "2色".
inline constexpr std::string_view kColoursMenuSuffix = "色";

// --- Boxes ------------------------------------------------------------------

inline constexpr std::string_view kStageClear = "ステージクリア";
// "パスワード", an ideographic space, two full-width greater-than signs and a
// second ideographic space; the password follows.
inline constexpr std::string_view kPasswordPrefix = "パスワード　＞＞　";
inline constexpr std::string_view kMasterPrefix = "ZentileMasterパスワード　＞＞　";
inline constexpr std::string_view kGameClear = "GAME CLEAR";
inline constexpr std::string_view kMasterNotice =
    "このパスワードを作者にメールでお送り頂ければＺＴマスターとして認定されます。";
inline constexpr std::string_view kAllModesOpen = "全てのモードでプレイ出来ます。";
// The password box's prompt; its title is kBoxTitle.
inline constexpr std::string_view kPasswordPrompt = "Please Input Password!!";
// The boxes' buttons.
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Cancel";

inline std::string PasswordMessage(std::string_view password)
{
    return std::string(kPasswordPrefix) + std::string(password);
}

// A stage that cannot be loaded (flow/DataFile.cpp): what went wrong, a line
// each for the file, the stage and the line where known, a blank line and
// kBackToTitle.
inline constexpr std::string_view kStageFileMissing = "ステージデータファイルが見つかりません。";
inline constexpr std::string_view kStageFileUnreadable = "ステージデータファイルを読み込めません。";
inline constexpr std::string_view kStageRowShort = "ステージデータの行に、盤の一辺の数だけ値がありません。";
// Around the quoted value that is no number.
inline constexpr std::string_view kStageValueBefore = "ステージデータの値「";
inline constexpr std::string_view kStageValueAfter = "」が -32768 から 32767 までの整数ではありません。";
// Around the number of values a stage may hold.
inline constexpr std::string_view kStageValuesBefore = "ステージデータの値が ";
inline constexpr std::string_view kStageValuesAfter = " 個を超えています。";
inline constexpr std::string_view kStageFileLabel = "ファイル: ";
inline constexpr std::string_view kStageLabel = "ステージ: ";
inline constexpr std::string_view kStageLineLabel = "行: ";
inline constexpr std::string_view kBackToTitle = "タイトル画面に戻ります。";

// --- The status bar ---------------------------------------------------------

// The turn panel's text: the count and this, as "1ターン".
inline constexpr std::string_view kTurnSuffix = "ターン";
// The panels read out their text ("S321", "1ターン"); these describe them.
inline constexpr std::string_view kStagePanelDescription = "ステージ";
inline constexpr std::string_view kTurnPanelDescription = "ターン";

// --- What screen readers call the parts without a caption of their own -----

inline constexpr std::string_view kProgramPictureName = "Zentile のアイコン"; // Image1
inline constexpr std::string_view kOpeningPictureName = "操作説明";           // imgOpening
// The colours of the cells, and a state without a colour.
inline constexpr std::string_view kFaceColour = "灰色";
inline constexpr std::string_view kRed = "赤";
inline constexpr std::string_view kGreen = "緑";
inline constexpr std::string_view kBlue = "青";
inline constexpr std::string_view kNoColour = "範囲外";
// A cell by its place and colour: the row, kRowSuffix, the column,
// kColumnSuffix and the colour, as "2行3列 赤".
inline constexpr std::string_view kRowSuffix = "行";
inline constexpr std::string_view kColumnSuffix = "列 ";

// --- The title screen -------------------------------------------------------

inline constexpr std::string_view kTitleZen = "Z e n";
inline constexpr std::string_view kTitleTile = "T i l e";
inline constexpr std::string_view kCredit = "Zentile 開発チーム";

// --- The version dialog (beside the version, the contact and the home page,
// which come from the build) --------------------------------------------------

inline constexpr std::string_view kProductName = "Zentile";
inline constexpr std::string_view kProgramLabel = "Program";
inline constexpr std::string_view kWebLabel = "Web";
inline constexpr std::string_view kMailLabel = "E-MAIL";
inline constexpr std::string_view kDisclaimer =
    "このプログラムで起きたいかなる問題に対してこちらは一切責任を持ちません。";
inline constexpr std::string_view kClose = "閉じる";
// Before the version's numbers, as "Ver.1.00".
inline constexpr std::string_view kVersionPrefix = "Ver.";

// --- The web page's own -----------------------------------------------------

// Shown in place of the game when its module cannot be loaded.
inline constexpr std::string_view kLoadError = "ゲームを読み込めませんでした。ページを読み込み直してください。";
// What screen readers call the menu bar.
inline constexpr std::string_view kMenuBarName = "メニュー";

} // namespace zentile::texts
