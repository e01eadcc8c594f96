// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

namespace zentile::test {

// Writes the given bytes as Zentile.dat beside the running test program,
// where the game looks for it.
void WriteDataFile(const QByteArray& content);
// The shipped stage file: the source tree's, or the copy that
// ZENTILE_SHIPPED_DATA_FILE in the environment names.
QString ShippedDataFile();
// Puts the shipped stage file beside the test program.
void UseShippedDataFile();
void RemoveDataFile();
QString DataFileOnDisk();

// Builds a data file from lines joined with CR LF, with a final line end.
QByteArray DataLines(std::initializer_list<const char*> lines);

// A stage block of a board in "s s s / s s s / ..." notation.
QByteArray Block(const char* stageId, const QString& board);

} // namespace zentile::test
