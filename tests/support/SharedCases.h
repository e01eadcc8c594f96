// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

namespace zentile::test {

// A table of cases from tests/support/cases/, which the page's browser test
// reads too, so the desktop and the page are held to the same rows.
// Aborts the test program when the file is missing or not JSON.
QJsonObject SharedCases(const char* fileName);

// Bytes that look like noise, the same for a seed in every test that asks:
// a linear congruential generator, with no '"' (an open quote would swallow
// the rest of the file, which is a row of its own).
QByteArray Garbage(int bytes, quint32 seed);

// A stage file from a table's list of parts: texts, {"garbage": n, "seed": s}
// and {"repeat": text, "times": n}.
QByteArray StageFileFromParts(const QJsonValue& parts);

} // namespace zentile::test
