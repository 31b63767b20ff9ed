// SPDX-License-Identifier: GPL-2.0-or-later
// The real game's window ended from outside in other ways than a polite
// close: destroyed outright by another X client, at rest and mid-race.
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTest>

using namespace RaceWindowLayout;

class TestOutsideClose : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void destroyedWindowEndsTheGameWithZero_data();
    void destroyedWindowEndsTheGameWithZero();

private:
    XvfbServer display;
    GameLauncher game { display };
};

void TestOutsideClose::cleanup()
{
    game.kill();
}

void TestOutsideClose::destroyedWindowEndsTheGameWithZero_data()
{
    QTest::addColumn<bool>("racing");
    QTest::newRow("at rest") << false;
    QTest::newRow("mid-race") << true;
}

// It once went on running with no window, forever.
void TestOutsideClose::destroyedWindowEndsTheGameWithZero()
{
    QFETCH(bool, racing);
    QVERIFY2(game.start(), qPrintable(game.error()));
    const quint32 window = game.window();
    QTRY_VERIFY(X11Session::screenshot(window).pixelColor(FinishLine) == White);
    if (racing) {
        X11Session::click(window, UpArrow);
        X11Session::click(window, Csiga);
        X11Session::click(window, Start);
    }

    X11Session::destroyWindow(window);
    QVERIFY2(game.waitForExit(10000), qPrintable(game.error()));
    QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestOutsideClose)
#include "tst_outsideclose.moc"
