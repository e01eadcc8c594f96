// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Fonts.h"

#include <QStringList>

#include <mutex>

namespace zentile {

namespace {
// Each name serves both as the requested family and as the key of its substitutes, so the two uses
// must stay identical.
const QString kBlackletter = QStringLiteral("Lucida Blackletter");
const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
} // namespace

void InstallFontSubstitutes()
{
    // Later calls do nothing, and a thread arriving during the first call waits until both lists
    // are registered.
    static std::once_flag once;
    std::call_once(once, [] {
        // Tried in order, and only when the requested family is missing.
        QFont::insertSubstitutions(kBlackletter,
                                   QStringList{QStringLiteral("Blankenburg_UNZ1A"), QStringLiteral("Blankenburg"),
                                               QStringLiteral("UnifrakturMaguntia")});
        // The requested name is spelt with full-width letters, so the half-width "MS PGothic"
        // counts as a different family and has to be listed.
        QFont::insertSubstitutions(kGothic, QStringList{QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                                        QStringLiteral("IPA Pゴシック"), QStringLiteral("VL PGothic")});
    });
}

QFont TitleFont(int pointSize)
{
    InstallFontSubstitutes();
    // The last argument selects italic.
    return QFont(kBlackletter, pointSize, QFont::Bold, true);
}

QFont GothicFont(int pointSize, bool bold)
{
    InstallFontSubstitutes();
    return QFont(kGothic, pointSize, bold ? QFont::Bold : QFont::Normal);
}

} // namespace zentile
