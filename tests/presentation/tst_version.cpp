// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The version dialog: a single modeless instance, its layout, and how it
// closes, also when the main window has gone first.

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "DataFileFixture.h"
#include "ModalAnswerer.h"
#include "desktop/CellField.h"
#include "desktop/frmMain.h"
#include "desktop/frmVersion.h"
#include "look/VersionDialogLook.h"
#include "look/VersionText.h"

using namespace zentile;

namespace {

// Opens the version dialog from a real main window and checks its layout, texts, focus and
// lifetime. Tests that need the dialog build an frmMain and call OpenDialog, which triggers the
// menu action and hands back the dialog the main window reports; they then inspect its child
// widgets by object name or compare pixels of a grab. The dialog has no parent widget, so the end
// of a test's main window does not remove it, and cleanup() deletes whatever is still visible.
// Functions ending in _data supply the rows for the test of the same name, and each row works on a
// window of its own.
QList<frmVersion*> OpenDialogs()
{
    QList<frmVersion*> found;
    // The application's own list is searched, not a main window, so a dialog whose main window is
    // already destroyed is found too.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<frmVersion*>(w); dialog && dialog->isVisible())
            found << dialog;
    }
    return found;
}

// Triggers the menu action as a user's choice would, then waits until the window system has
// exposed the dialog. Null comes back both when the main window reports no dialog and when the
// exposure times out, so callers check the result before they use it. The main window itself need
// not be shown first.
frmVersion* OpenDialog(frmMain& main)
{
    main.VersionAction()->trigger();
    frmVersion* dialog = main.VersionDialog();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// Closes and deletes whatever dialog a test left open.
void DiscardDialogs()
{
    // OpenDialogs() returns a list of its own, so deleting a dialog, which changes the
    // application's list of top-level widgets, does not disturb this loop.
    for (frmVersion* dialog : OpenDialogs())
        delete dialog;
}

} // namespace

// Qt Test runs the private slots as tests, apart from reserved names such as cleanup() and the
// _data functions.
class tst_version : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, also when a check failed and left the test
    // early. Without it a leftover dialog would be counted by the next test that compares the size
    // of OpenDialogs().
    void cleanup() { DiscardDialogs(); }

    void oneDialogBroughtToFront();
    void windowFrame();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void etchedRuleAcrossTheDialog();
    void onlyCloseButtonTakesFocus();
    void textsAndFonts();
    void versionLabel_data();
    void versionLabel();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void closingDiscardsTheDialog_data();
    void closingDiscardsTheDialog();
    void mainWindowStaysUsable();
    void dialogOutlivesMainWindow();
    void programEndsWhenLastWindowCloses();
};

void tst_version::oneDialogBroughtToFront()
{
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    frmVersion* dialog = OpenDialog(main);
    QVERIFY(dialog);
    QCOMPARE(OpenDialogs().size(), 1);
    // Without a parent the dialog is not destroyed along with the main window, which
    // dialogOutlivesMainWindow depends on.
    QCOMPARE(dialog->parentWidget(), nullptr);
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    // Activation is granted by the window system some time after the request, so the active window
    // is polled instead of compared once.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog));

    // Back to the main window, then the menu item again: the same dialog comes forward.
    main.activateWindow();
    // The main window must really be active before the second trigger; otherwise the last check
    // could pass with a dialog that had never gone to the back.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&main));
    main.VersionAction()->trigger();
    QCOMPARE(main.VersionDialog(), dialog);
    // Comparing the whole list shows both that the dialog is the same one and that no second one
    // was opened beside it.
    QCOMPARE(OpenDialogs(), QList<frmVersion*>{dialog});
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog));
}

// Checks title, size, frame buttons and background. The sampled pixel (200, 120) is bare
// background: fraInfo ends above y 113, and cmdClose and Label7 start at y 136.
void tst_version::windowFrame()
{
    frmMain main;
    frmVersion* dialog = OpenDialog(main);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Zentile"));
    // The starting size has to be compared before the resize below changes it.
    QCOMPARE(dialog->size(), QSize(look::version::kClientWidth, look::version::kClientHeight));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // A sizable frame: the size is not pinned.
    QVERIFY(dialog->minimumSize() != dialog->maximumSize());
    dialog->resize(500, 300);
    QTRY_COMPARE(dialog->size(), QSize(500, 300));
    // Its background is the button face.
    QCOMPARE(dialog->grab().toImage().pixel(200, 120), dialog->palette().color(QPalette::Button).rgb());
}

