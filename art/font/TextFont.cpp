// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "TextFont.h"

#include <QFontInfo>
#include <QRawFont>

namespace zentile::font {

namespace {
const QString kFamily = QStringLiteral("IPAPGothic");
}

QFont TextFont(int pixelSize, bool bold)
{
    QFont font(kFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

bool CheckTextFont()
{
    const QFont font = TextFont(12);
    if (QFontInfo(font).family() != kFamily)
        return false;
    // Every kana and kanji the pictures use must come from the font itself.
    return QRawFont::fromFont(font).supportsCharacter(QChar(0x8272)); // 色
}

} // namespace zentile::font
