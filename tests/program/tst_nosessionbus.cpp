// SPDX-License-Identifier: GPL-2.0-or-later
// The real game where there is no session bus, as on a bare X server, over
// ssh -X or in a kiosk, with dbus-launch installed: it plays and closes, and
// leaves nothing behind, neither a process nor a file in the home.
#include "GameLauncher.h"
#include "LeftBehind.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>

using namespace LeftBehind;
using namespace RaceWindowLayout;

class TestNoSessionBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsNothingAndWritesNothing();

private:
    XvfbServer display;
    GameLauncher game { display };
};

void TestNoSessionBus::initTestCase()
{
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void TestNoSessionBus::startsNothingAndWritesNothing()
{
    const QTemporaryDir home;
    const QTemporaryDir runtime;
    QVERIFY(home.isValid() && runtime.isValid());
    GameLauncher::Options options;
    options.environment = { { QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString() },
                            { QStringLiteral("XDG_RUNTIME_DIR"), runtime.path() },
                            { QStringLiteral("HOME"), home.path() } };
    QVERIFY2(game.start(options), qPrintable(game.error()));
    const WindowId window = game.window();
    X11Session::placeBet(window);
    QVERIFY(X11Session::waitForScreenshot(window, resultShown, 15000));
    QVERIFY2(game.close(), qPrintable(game.error()));

    QCOMPARE(livingChildren(), QStringList());
    QCOMPARE(filesUnder(home.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestNoSessionBus)
#include "tst_nosessionbus.moc"