// One row for each control: its object name, its parent's object name and its geometry relative to
// that parent. Label9 at (88, 80) inside fraInfo, which itself sits at (8, 8), therefore appears
// at (96, 88) in the dialog.
void tst_version::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("place");
    const QString window = "frmVersion", frame = "fraInfo";
    QTest::newRow("cmdClose") << "cmdClose" << window << QRect(272, 136, 73, 25);
    QTest::newRow("fraInfo") << "fraInfo" << window << QRect(8, 8, 337, 105);
    QTest::newRow("Label9") << "Label9" << frame << QRect(88, 80, 169, 17);
    QTest::newRow("Label5") << "Label5" << frame << QRect(8, 80, 41, 17);
    QTest::newRow("Image1") << "Image1" << frame << QRect(272, 8, 48, 48);
    QTest::newRow("Label8") << "Label8" << frame << QRect(88, 64, 233, 17);
    QTest::newRow("Label6") << "Label6" << frame << QRect(8, 64, 25, 17);
    QTest::newRow("Label4") << "Label4" << frame << QRect(8, 24, 65, 17);
    QTest::newRow("Label3") << "Label3" << frame << QRect(8, 8, 129, 17);
    QTest::newRow("Label2") << "Label2" << frame << QRect(88, 48, 41, 17);
    // Wider than 41 so that "Program" is not cut; it ends well before the values at 88.
    QTest::newRow("Label1") << "Label1" << frame << QRect(8, 48, 65, 17);
    QTest::newRow("Label7") << "Label7" << window << QRect(16, 136, 201, 25);
}

void tst_version::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, place);
    frmMain main;
    frmVersion* dialog = OpenDialog(main);
    QVERIFY(dialog);
    // The search goes down through all levels, so a label inside fraInfo is found by name alone;
    // the check of the parent's name then tells at which level it sits.
    auto* control = dialog->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    QCOMPARE(control->geometry(), place);
    // Resizing the dialog moves nothing.
    for (QSize size : {QSize(600, 400), QSize(200, 100)}) {
        // One size is larger than the dialog's own and one smaller. At 200 by 100 cmdClose, at
        // (272, 136), lies wholly outside the visible area and still has to keep its geometry.
        dialog->resize(size);
        QTRY_COMPARE(dialog->size(), size);
        QCOMPARE(control->geometry(), place);
    }
}

// The rule is two pixels high: a dark line at kRuleTop, a light one right below it, and then the
// button face again.
void tst_version::etchedRuleAcrossTheDialog()
{
    frmMain main;
    frmVersion* dialog = OpenDialog(main);
    QVERIFY(dialog);
    const QImage shot = dialog->grab().toImage();
    const QColor dark = dialog->palette().color(QPalette::Dark);
    const QColor light = dialog->palette().color(QPalette::Light);
    // If the palette gave both roles the same colour, the pixel checks below could not tell the
    // two lines apart.
    QVERIFY(dark != light);
    // The samples start in the very first column, so a rule that begins at a margin fails.
    for (int x : {0, 100, 200, 348}) {
        QCOMPARE(shot.pixel(x, look::version::kRuleTop), dark.rgb());
        QCOMPARE(shot.pixel(x, look::version::kRuleTop + 1), light.rgb());
        QCOMPARE(shot.pixel(x, look::version::kRuleTop + 2), dialog->palette().color(QPalette::Button).rgb());
    }
}

void tst_version::onlyCloseButtonTakesFocus()
{
    frmMain main;
    frmVersion* dialog = OpenDialog(main);
    QVERIFY(dialog);
    auto* cmdClose = dialog->findChild<QPushButton*>("cmdClose");
    QVERIFY(cmdClose);
    // Takes in children at every level, so the labels inside fraInfo are checked as well as the
    // direct children.
    for (QWidget* child : dialog->findChildren<QWidget*>()) {
        if (child != cmdClose)
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
    QCOMPARE(dialog->focusPolicy(), Qt::NoFocus);
    // Focus arrives only once the dialog becomes active, hence the polling. Tab must not be sent
    // before that, or the check after it would prove nothing.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cmdClose));
    // Tab has nowhere else to go.
    QTest::keyClick(dialog, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cmdClose));
}

// The minor number is padded to two digits: 5 gives "05" and 10 stays "10", which keeps 1.5 and
// 1.10 apart.
void tst_version::versionLabel_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("label");
    QTest::newRow("1.0") << 1 << 0 << "Ver.1.00";
    QTest::newRow("1.5") << 1 << 5 << "Ver.1.05";
    QTest::newRow("1.10") << 1 << 10 << "Ver.1.10";
    QTest::newRow("2.0") << 2 << 0 << "Ver.2.00";
    QTest::newRow("12.34") << 12 << 34 << "Ver.12.34";
}

