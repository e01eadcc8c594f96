// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The attract loop of the main window: title screen and opening slideshow,
// stepped by calling the timer handlers instead of waiting for the timers.

#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "DataFileFixture.h"
#include "ModalAnswerer.h"
#include "desktop/Art.h"
#include "desktop/ClickableImage.h"
#include "desktop/OpeningPictures.h"
#include "desktop/frmMain.h"

using namespace zentile;

namespace {

// What the loop shows and runs at one moment.
struct LoopState {
    bool title = false;
    bool opening = false;
    bool field = false;
    bool titleTimer = false;
    bool openingTimer = false;
    int16_t titleTick = 0;
    int16_t openingFrame = 0;
    qint64 shownPicture = 0; // cache key of imgOpening's picture, 0 for none

    bool operator==(const LoopState&) const = default;
};

LoopState StateOf(const frmMain& w)
{
    return {
        !w.ScreenWidget(Screen::fraTitle)->isHidden(),
        !w.ScreenWidget(Screen::fraOpening)->isHidden(),
        !w.ScreenWidget(Screen::picField)->isHidden(),
        w.TimerObject(Timer::tmrTitle)->isActive(),
        w.TimerObject(Timer::tmrOpening)->isActive(),
        w.TitleTick(),
        w.OpeningFrame(),
        w.OpeningImage()->pixmap().isNull() ? 0 : w.OpeningImage()->pixmap().cacheKey(),
    };
}

QImage ShownImage(const frmMain& w)
{
    return w.OpeningImage()->pixmap().toImage();
}

QImage PictureFile(int index)
{
    MapOpeningPictureFile();
    return QImage(OpeningPicturePath(index));
}

// A shown main window whose timers never fire by themselves during a test,
// so that only the test steps the loop.
class LoopWindow {
public:
    LoopWindow()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the main window was not exposed");
        for (Timer t : {Timer::tmrTitle, Timer::tmrOpening})
            window.TimerObject(t)->setInterval(24 * 3600 * 1000);
    }

    // Checks the counters' bounds after every step.
    void TitleTicks(int count)
    {
        for (int i = 0; i < count; ++i) {
            window.tmrTitle_Timer();
            CheckBounds();
        }
    }
    void OpeningTicks(int count)
    {
        for (int i = 0; i < count; ++i) {
            window.tmrOpening_Timer();
            CheckBounds();
        }
    }
    void CheckBounds() const
    {
        QVERIFY2(window.TitleTick() >= 0 && window.TitleTick() <= 6, "TitleTick out of 0..6");
        QVERIFY2(window.OpeningFrame() >= 0 && window.OpeningFrame() <= 7, "OpeningFrame out of 0..7");
    }

    frmMain window;
};

} // namespace

class tst_attract : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheRunningTitleScreen();
    void fullCyclesShowTitleThenSevenPictures();
    void clickOnPictureReturnsToTitle();
    void clicksElsewhereDoNothing();
    void gameStartStopsTheLoop_data();
    void gameStartStopsTheLoop();
    void timersDriveTheHandlers();
};

void tst_attract::startsOnTheRunningTitleScreen()
{
    frmMain w;
    const LoopState s = StateOf(w);
    QVERIFY(s.title && !s.opening && !s.field);
    QVERIFY(s.titleTimer && !s.openingTimer);
    QCOMPARE(s.titleTick, 0);
    QCOMPARE(s.openingFrame, 0);
    QCOMPARE(s.shownPicture, 0);
    QCOMPARE(w.TimerObject(Timer::tmrTitle)->interval(), 1000);
    QCOMPARE(w.TimerObject(Timer::tmrOpening)->interval(), 5000);
    // Start-up decodes no opening picture.
    for (int i = 0; i < kOpeningPictureCount; ++i)
        QVERIFY(!w.OpeningImages().IsDecoded(i));
}

void tst_attract::fullCyclesShowTitleThenSevenPictures()
{
    LoopWindow f;
    frmMain& w = f.window;

    for (int cycle = 0; cycle < 2; ++cycle) {
        // Title: ticks 1 to 6 only count.
        for (int tick = 1; tick <= 6; ++tick) {
            f.TitleTicks(1);
            QCOMPARE(w.TitleTick(), tick);
            QVERIFY(StateOf(w).title && StateOf(w).titleTimer && !StateOf(w).opening);
        }
        // The seventh switches to the opening screen, which keeps the last picture.
        const qint64 before = StateOf(w).shownPicture;
        f.TitleTicks(1);
        LoopState s = StateOf(w);
        QVERIFY(!s.title && s.opening && !s.titleTimer && s.openingTimer);
        QCOMPARE(s.titleTick, 0);
        QCOMPARE(s.openingFrame, 0);
        QCOMPARE(s.shownPicture, before);
        if (cycle == 0)
            QCOMPARE(before, 0); // empty on the first pass after start-up
        else
            QCOMPARE(ShownImage(w), PictureFile(6));
        // Picture 0 is decoded ahead, while the screen is still empty.
        QVERIFY(w.OpeningImages().IsDecoded(0));

        // Ticks 1 to 7 show pictures 0 to 6 at the top-left, each at its own size.
        for (int picture = 0; picture < kOpeningPictureCount; ++picture) {
            f.OpeningTicks(1);
            QCOMPARE(w.OpeningFrame(), picture + 1);
            QCOMPARE(ShownImage(w), PictureFile(picture));
            QCOMPARE(w.OpeningImage()->geometry(), QRect(QPoint(0, 0), PictureFile(picture).size()));
            QVERIFY(StateOf(w).opening && StateOf(w).openingTimer);
            if (picture + 1 < kOpeningPictureCount)
                QVERIFY(w.OpeningImages().IsDecoded(picture + 1));
        }
        // Tick 8 brings the running title screen back.
        f.OpeningTicks(1);
        s = StateOf(w);
        QVERIFY(s.title && !s.opening && s.titleTimer && !s.openingTimer);
        QCOMPARE(s.openingFrame, 0);
        QCOMPARE(s.titleTick, 0);
    }
}

