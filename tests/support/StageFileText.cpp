// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "StageFileText.h"

#include <QtGlobal>

namespace zentile::test {

// Edits stage file text as a list of lines: the text is split, a stage's block is found by its
// header line, and the result is joined again with CR LF. The header must match the id exactly,
// and an unknown id aborts the test program.
QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    // A final line end leaves an empty last piece, which is not a line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

QByteArray WithStageRows(const QByteArray& text, const QByteArray& id, const QList<QByteArray>& rows, bool keepHeader)
{
    QList<QByteArray> lines = Lines(text);
    const qsizetype header = lines.indexOf(id);
    if (header < 0)
        qFatal("no stage %s", id.constData());
    qsizetype end = header + 1;
    // The block runs to the next stage header, comment or end of text, however many rows it has.
    while (end < lines.size() && !lines[end].startsWith('S') && !lines[end].startsWith("//"))
        ++end;
    QList<QByteArray> block;
    if (keepHeader)
        block << id;
    block << rows;
    lines = lines.mid(0, header) + block + lines.mid(end);
    return lines.join("\r\n") + "\r\n";
}

QList<QByteArray> StageRows(const QByteArray& text, const QByteArray& id)
{
    const QList<QByteArray> lines = Lines(text);
    const qsizetype header = lines.indexOf(id);
    if (header < 0 || id.size() < 2)
        qFatal("no stage %s", id.constData());
    // The id's second character is the board size: "S524" takes 5 rows.
    return lines.mid(header + 1, id[1] - '0');
}

} // namespace zentile::test
