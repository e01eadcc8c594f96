// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "DataFileFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zentile::test {

// Keeps the single Zentile.dat beside the test program and builds the text that goes into it.
// WriteDataFile clears the path through RemoveDataFile before it writes, so what an earlier test
// left there does not leak into the new file. A failed read or write ends the program through
// qFatal instead of letting a test run on wrong data. DataLines and Block only return bytes; a
// caller hands them to WriteDataFile.
QString DataFileOnDisk()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("Zentile.dat");
}

void WriteDataFile(const QByteArray& content)
{
    RemoveDataFile();
    QFile file(DataFileOnDisk());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(DataFileOnDisk()));
}

QString ShippedDataFile()
{
    const QString copy = qEnvironmentVariable("ZENTILE_SHIPPED_DATA_FILE");
    return copy.isEmpty() ? QStringLiteral(ZENTILE_SHIPPED_DATA_FILE) : copy;
}

void UseShippedDataFile()
{
    QFile shipped(ShippedDataFile());
    if (!shipped.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(ShippedDataFile()));
    WriteDataFile(shipped.readAll());
}

void RemoveDataFile()
{
    const QString path = DataFileOnDisk();
    const QFileInfo info(path);
    // A link goes, never what it points at (permissions included).
    if (info.isSymLink()) {
        QFile::remove(path);
        return;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (info.isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QByteArray DataLines(std::initializer_list<const char*> lines)
{
    QByteArray text;
    for (const char* line : lines)
        text += QByteArray(line) + "\r\n";
    return text;
}

QByteArray Block(const char* stageId, const QString& board)
{
    QByteArray text = QByteArray(stageId) + "\r\n";
    // Each row becomes one line with # between cells: "0 1 2 / 1 0 2" gives "0#1#2" and "1#0#2",
    // the blanks around the slash dropped by simplified().
    for (const QString& row : board.split('/'))
        text += row.simplified().replace(' ', '#').toLatin1() + "\r\n";
    return text;
}

} // namespace zentile::test
