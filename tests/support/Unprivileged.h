// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMap>
#include <QString>

namespace zentile::test {

// Root reads and opens any file whatever its permission bits, so a test of
// what an ordinary user meets (an unreadable data file) must not run as root.
bool RunningAsRoot();

// Runs one test function of the running test program again, with one data
// row or all of them, as an ordinary user: the system account
// "zentile-test", made by CTest's fixture unprivileged_account (see
// tests/CMakeLists.txt). The child runs a copy of the program
// in a fresh folder under /tmp that the account owns, so that the fixtures
// can write beside it whatever the build tree's permissions. Each file of
// copies is copied there too, and the child's environment names the copy
// under the given variable (the shipped data file always is, as
// ZENTILE_SHIPPED_DATA_FILE).
//
// Returns an empty text when the child passed; otherwise why not, with the
// child's output. A skip in the child counts as a failure: the point is
// that the case really runs.
QString RerunAsUnprivileged(const QString& testFunction, const QString& dataTag = {},
                            const QMap<QString, QString>& copies = {});

} // namespace zentile::test
