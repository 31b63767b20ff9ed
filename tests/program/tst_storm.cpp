// SPDX-License-Identifier: GPL-2.0-or-later
// The real game under a storm of X input: thousands of random clicks of every
// button anywhere in the window, on disabled controls and during races, then
// random keys with the focus on it. It must neither crash nor report anything,
// and a whole game must still play afterwards. FUTAM_STORM_SEED=<n> repeats a
// storm.
#include "ChildProcess.h"
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace RaceWindowLayout;

namespace {

const int Clicks = 4000;
const int Keys = 1500;
const int Batch = 50;
// One race started on purpose every so many clicks, so that the storm also
// falls on a running race.
const int ClicksBetweenRaces = 250;
// The controls, with the down arrow and the other two choices; most of them
// are disabled at one time or another.
const QPoint Controls[] = {
    UpArrow, UpArrow + QPoint(0, 10), Csiga, Csiga - QPoint(0, 16), Csiga + QPoint(0, 16), Start,
    NewGame, QPoint(250, 62)
};
// Left, middle and right buttons, and the wheel's four directions.
const int Buttons[] = { 1, 1, 1, 2, 3, 4, 5, 6, 7 };
const char *const KeyNames[] = {
    "Tab",    "shift+Tab", "space",  "Return", "KP_Enter", "Up",     "Down",        "Left",
    "Right",  "Home",      "End",    "Prior",  "Next",     "Escape", "BackSpace",   "Delete",
    "a",      "1",         "5",      "0",      "minus",    "plus",   "alt+s",       "alt+n",
    "ctrl+a", "ctrl+c",    "ctrl+v", "F1",     "F10",      "Menu",   "shift+space", "ctrl+Tab"
};

quint32 seedFromEnvironment()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariableIntValue("FUTAM_STORM_SEED", &given);
    return given ? seed : QRandomGenerator::system()->generate();
}

} // namespace

class TestStorm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stormThenAWholeGame();

private:
    void xdotool(const QStringList &arguments);
    void clickStorm();
    void keyStorm();
    void waitUntilStill();
    QList<WindowId> otherWindows() const;
    void closeOtherWindows();

    QRandomGenerator random;
    QTemporaryDir runtime;
    XvfbServer display;
    GameLauncher game { display };
    QString window;
};

void TestStorm::initTestCase()
{
    const quint32 seed = seedFromEnvironment();
    qInfo("storm seed %u (FUTAM_STORM_SEED=%u repeats it)", seed, seed);
    random.seed(seed);
    QVERIFY(runtime.isValid());
    GameLauncher::Options options;
    options.keepErrors = true;
    // Else Qt warns of its missing runtime folder.
    options.environment = { { QStringLiteral("XDG_RUNTIME_DIR"), runtime.path() } };
    QVERIFY2(game.start(options), qPrintable(game.error()));
    window = game.window().toString();
}

void TestStorm::cleanupTestCase()
{
    game.kill();
}

void TestStorm::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(game.isRunning(), game.errors().constData());
}

void TestStorm::clickStorm()
{
    // Pressed and released at once: xdotool's own pause after each click
    // would make a storm of a few hundred.
    const auto click = [this](QStringList &arguments, QPoint at, int button) {
        arguments << QStringLiteral("mousemove") << QStringLiteral("--window") << window
                  << QString::number(at.x()) << QString::number(at.y()) << QStringLiteral("click")
                  << QStringLiteral("--delay") << QStringLiteral("0") << QString::number(button);
    };
    for (int done = 0; done < Clicks; done += Batch) {
        QStringList arguments;
        if (done % ClicksBetweenRaces == 0) {
            for (const QPoint at : BetClicks)
                click(arguments, at, 1);
        }
        for (int n = 0; n < Batch; ++n) {
            const bool onAControl = random.bounded(3) == 0;
            const QPoint at = onAControl
                ? Controls[random.bounded(int(std::size(Controls)))]
                : QPoint(random.bounded(WindowSize.width()), random.bounded(WindowSize.height()));
            click(arguments, at, Buttons[random.bounded(int(std::size(Buttons)))]);
        }
        // A pause lets the game keep up, so that the clicks fall on every state.
        arguments << QStringLiteral("sleep") << QStringLiteral("0.2");
        xdotool(arguments);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestStorm::keyStorm()
{
    for (int done = 0; done < Keys; done += Batch) {
        // Keys typed go to the window with the input focus.
        QStringList arguments { "windowfocus", "--sync", window, "key", "--delay", "5" };
        for (int key = 0; key < Batch; ++key)
            arguments << QString::fromLatin1(KeyNames[random.bounded(int(std::size(KeyNames)))]);
        xdotool(arguments);
        if (QTest::currentTestFailed())
            return;
    }
}

// A race the storm started ends by itself; the racers stand still after it.
void TestStorm::waitUntilStill()
{
    const WindowId id = game.window();
    QImage previous = X11Session::screenshot(id);
    const auto still = X11Session::waitForScreenshot(
        id,
        [&previous](const QImage &shot) {
            const bool same = shot.copy(LaneBand) == previous.copy(LaneBand);
            previous = shot;
            return same;
        },
        30000);
    QVERIFY2(still, "the racers never stood still");
}

// The game's windows on the display besides the race window: the help, and the
// licence texts opened from its About page, titled "Futam – …".
QList<WindowId> TestStorm::otherWindows() const
{
    QList<WindowId> windows;
    const QByteArray found = ChildProcess::output(
        "xdotool", { "search", "--all", "--onlyvisible", "--name", "^Futam " });
    for (const QByteArray &id : found.split('\n')) {
        if (!id.isEmpty())
            windows << WindowId(id.toUInt());
    }
    return windows;
}

// The licence texts stand over the help, and on this screen over the race
// window's right side too, where Start and New Game are: a player closes what
// the storm opened before playing on, and a screenshot cannot tell a covered
// control from one that is there. The sanitizer build's game may still be
// working through the storm's last keys, of which an F1 opens the help again
// after it was closed, so what is open is closed until none has opened for a
// second.
void TestStorm::closeOtherWindows()
{
    QDeadlineTimer deadline(60000);
    int quietChecks = 0;
    while (quietChecks < 4 && !deadline.hasExpired()) {
        const QList<WindowId> open = otherWindows();
        quietChecks = open.isEmpty() ? quietChecks + 1 : 0;
        for (const WindowId window : open)
            X11Session::requestClose(window);
        QTest::qWait(250);
    }
    QVERIFY2(otherWindows().isEmpty(), "the help or a licence text stayed open");
}

void TestStorm::stormThenAWholeGame()
{
    clickStorm();
    if (QTest::currentTestFailed())
        return;
    keyStorm();
    if (QTest::currentTestFailed())
        return;

    const WindowId id = game.window();
    closeOtherWindows();
    if (QTest::currentTestFailed())
        return;
    waitUntilStill();
    if (newGameEnabled(X11Session::screenshot(id)))
        X11Session::click(id, NewGame);
    X11Session::placeBet(id);
    const auto ended = X11Session::waitForScreenshot(
        id, [](const QImage &shot) { return resultShown(shot) && newGameEnabled(shot); }, 30000);
    QVERIFY2(ended, "the race after the storm showed no result");
    X11Session::click(id, NewGame);
    QTRY_VERIFY(!newGameEnabled(X11Session::screenshot(id)));

    QVERIFY2(game.close(), qPrintable(game.error()));
    QCOMPARE(game.errors(), QByteArray());
}

QTEST_GUILESS_MAIN(TestStorm)
#include "tst_storm.moc"