void tst_attract::clickOnPictureReturnsToTitle()
{
    LoopWindow f;
    frmMain& w = f.window;
    f.TitleTicks(7);
    f.OpeningTicks(3); // picture 2 on screen
    QTest::mouseClick(w.OpeningImage(), Qt::LeftButton, {}, QPoint(100, 100));

    LoopState s = StateOf(w);
    QVERIFY(s.title && !s.opening && s.titleTimer && !s.openingTimer);
    QCOMPARE(s.openingFrame, 0);
    QCOMPARE(s.titleTick, 0);

    // The next slideshow opens on the picture of the click, then starts again at picture 0.
    f.TitleTicks(6);
    QVERIFY(StateOf(w).title);
    f.TitleTicks(1);
    QVERIFY(StateOf(w).opening);
    QCOMPARE(ShownImage(w), PictureFile(2));
    f.OpeningTicks(1);
    QCOMPARE(ShownImage(w), PictureFile(0));
    QCOMPARE(w.OpeningFrame(), 1);
}

void tst_attract::clicksElsewhereDoNothing()
{
    LoopWindow f;
    frmMain& w = f.window;

    // Anywhere on the title screen: the emblem, a title word, the empty lavender.
    f.TitleTicks(3);
    QWidget* title = w.ScreenWidget(Screen::fraTitle);
    LoopState before = StateOf(w);
    for (QPoint p : {QPoint(115, 160), QPoint(30, 30), QPoint(200, 190)}) {
        QWidget* target = title->childAt(p) ? title->childAt(p) : title;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(title, p));
    }
    QCOMPARE(StateOf(w), before);

    // On the opening screen beside picture 4, which is 229 pixels wide.
    f.TitleTicks(4);
    f.OpeningTicks(5);
    QCOMPARE(w.OpeningImage()->width(), 229);
    QWidget* opening = w.ScreenWidget(Screen::fraOpening);
    QCOMPARE(opening->childAt(230, 100), nullptr);
    before = StateOf(w);
    QTest::mouseClick(opening, Qt::LeftButton, {}, QPoint(230, 100));
    QCOMPARE(StateOf(w), before);

    // On the picture itself, the right and the middle button: only the left one counts.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(w.OpeningImage(), button, {}, QPoint(100, 100));
        QCOMPARE(StateOf(w), before);
    }
}

void tst_attract::gameStartStopsTheLoop_data()
{
    QTest::addColumn<int>("titleTicks");
    QTest::addColumn<int>("openingTicks");
    QTest::newRow("title screen") << 3 << 0;
    QTest::newRow("empty opening screen") << 7 << 0;
    QTest::newRow("slideshow") << 7 << 4;
}

void tst_attract::gameStartStopsTheLoop()
{
    QFETCH(int, titleTicks);
    QFETCH(int, openingTicks);
    test::UseShippedDataFile();
    test::ModalAnswerer answerer;
    LoopWindow f;
    frmMain& w = f.window;
    f.TitleTicks(titleTicks);
    f.OpeningTicks(openingTicks);

    w.MenuAction(Menu::mnu3_3_2c)->trigger();
    LoopState s = StateOf(w);
    QVERIFY(!s.title && !s.opening && s.field);
    QVERIFY(!s.titleTimer && !s.openingTimer);
    QCOMPARE(s.titleTick, 0);
    QCOMPARE(s.openingFrame, 0);

    // "中止": the title screen comes back and stays still.
    w.MenuAction(Menu::mnuStop)->trigger();
    s = StateOf(w);
    QVERIFY(s.title && !s.opening && !s.field);
    QVERIFY(!s.titleTimer && !s.openingTimer);
    QCOMPARE(s.titleTick, 0);
    QCOMPARE(s.openingFrame, 0);
    QVERIFY(answerer.messages.isEmpty());
}

void tst_attract::timersDriveTheHandlers()
{
    frmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.TimerObject(Timer::tmrTitle)->setInterval(2);
    QTRY_VERIFY(StateOf(w).opening);
    QVERIFY(!w.TimerObject(Timer::tmrTitle)->isActive());
    // Let the slideshow run through once; the title screen that follows then stays.
    w.TimerObject(Timer::tmrTitle)->setInterval(24 * 3600 * 1000);
    w.TimerObject(Timer::tmrOpening)->setInterval(2);
    QTRY_VERIFY(StateOf(w).title);
    QCOMPARE(ShownImage(w), PictureFile(6));
    QVERIFY(StateOf(w).titleTimer);
}

QTEST_MAIN(tst_attract)
#include "tst_attract.moc"