void tst_version::versionLabel()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(VersionText(major, minor)), label);
}

void tst_version::textsAndFonts()
{
    frmMain main;
    frmVersion* dialog = OpenDialog(main);
    QVERIFY(dialog);
    // Finds a label by its object name, also inside fraInfo.
    auto label = [dialog](const char* name) { return dialog->findChild<QLabel*>(name); };
    QCOMPARE(label("Label3")->text(), QStringLiteral("Zentile"));
    // The same text that versionLabel_data expects from VersionText for major 1 and minor 0.
    QCOMPARE(label("Label4")->text(), QStringLiteral("Ver.1.00"));
    QCOMPARE(label("Label1")->text(), QStringLiteral("Program"));
    QCOMPARE(label("Label6")->text(), QStringLiteral("Web"));
    QCOMPARE(label("Label5")->text(), QStringLiteral("E-MAIL"));
    QCOMPARE(label("Label7")->text(),
             QStringLiteral("このプログラムで起きたいかなる問題に対してこちらは一切責任を持ちません。"));
    QCOMPARE(dialog->findChild<QPushButton*>("cmdClose")->text(), QStringLiteral("閉じる"));

    const QFont name = label("Label3")->font();
    QCOMPARE(name.family(), QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(name.pointSize(), 12);
    QVERIFY(name.bold());
    // family() above only repeats the name that was asked for. QFontInfo reports the font the
    // system really picked, and any of these three names will do.
    QVERIFY2(QStringList({"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic"}).contains(QFontInfo(name).family()),
             qPrintable(QFontInfo(name).family()));

    // The contact lines: pure blue placeholder addresses, plain text that nothing can click.
    for (const char* contact : {"Label8", "Label9"}) {
        QLabel* l = label(contact);
        QCOMPARE(l->palette().color(l->foregroundRole()), QColor(0, 0, 255));
        const QImage shot = l->grab().toImage();
        int blue = 0;
        // Each comparison adds 0 or 1 to the count. A white or light grey background is high in
        // blue too, so red must be low for a pixel to count as blue text.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                blue += shot.pixelColor(x, y).blue() > 200 && shot.pixelColor(x, y).red() < 100;
        QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
        QVERIFY(l->text().contains("example.org"));
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(l->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!l->openExternalLinks());
    }
    QVERIFY(!label("Label2")->text().isEmpty());
}

void tst_version::textsFitTheirLabels_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"})
        QTest::newRow(name) << QString(name);
}

// Draws the label's text again in larger labels with the same font and alignment, then looks for
// ink beyond the original size. Text that would be cut off in the dialog becomes visible there.
void tst_version::textsFitTheirLabels()
{
    QFETCH(QString, name);
    frmMain main;
    frmVersion* dialog = OpenDialog(main);
    QVERIFY(dialog);
    auto* l = dialog->findChild<QLabel*>(name);
    QVERIFY(l);
    // The same text wrapped at the label's width but with room to spare:
    // every pixel of ink it draws must lie inside the label's own size.
    QLabel roomy(l->text());
    roomy.setFont(l->font());
    roomy.setWordWrap(true);
    roomy.setAlignment(l->alignment());
    // The width stays the same so that lines break as they would at that width, while 40 more
    // pixels of height catch a line that falls below the label.
    roomy.setFixedSize(l->width(), l->height() + 40);
    const QImage wide = roomy.grab().toImage();
    // The second picture has no wrapping and is 40 pixels wider as well. It serves only texts
    // without a blank and under 20 characters; the long sentence of Label7 has no blank either but
    // is excluded by its length.
    QLabel loose(l->text());
    loose.setFont(l->font());
    loose.setAlignment(l->alignment());
    loose.setFixedSize(l->width() + 40, l->height() + 40);
    const QImage unwrapped = loose.grab().toImage();
    // Faint anti-aliasing at the glyphs' edges does not count as ink.
    const int background = qGray(wide.pixel(wide.width() - 1, wide.height() - 1));
    // Returns the first pixel outside the given size whose grey value differs from the background
    // by more than 64, or (-1, -1), which is no pixel position, when there is none. A failed
    // comparison thus prints where the text sticks out.
    auto inkOutside = [background](const QImage& image, QSize inside) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((x >= inside.width() || y >= inside.height())
                    && std::abs(qGray(image.pixel(x, y)) - background) > 64)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    QCOMPARE(inkOutside(wide, l->size()), QPoint(-1, -1));
    // A single word is not wrapped at all: it must fit the width on its own.
    if (!l->text().contains(' ') && l->text().size() < 20)
        QCOMPARE(inkOutside(unwrapped, l->size()), QPoint(-1, -1));
}

