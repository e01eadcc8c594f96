// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// A long random session through the real main window, from a fixed seed:
// clicks on cells, clears and the stage changes they bring, mode choices,
// aborts, passwords and the attract loop, over all 81 stages of the shipped
// data file. After every step the game state must hold its invariants; at
// the end no widget and no heap memory may have piled up.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>

#include <malloc.h>
#include <unistd.h>

#include "DataFileFixture.h"
#include "GameInvariants.h"
#include "ModalAnswerer.h"
#include "Passwords.h"
#include "WindowDriver.h"
#include "desktop/frmMain.h"
#include "flow/ModeSelection.h"
#include "modPublic.h"

// The sanitizers' allocator keeps freed memory in quarantine and bypasses the
// C library's heap statistics: there the leak checker at exit does that job.
#if defined(__SANITIZE_ADDRESS__)
#define ZENTILE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZENTILE_UNDER_ASAN 1
#endif
#endif

using namespace zentile;
using namespace zentile::test;
using namespace zentile::modPublic;

namespace {

constexpr quint32 kSeed = 20261213;
// ZENTILE_SOAK_STEPS sets a longer run by hand.
const int kSteps = qEnvironmentVariableIntValue("ZENTILE_SOAK_STEPS") > 0
                       ? qEnvironmentVariableIntValue("ZENTILE_SOAK_STEPS")
                       : 20000;

// Characters of the wrong passwords. A small set on purpose: random code
// points from all scripts would keep filling Qt's glyph caches, which is
// growth of a cache rather than of the game (the hostile-text test covers
// strange characters).
const QString kTypedCharacters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCZ0189 -_.ぱすわーど　＞全");

// Bytes of heap in use, from the C library's allocator.
qint64 HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

QtMessageHandler g_testLogger = nullptr;

// The offscreen platform warns at every modal box it shows; thousands of
// those would only bury the test's own output.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.contains("propagateSizeHints"))
        return;
    g_testLogger(type, context, text);
}

qint64 ResidentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

class tst_soak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomSession();

private:
    QString Step(frmMain& w, ModalAnswerer& answerer, QRandomGenerator& random);
    QString TypePassword(frmMain& w, ModalAnswerer& answerer, QRandomGenerator& random);

    int clicks_ = 0;
    int clears_ = 0;
};

void tst_soak::initTestCase()
{
    g_testLogger = qInstallMessageHandler(DropPlatformNoise);
}

// One random thing a player can do now; returns what was done.
QString tst_soak::Step(frmMain& w, ModalAnswerer& answerer, QRandomGenerator& random)
{
    const int roll = random.bounded(100);
    if (w.IsMenuEnabled(Menu::mnuStop)) {
        if (roll < 80) {
            const int cell = random.bounded(int(CellCount));
            ++clicks_;
            ClickCell(w, cell);
            return QStringLiteral("click on cell %1 of %2").arg(cell).arg(QString::fromStdString(StageId));
        }
        if (roll < 88) {
            // Bring the board one click from uniform, then make that click:
            // the clear, its messages and the stage change run for real.
            const int centre = CellCount / 2;
            const int16_t before = int16_t(random.bounded(int(ColorCount)));
            const int16_t after = int16_t((before + 1) % ColorCount);
            for (int i = 0; i < CellCount; ++i)
                Cells[i].State = after;
            for (int i : {centre, centre - 1, centre + 1, centre - BoardSize, centre + BoardSize})
                Cells[i].State = before;
            ++clicks_;
            ++clears_;
            const QString stage = QString::fromStdString(StageId);
            ClickCell(w, centre);
            return "clear of " + stage;
        }
        if (roll < 92) {
            w.MenuAction(Menu::mnuStop)->trigger();
            return "abort";
        }
        return TypePassword(w, answerer, random);
    }

    if (roll < 45) {
        QList<Menu> open;
        for (const Mode& mode : kModes)
            if (w.IsMenuEnabled(mode.item))
                open << mode.item;
        const Menu item = open[random.bounded(int(open.size()))];
        w.MenuAction(item)->trigger();
        return QStringLiteral("mode item %1").arg(int(item));
    }
    if (roll < 85)
        return TypePassword(w, answerer, random);
    switch (random.bounded(3)) {
    case 0:
        w.tmrTitle_Timer();
        return "title tick";
    case 1:
        w.tmrOpening_Timer();
        return "slideshow tick";
    default:
        w.imgOpening_Click();
        return "click on the slideshow";
    }
}

