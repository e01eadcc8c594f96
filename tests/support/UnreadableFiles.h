// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

namespace zentile::test {

// The kinds of path a stage file can be that the stage reader must refuse
// without hanging or crashing, each laid by LayUnreadableFile.
enum class Unreadable {
    Missing,          // nothing there
    DanglingLink,     // a link to a file that does not exist
    Folder,           // a folder of that name
    EndlessDevice,    // a link to /dev/zero
    NamedPipe,        // a FIFO with no writer
    ReadError,        // a link to /proc/self/mem, whose first page fails to read
    NoPermission,     // the content without read permission (root reads it all the same)
    LargerThanMemory, // the content followed by a 16 GB hole
};

// Lays a path of the given kind, in a folder that exists; content is written
// where the kind holds bytes. A failure to lay it fails the running test.
void LayUnreadableFile(Unreadable kind, const QString& path, const QByteArray& content = {});

} // namespace zentile::test
