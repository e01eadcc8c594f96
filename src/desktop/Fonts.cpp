// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Fonts.h"

#include <QStringList>

#include <mutex>

#include "look/Fonts.h"

namespace zentile {

namespace {

QString FromView(std::string_view text)
{
    // A view need not end in a null byte, so its length goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <std::size_t N> QStringList FromViews(const std::array<std::string_view, N>& texts)
{
    QStringList list;
    for (std::string_view text : texts)
        list << FromView(text);
    return list;
}

} // namespace

void InstallFontSubstitutes()
{
    static std::once_flag once;
    // A thread that arrives during the registration waits here until it is complete.
    std::call_once(once, [] {
        // Tried in order, and only when the requested family is missing.
        QFont::insertSubstitutions(FromView(look::kTitleFamily), FromViews(look::kTitleStandIns));
        QFont::insertSubstitutions(FromView(look::kGothicFamily), FromViews(look::kGothicStandIns));
    });
}

QFont TitleFont(int pointSize)
{
    InstallFontSubstitutes();
    return QFont(FromView(look::kTitleFamily), pointSize, QFont::Bold, true);
}

QFont GothicFont(int pointSize, bool bold)
{
    InstallFontSubstitutes();
    return QFont(FromView(look::kGothicFamily), pointSize, bold ? QFont::Bold : QFont::Normal);
}

} // namespace zentile