QString tst_soak::TypePassword(frmMain& w, ModalAnswerer& answerer, QRandomGenerator& random)
{
    const int roll = random.bounded(100);
    QString text;
    if (roll < 70) {
        const StageMode mode = kStageModes[random.bounded(int(kStageModes.size()))];
        const int stage = mode.colours == 2 ? 2 + random.bounded(8) : 1 + random.bounded(9);
        text = QString::fromLatin1(PasswordOf({mode, stage}).data(), 4);
    } else if (roll < 78) {
        text = QString::fromLatin1(ClearBoardCode.data(), int(ClearBoardCode.size()));
    } else if (roll < 82) {
        text = QString::fromLatin1(MasterCode.data(), int(MasterCode.size()));
    } else if (roll < 92) {
        for (int i = random.bounded(12); i > 0; --i)
            text += kTypedCharacters[random.bounded(int(kTypedCharacters.size()))];
    }
    if (roll < 96)
        answerer.QueueInput(text);
    else
        answerer.QueueCancel();
    w.MenuAction(Menu::mnuPass)->trigger();
    return roll < 96 ? "password '" + text + "'" : QStringLiteral("cancelled password box");
}

void tst_soak::randomSession()
{
    UseShippedDataFile();
    ModalAnswerer answerer;
    auto w = OpenMainWindow();
    QRandomGenerator random(kSeed);
    QSet<QString> stagesPlayed;
    int objectsBetweenGames = -1;
    const int topLevels = int(QApplication::topLevelWidgets().size());
    qint64 heapAtHalf = 0, residentAtHalf = 0;
    QElapsedTimer clock;
    clock.start();

    for (int step = 1; step <= kSteps; ++step) {
        const QString done = Step(*w, answerer, random);
        // The answerer's records would grow with the run: keep none.
        answerer.messages.clear();
        answerer.messageTitles.clear();
        answerer.prompts.clear();
        answerer.promptTitles.clear();
        const QString problem = GameStateProblem(*w);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(done, problem)));
        if (w->IsMenuEnabled(Menu::mnuStop)) {
            stagesPlayed.insert(QString::fromStdString(StageId));
        } else {
            // Between games the window holds the same objects every time.
            const int objects = int(w->findChildren<QObject*>().size());
            if (objectsBetweenGames < 0)
                objectsBetweenGames = objects;
            QVERIFY2(objects == objectsBetweenGames, qPrintable(QStringLiteral("step %1 (%2): %3 objects, first %4")
                                                                    .arg(step)
                                                                    .arg(done)
                                                                    .arg(objects)
                                                                    .arg(objectsBetweenGames)));
        }
        QCOMPARE(int(QApplication::topLevelWidgets().size()), topLevels);

        if (step == kSteps / 2 || step == kSteps) {
            // Measure at the same kind of moment: no game, nothing pending.
            if (w->IsMenuEnabled(Menu::mnuStop))
                w->MenuAction(Menu::mnuStop)->trigger();
            FlushDeletions();
            malloc_trim(0);
            if (step == kSteps / 2) {
                heapAtHalf = HeapInUse();
                residentAtHalf = ResidentBytes();
            }
        }
    }
    const qint64 heapGrowth = HeapInUse() - heapAtHalf;
    const qint64 residentGrowth = ResidentBytes() - residentAtHalf;
    qInfo("%d steps (%d clicks, %d clears) in %lld ms; %lld stages played; second half: heap %+lld bytes, "
          "resident %+lld KiB",
          kSteps, clicks_, clears_, clock.elapsed(), qint64(stagesPlayed.size()), heapGrowth, residentGrowth / 1024);

    QCOMPARE(stagesPlayed.size(), 81);
    QVERIFY(clicks_ >= 2000);
    QVERIFY(clears_ >= 100);
#ifdef ZENTILE_UNDER_ASAN
    qInfo("heap figures are not meaningful under AddressSanitizer; its leak checker runs at exit");
#else
    // The second half repeats what the first did: it may not keep memory.
    QVERIFY2(heapGrowth < 64 * 1024, qPrintable(QStringLiteral("heap grew by %1 bytes").arg(heapGrowth)));
    QVERIFY2(residentGrowth < 1024 * 1024,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(residentGrowth / 1024)));
#endif
}

QTEST_MAIN(tst_soak)
#include "tst_soak.moc"
