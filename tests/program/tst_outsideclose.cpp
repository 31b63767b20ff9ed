// SPDX-License-Identifier: GPL-2.0-or-later
// The real game's window ended from outside in other ways than a polite
// close: destroyed outright by another X client, at rest and mid-race, and
// the X server dying under it; and its help taken away by another client, which
// F1 brings back.
#include "ChildProcess.h"
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTemporaryDir>
#include <QTest>

using namespace RaceWindowLayout;

class TestOutsideClose : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void destroyedWindowEndsTheGameWithZero_data();
    void destroyedWindowEndsTheGameWithZero();
    void helpTakenAwayComesBackWithF1_data();
    void helpTakenAwayComesBackWithF1();
    void serverDyingMidRaceEndsTheGameWithQtsLine_data();
    void serverDyingMidRaceEndsTheGameWithQtsLine();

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
    const WindowId window = game.window();
    QTRY_VERIFY(X11Session::screenshot(window).pixelColor(FinishLine) == White);
    if (racing) {
        X11Session::placeBet(window);
    }

    X11Session::destroyWindow(window);
    QVERIFY2(game.waitForExit(10000), qPrintable(game.error()));
    QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process().exitCode(), 0);
}

void TestOutsideClose::helpTakenAwayComesBackWithF1_data()
{
    QTest::addColumn<QString>("takenAway");
    QTest::newRow("destroyed") << "windowclose";
    QTest::newRow("unmapped") << "windowunmap";
}

// F1 once showed nothing more once another client had destroyed or unmapped the help.
void TestOutsideClose::helpTakenAwayComesBackWithF1()
{
    QFETCH(QString, takenAway);
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    GameLauncher::Options options;
    options.keepErrors = true;
    // Else Qt warns of its missing runtime folder.
    options.environment = { { QStringLiteral("XDG_RUNTIME_DIR"), runtime.path() } };
    QVERIFY2(game.start(options), qPrintable(game.error()));
    const WindowId window = game.window();
    QTRY_VERIFY(X11Session::screenshot(window).pixelColor(FinishLine) == White);
    const QString helpTitle = QStringLiteral("Futam .+");

    for (int time = 1; time <= 2; ++time) {
        X11Session::key(window, QStringLiteral("F1"));
        const WindowId help = X11Session::findWindow(helpTitle, 10000, game.processId());
        QVERIFY2(help, qPrintable(QStringLiteral("F1 opened no help, time %1").arg(time)));
        QTRY_VERIFY(X11Session::screenshot(help).width() > 200);
        ChildProcess::output(QStringLiteral("xdotool"), { takenAway, help.toString() });
        QTRY_COMPARE(X11Session::findWindow(helpTitle, 0, game.processId()), WindowId());
    }
    X11Session::key(window, QStringLiteral("F1"));
    QVERIFY2(X11Session::findWindow(helpTitle, 10000, game.processId()), "F1 opened no help");

    // The race plays on, and the game ends as ever, with nothing to say.
    X11Session::placeBet(window);
    QVERIFY2(game.close(), qPrintable(game.error()));
    const QByteArray errors = game.errors();
    QVERIFY2(errors.isEmpty(), errors.constData());
}

void TestOutsideClose::serverDyingMidRaceEndsTheGameWithQtsLine_data()
{
    QTest::addColumn<bool>("testsLeakOptions");
    QTest::newRow("with the tests' LeakSanitizer options") << true;
    QTest::newRow("as a developer runs it") << false;
}

// Qt ends the game itself, with its one line and exit code 1. The sanitizer
// build once added LeakSanitizer's report of fontconfig's memory, and then
// still did without the tests' suppressions.
void TestOutsideClose::serverDyingMidRaceEndsTheGameWithQtsLine()
{
    QFETCH(bool, testsLeakOptions);
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    GameLauncher::Options options;
    options.keepErrors = true;
    // Else Qt warns of its missing runtime folder.
    options.environment = { { QStringLiteral("XDG_RUNTIME_DIR"), runtime.path() } };
    if (!testsLeakOptions)
        options.environment.append({ QStringLiteral("LSAN_OPTIONS"), QString() });
    QVERIFY2(game.start(options), qPrintable(game.error()));
    const WindowId window = game.window();
    X11Session::placeBet(window);

    display.stop();
    QVERIFY2(game.waitForExit(20000), qPrintable(game.error()));
    const QByteArray errors = game.errors();
    QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process().exitCode(), 1);
    QVERIFY2(errors.startsWith("The X11 connection broke") && errors.count('\n') == 1,
             errors.constData());
}

QTEST_GUILESS_MAIN(TestOutsideClose)
#include "tst_outsideclose.moc"
