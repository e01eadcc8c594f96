// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DataFileFixture.h"

namespace zentile::test {

namespace {

// Repeats a test of the running program in a child process under another account and judges the
// result from its output. The parent must be root, since it gives files to that account and
// switches user through setpriv. It first prepares a temporary folder with the program and its
// files, then points the child's environment at the copies. Each step that fails ends the run with
// a text saying why, and an empty text means success.
constexpr const char* kUser = ZENTILE_TEST_ACCOUNT;

// The account's uid and gid. CTest's fixture unprivileged_account makes the
// account once per run; a test program never makes it itself.
bool UnprivilegedIds(uid_t& uid, gid_t& gid, QString& why)
{
    const passwd* entry = ::getpwnam(kUser);
    if (!entry) {
        why = "no account " + QString(kUser)
              + ": run the test through ctest, whose fixture unprivileged_account "
                "makes it";
        return false;
    }
    uid = entry->pw_uid;
    gid = entry->pw_gid;
    return true;
}

bool CopyOwned(const QString& from, const QString& to, uid_t uid, gid_t gid, QString& why)
{
    // QFile::copy does not overwrite, so an earlier file at the target has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        why = "cannot copy " + from + " to " + to;
        return false;
    }
    const QByteArray path = QFile::encodeName(to);
    // The mode is set outright, so a source that only its owner may read still gives a copy with
    // ordinary read permission.
    const mode_t mode = QFileInfo(from).isExecutable() ? 0755 : 0644;
    if (::chown(path.constData(), uid, gid) != 0 || ::chmod(path.constData(), mode) != 0) {
        why = "cannot hand " + to + " to " + kUser;
        return false;
    }
    return true;
}

} // namespace

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

QString RerunAsUnprivileged(const QString& testFunction, const QString& dataTag, const QMap<QString, QString>& copies)
{
    QString why;
    uid_t uid = 0;
    gid_t gid = 0;
    if (!UnprivilegedIds(uid, gid, why))
        return why;

    // The folder and the copies in it are removed when this object goes out of scope, on the early
    // returns too, so the child must have ended by then.
    QTemporaryDir dir(QDir(QDir::tempPath()).filePath("zentile-unprivileged-XXXXXX"));
    if (!dir.isValid())
        return "cannot make a folder under " + QDir::tempPath();
    const QByteArray dirPath = QFile::encodeName(dir.path());
    if (::chown(dirPath.constData(), uid, gid) != 0 || ::chmod(dirPath.constData(), 0755) != 0)
        return "cannot hand " + dir.path() + " to " + kUser;

    // The program at the top, where its fixtures write; other files and the
    // account's runtime folder below it, out of their way.
    const QString program = dir.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!CopyOwned(QCoreApplication::applicationFilePath(), program, uid, gid, why))
        return why;
    // Mode 0700 is what a runtime folder needs: it must belong to its user alone. The folders are
    // made by root, hence the chown.
    for (const char* sub : {"files", "runtime"}) {
        const QByteArray path = QFile::encodeName(dir.filePath(sub));
        if (::mkdir(path.constData(), 0700) != 0 || ::chown(path.constData(), uid, gid) != 0)
            return "cannot make " + dir.filePath(sub);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QMap<QString, QString> files = copies;
    // Replaces an entry the caller may have passed under the same variable.
    files.insert("ZENTILE_SHIPPED_DATA_FILE", ShippedDataFile());
    // The sanitizers' suppressions may lie in a tree the account cannot read.
    const QString lsan = environment.value("LSAN_OPTIONS");
    const auto suppressions = QRegularExpression("suppressions=([^:]+)").match(lsan);
    if (suppressions.hasMatch())
        files.insert("", suppressions.captured(1));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // The copies lie side by side under their bare file names, so the names of the files must
        // differ.
        const QString copy = dir.filePath("files/" + QFileInfo(it.value()).fileName());
        if (!CopyOwned(it.value(), copy, uid, gid, why))
            return why;
        // An entry without a variable name is the suppressions file: only its path inside
        // LSAN_OPTIONS is replaced, and the other options stay.
        if (it.key().isEmpty())
            environment.insert("LSAN_OPTIONS", QString(lsan).replace(suppressions.captured(1), copy));
        else
            environment.insert(it.key(), copy);
    }
    // Home and temporary files must go where the account can write, not to the folders inherited
    // from root.
    environment.insert("HOME", dir.path());
    environment.insert("TMPDIR", dir.path());
    environment.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));

    // Qt Test takes one data row as "function:tag"; the bare function name runs all its rows.
    const QString selector = dataTag.isEmpty() ? testFunction : testFunction + ":" + dataTag;
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(dir.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Clearing the supplementary groups matters as much as the ids: root's groups would otherwise
    // still open files to the child.
    child.start("setpriv", {"--reuid=" + QString::number(uid), "--regid=" + QString::number(gid), "--clear-groups",
                            "--", program, selector});
    // The limit is in milliseconds, so 240000 is four minutes. After the kill, the second wait
    // lets the process end before its folder is removed.
    if (!child.waitForFinished(240000)) {
        child.kill();
        child.waitForFinished();
        return "the unprivileged run of " + selector + " did not finish";
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return "the unprivileged run of " + selector + " failed:\n" + output;
    // A skipped test also exits with 0, so the exit code is not enough. The PASS line must name
    // the function, because initTestCase and cleanupTestCase print PASS lines of their own.
    if (output.contains(QRegularExpression("^SKIP", QRegularExpression::MultilineOption))
        || !output.contains(QRegularExpression("^PASS   : .*" + QRegularExpression::escape(testFunction),
                                               QRegularExpression::MultilineOption)))
        return "the unprivileged run of " + selector + " did not pass:\n" + output;
    return {};
}

} // namespace zentile::test
