// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The main window as a native Wayland window, inside a Weston that
// run_in_weston.sh starts: it opens with its title, a 3x3 stage is played to
// its clear from the keyboard, the boxes are answered with Return, and Qt
// prints no warning on the way.
#include <QtTest>

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "DataFileFixture.h"
#include "WindowDriver.h"
#include "desktop/frmMain.h"
#include "modPublic.h"

using namespace zentile;
using namespace zentile::test;

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void RecordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    previousHandler(type, context, message);
}

} // namespace

class tst_wayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keyboardClearOnWayland();
    void cleanupTestCase();
};

void tst_wayland::initTestCase()
{
    previousHandler = qInstallMessageHandler(RecordWarnings);
    QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
}

void tst_wayland::keyboardClearOnWayland()
{
    // S321 clears with its centre cell; S322 follows with its password.
    WriteDataFile(Block("S321", "0 1 0 / 1 1 1 / 0 1 0") + Block("S322", "1 1 0 / 1 0 0 / 0 0 0"));
    const auto w = OpenMainWindow();
    QCOMPARE(w->windowTitle(), QString("Zentile"));
    QVERIFY(w->windowHandle()->handle()); // a platform window, not only a widget

    // Each box is answered as a player would: Return on the box's window.
    QStringList messages;
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, [&messages] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle())
            return;
        messages << box->text();
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    answer.start();

    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    QCOMPARE(StatusText(*w, 1), QString("S321"));
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(w->windowHandle(), key);

    QTRY_COMPARE(messages.size(), 2);
    QCOMPARE(messages.value(0), QString("ステージクリア"));
    QVERIFY2(messages.value(1).startsWith("パスワード　＞＞　"), qPrintable(messages.value(1)));
    QCOMPARE(StatusText(*w, 1), QString("S322"));
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_wayland::cleanupTestCase()
{
    QVERIFY2(warnings.isEmpty(), qPrintable("Qt warned: " + warnings.join(" | ")));
}

// The result is final once the checks have run; the program then ends at
// once. Qt 6.4's Wayland plugin was seen to hang once in its teardown on a
// loaded machine, which is not what this test is about.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tst_wayland test;
    const int result = QTest::qExec(&test, argc, argv);
    std::fflush(nullptr);
    std::_Exit(result);
}

#include "tst_wayland.moc"