void tst_version::closingDiscardsTheDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("閉じる clicked") << "click";
    QTest::newRow("Enter on 閉じる") << "enter";
    QTest::newRow("close box") << "close box";
}

void tst_version::closingDiscardsTheDialog()
{
    QFETCH(QString, how);
    frmMain main;
    // A QPointer turns null when its object is destroyed, so the test can tell a deleted dialog
    // from one that is merely hidden.
    QPointer<frmVersion> dialog = OpenDialog(main);
    QVERIFY(dialog);
    auto* cmdClose = dialog->findChild<QPushButton*>("cmdClose");
    if (how == "click") {
        QTest::mouseClick(cmdClose, Qt::LeftButton);
    } else if (how == "enter") {
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cmdClose));
        QTest::keyClick(cmdClose, Qt::Key_Return);
    } else {
        dialog->close(); // what the window system's close box does
    }
    // Polled, because the deletion may happen only after control is back in the event loop.
    QTRY_VERIFY(dialog.isNull());
    // The main window must have let go of the old dialog as well, or the next trigger would work
    // with a dangling pointer.
    QCOMPARE(main.VersionDialog(), nullptr);

    // The next choice of the menu item makes a new one.
    frmVersion* again = OpenDialog(main);
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QCOMPARE(OpenDialogs().size(), 1);
}

void tst_version::mainWindowStaysUsable()
{
    test::UseShippedDataFile();
    test::ModalAnswerer answerer;
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(OpenDialog(main));
    // With an active modal widget the main window would get no input, and the play below could not
    // work.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(main.isEnabled());
    QVERIFY(main.TimerObject(Timer::tmrTitle)->isActive());

    // A game can be played beside the open dialog.
    main.MenuAction(Menu::mnu3_3_2c)->trigger();
    QVERIFY(!main.Field()->isHidden());
    // Button 4 is the centre of the 3x3 board: row 1, column 1, counted from 0. The panel goes
    // from turn 1 to turn 2 with this one press.
    QTest::mouseClick(main.Field()->Button(4), Qt::LeftButton);
    QCOMPARE(main.StatusPanel(2)->text(), QStringLiteral("2ターン"));
    QVERIFY(main.VersionDialog()->isVisible());
}

void tst_version::dialogOutlivesMainWindow()
{
    // Made on the heap so that it can be destroyed in the middle of the test, while the dialog is
    // still open.
    auto* main = new frmMain;
    main->show();
    QPointer<frmVersion> dialog = OpenDialog(*main);
    QVERIFY(dialog);
    delete main;
    QVERIFY(!dialog.isNull());
    QVERIFY(dialog->isVisible());
}

// The run of main(): closing the main window first leaves the dialog up, and
// the event loop ends only when the dialog is closed too.
void tst_version::programEndsWhenLastWindowCloses()
{
    // The rest of the test rests on this Qt setting: the event loop ends by itself once the last
    // window is closed.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QPointer<frmVersion> dialog = OpenDialog(main);
    QVERIFY(dialog);

    // Records what happened in order, since the checks can run only after exec() has returned.
    QStringList steps;
    // A zero timer fires once exec() is processing events, so the main window closes inside the
    // running loop as it would for a user.
    QTimer::singleShot(0, &main, [&] {
        main.close();
        steps << (dialog && dialog->isVisible() ? "dialog up after main closed" : "dialog gone");
        // The 50 ms give the loop time to end if closing the main window had stopped it; in that
        // case this step would be missing from the list.
        QTimer::singleShot(50, [&] {
            steps << "loop still running";
            if (dialog)
                dialog->findChild<QPushButton*>("cmdClose")->click();
        });
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Ends the loop after five seconds if nothing else does. Exit code 1 and the extra step then
    // make the checks below fail instead of letting the test hang.
    connect(&watchdog, &QTimer::timeout, [&] {
        steps << "watchdog";
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);

    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(steps, QStringList({"dialog up after main closed", "loop still running"}));
    // The closed main window keeps no attract-loop timer running behind the dialog.
    QVERIFY(!main.TimerObject(Timer::tmrTitle)->isActive());
    QVERIFY(!main.TimerObject(Timer::tmrOpening)->isActive());
    QTRY_VERIFY(dialog.isNull());
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is declared in a source file, not in a header.
QTEST_MAIN(tst_version)
#include "tst_version.moc"
