// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "SharedCases.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace zentile::test {

// Turns test data kept as JSON into values the tests can use. A table is read whole and must have
// an object at its top level, so a valid JSON array stops the program too. Its lists of parts are
// then joined into stage file bytes, with generated noise where a part asks for it.
QJsonObject SharedCases(const char* fileName)
{
    QFile file(QStringLiteral(ZENTILE_SHARED_CASES_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the cases in %s", qPrintable(file.fileName()));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(error.errorString()));
    return document.object();
}

QByteArray Garbage(int bytes, quint32 seed)
{
    QByteArray text(bytes, '\0');
    quint32 state = seed;
    for (char& c : text) {
        // Unsigned arithmetic wraps, and the mask keeps 31 bits. Seed 1 gives state 1103527590,
        // whose bits 16 to 23 make the first byte 0xC6.
        state = (state * 1103515245U + 12345U) & 0x7FFFFFFFU;
        c = char((state >> 16) & 0xFF);
        if (c == '"')
            c = '\0';
    }
    return text;
}

QByteArray StageFileFromParts(const QJsonValue& parts)
{
    QByteArray file;
    for (const auto& part : parts.toArray()) {
        const QJsonObject made = part.toObject();
        // For a text part, made is just an empty object, so the text must be tested for first.
        if (part.isString())
            file += part.toString().toUtf8();
        else if (made.contains("garbage"))
            file += Garbage(made["garbage"].toInt(), quint32(made["seed"].toInt()));
        else
            file += made["repeat"].toString().toUtf8().repeated(made["times"].toInt());
    }
    return file;
}

} // namespace zentile::test
