// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>

namespace zentile::test {

// Edits of a stage file's text (CR LF lines), for fixtures with broken stages.

// The lines of a CR LF text, without their line ends.
QList<QByteArray> Lines(const QByteArray& text);

// The text with the rows of one stage replaced; no rows and keepHeader false
// remove the stage altogether.
QByteArray WithStageRows(const QByteArray& text, const QByteArray& id, const QList<QByteArray>& rows,
                         bool keepHeader = true);

// The rows of one stage, as many as its board size.
QList<QByteArray> StageRows(const QByteArray& text, const QByteArray& id);

} // namespace zentile::test
