// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "UnreadableFiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace zentile::test {

namespace {

// Builds file system entries that are hard or impossible to read, using ordinary files, links,
// folders and pipes. The Qt Test checks in these void functions record a failure and return from
// that function only, so the caller carries on and has to check for itself whether the test has
// failed.
void Write(const QString& path, const QByteArray& content, qint64 size)
{
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(content), qint64(content.size()));
    // Growing the file past its content leaves a hole that reads as zeros; a size of 0 leaves the
    // file as written.
    if (size > content.size())
        QVERIFY(out.resize(size));
}

void Link(const char* target, const QString& path)
{
    QCOMPARE(::symlink(target, QFile::encodeName(path).constData()), 0);
}

} // namespace

void LayUnreadableFile(Unreadable kind, const QString& path, const QByteArray& content)
{
    switch (kind) {
    case Unreadable::Missing:
        break;
    case Unreadable::DanglingLink:
        // A relative target is resolved from the link's own folder, so no file of that name may
        // exist there.
        Link("nowhere.dat", path);
        break;
    case Unreadable::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Unreadable::EndlessDevice:
        Link("/dev/zero", path);
        break;
    case Unreadable::NamedPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Unreadable::ReadError:
        Link("/proc/self/mem", path);
        break;
    case Unreadable::NoPermission:
        Write(path, content, 0);
        // Permissions go last, since the file must still be opened for writing before.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        break;
    // The size is 17179869184 bytes; without the qint64 the shift would overflow an int.
    case Unreadable::LargerThanMemory:
        // No disk space, but more than a reader may map or hold.
        Write(path, content, qint64(16) << 30);
        break;
    }
}

} // namespace zentile::test
