// SPDX-License-Identifier: GPL-2.0-or-later
// The real game on a real X display: started, looked at, played with the
// mouse at the window's own coordinates or with the keyboard alone, and closed.
#include "DisplayWatcher.h"
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <thread>

using namespace RaceWindowLayout;

namespace {

using std::chrono::milliseconds;

// The race's tick, as the README gives it, and how late opening the help may make one: 5 ms of
// it, held against the longest tick of the same game before the help, so that a machine that
// keeps no tick exactly keeps its own pace.
constexpr double TickMs = 20;
constexpr double LateShare = 5 / TickMs;
// Damage closer together than this belongs to one frame: Qt flushes a frame in several pieces.
constexpr auto FrameGap = milliseconds(5);

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The longest time between two frames of the race from the first F1 on, and the longest before
// it, seen from outside as the racers are redrawn.
struct TicksAroundHelp
{
    double beforeMs = 0;
    double aroundMs = 0;
    int frames = 0;
};

// F1 is typed this long after a frame, shortly before the next tick is due: the work it starts
// then delays that tick by all that it takes beyond the few milliseconds left.
constexpr auto KeyAfterFrame = milliseconds(15);
constexpr std::uint32_t F1Keysym = 0xffbe;

TicksAroundHelp ticksAroundFirstHelp(WindowId window)
{
    DisplayWatcher display;
    display.watchDamage(window);
    X11Session::click(window, Start);

    QList<Clock::time_point> frames;
    Clock::time_point lastDamage {};
    Clock::time_point helpAsked {};
    display.waitUntil(
        [&](const QList<DisplayWatcher::Damage> &batch) {
            bool newFrame = false;
            for (const DisplayWatcher::Damage &damage : batch) {
                if (!damage.area.intersects(LaneBand))
                    continue;
                if (frames.isEmpty() || damage.seen - lastDamage > FrameGap) {
                    frames.append(damage.seen);
                    newFrame = true;
                }
                lastDamage = damage.seen;
            }
            if (helpAsked == Clock::time_point {} && newFrame && frames.size() > 10) {
                std::this_thread::sleep_until(frames.last() + KeyAfterFrame);
                display.typeKey(F1Keysym);
                helpAsked = Clock::now();
            }
            const Clock::time_point now = Clock::now();
            // Until some ticks after the help, or the end of the race.
            return (helpAsked != Clock::time_point {} && now - helpAsked > milliseconds(400))
                || (!frames.isEmpty() && now - lastDamage > milliseconds(300));
        },
        Clock::now() + milliseconds(10000));

    TicksAroundHelp ticks;
    ticks.frames = int(frames.size());
    for (qsizetype i = 1; i < frames.size(); ++i) {
        const double gap = millisecondsBetween(frames[i - 1], frames[i]);
        if (frames[i] < helpAsked)
            ticks.beforeMs = std::max(ticks.beforeMs, gap);
        else
            ticks.aroundMs = std::max(ticks.aroundMs, gap);
    }
    return ticks;
}

} // namespace

class TestRealProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheRaceWindow();
    void playsAWholeGameWithTheMouse();
    void playsAWholeGameWithTheKeyboard();
    void keysOfTheClassicDesktop_data();
    void keysOfTheClassicDesktop();
    void helpOpensWithF1BesideTheWindowAndClosesWithEscape_data();
    void helpOpensWithF1BesideTheWindowAndClosesWithEscape();
    void closingInTheMiddleOfARaceExitsWithZero();
    void ctrlQInTheHelpQuits();
    void firstHelpDuringARaceMakesNoTickLate();

private:
    void startRace();
    WindowId findHelp(int timeoutMs) const;
    QColor waitForResult();
    void closeAndExpectZero();
    bool newGameEnabled() const;
    bool startEnabled() const;
    bool choicesOpen() const;

    XvfbServer display;
    GameLauncher game { display };
    WindowId window;
};

void TestRealProgram::init()
{
    QVERIFY2(game.start(), qPrintable(game.error()));
    window = game.window();
}

void TestRealProgram::cleanup()
{
    game.kill();
}

void TestRealProgram::showsTheRaceWindow()
{
    QImage shot;
    // The first frame may still be on its way when the window is mapped.
    const auto drawn = [&] {
        shot = X11Session::screenshot(window);
        return shot.size() == QSize(702, 431) && shot.pixelColor(FinishLine) == White;
    };
    QTRY_VERIFY(drawn());
    const QString fault = laneFault(shot);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(countColour(shot, BalanceLabel, White) > 10, "no white balance text");
    closeAndExpectZero();
}

void TestRealProgram::playsAWholeGameWithTheMouse()
{
    startRace();
    const QColor result = waitForResult();
    QVERIFY(countColour(X11Session::screenshot(window), BalanceArea, result) > 10);
    QVERIFY(newGameEnabled());

    X11Session::click(window, NewGame);
    X11Session::placeBet(window);
    // The result of the first race stays up; "New Game" opening tells the end.
    QVERIFY(!newGameEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(newGameEnabled(), 15000);
    closeAndExpectZero();
}

void TestRealProgram::playsAWholeGameWithTheKeyboard()
{
    QTRY_VERIFY(X11Session::screenshot(window).pixelColor(FinishLine) == White);
    QVERIFY(!choicesOpen());

    // The stake display has the focus first; the arrows are next.
    X11Session::key(window, QStringLiteral("Tab Up Up Down"));
    QTRY_VERIFY(choicesOpen());
    QVERIFY(!startEnabled());
    X11Session::key(window, QStringLiteral("Tab Down space"));
    QTRY_VERIFY(startEnabled());
    X11Session::key(window, QStringLiteral("Tab space"));
    QTRY_VERIFY(!startEnabled());

    const QColor result = waitForResult();
    QVERIFY(countColour(X11Session::screenshot(window), BalanceArea, result) > 10);
    QVERIFY(newGameEnabled());
    // Only the stake display is open during the race; New Game follows it.
    X11Session::key(window, QStringLiteral("Tab space"));
    QTRY_VERIFY(!newGameEnabled());
    QVERIFY(choicesOpen());
    closeAndExpectZero();
}

void TestRealProgram::keysOfTheClassicDesktop_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("outcome");

    // The stake box has the focus first, then the arrows, then the choices.
    QTest::newRow("Up on the stake box") << "Up"
                                         << "choices open";
    QTest::newRow("Down on the stake box at 0") << "Down"
                                                << "choices closed";
    QTest::newRow("Down in the choices chooses") << "Up Tab Tab Down"
                                                 << "start open";
    QTest::newRow("Return on Start") << "Up Tab Tab Down Tab Return"
                                     << "race";
    QTest::newRow("Ctrl+N after a race") << "Up Tab Tab Down Tab Return"
                                         << "new game";
    QTest::newRow("Ctrl+Q") << "ctrl+q"
                            << "exit 0";
    QTest::newRow("Ctrl+Q during a race") << "Up Tab Tab Down Tab Return ctrl+q"
                                          << "exit 0";
}

void TestRealProgram::keysOfTheClassicDesktop()
{
    QFETCH(QString, keys);
    QFETCH(QString, outcome);

    QTRY_VERIFY(X11Session::screenshot(window).pixelColor(FinishLine) == White);
    X11Session::key(window, keys);
    if (outcome == "exit 0") {
        QVERIFY2(game.waitForExit(10000), qPrintable(game.error()));
        QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.process().exitCode(), 0);
        return;
    }
    if (outcome == "choices open" || outcome == "choices closed") {
        QTRY_COMPARE(choicesOpen(), outcome == "choices open");
    } else if (outcome == "start open") {
        QTRY_VERIFY(startEnabled());
    } else {
        QTRY_VERIFY(!startEnabled());
        const QColor result = waitForResult();
        QVERIFY(countColour(X11Session::screenshot(window), BalanceArea, result) > 10);
        QVERIFY(newGameEnabled());
    }
    if (outcome == "new game") {
        // New Game's key works wherever the focus is, here on the stake box.
        X11Session::key(window, QStringLiteral("ctrl+n"));
        QTRY_VERIFY(!newGameEnabled());
        QVERIFY(choicesOpen());
    }
    closeAndExpectZero();
}

void TestRealProgram::helpOpensWithF1BesideTheWindowAndClosesWithEscape_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("stakeByKey");

    QTest::newRow("Hungarian") << "hu_HU.UTF-8"
                               << "Futam – súgó" << false;
    QTest::newRow("English") << "en_US.UTF-8"
                             << "Futam – Help" << false;
    QTest::newRow("German, so English") << "de_DE.UTF-8"
                                        << "Futam – Help" << false;
    QTest::newRow("Hungarian, after a key") << "hu_HU.UTF-8"
                                            << "Futam – súgó" << true;
}

void TestRealProgram::helpOpensWithF1BesideTheWindowAndClosesWithEscape()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(bool, stakeByKey);

    GameLauncher::Options options;
    options.environment = { { "LC_ALL", locale }, { "LANGUAGE", QString() } };
    QVERIFY2(game.start(options), qPrintable(game.error()));
    window = game.window();
    QTRY_VERIFY(X11Session::screenshot(window).pixelColor(FinishLine) == White);
    // With a stake set, so that the window has a state to keep.
    if (stakeByKey)
        X11Session::key(window, QStringLiteral("Up"));
    else
        X11Session::click(window, UpArrow);
    QTRY_VERIFY(choicesOpen());
    const QImage before = X11Session::screenshot(window);

    QCOMPARE(findHelp(0), WindowId());
    X11Session::key(window, QStringLiteral("F1"));
    const WindowId help = findHelp(10000);
    QVERIFY2(help, "F1 opened no help");
    QCOMPARE(X11Session::title(help), title);
    QVERIFY(X11Session::screenshot(help).width() > 200);
    // A window that is not the active one shows no focus; after a key the stake box showed it.
    if (stakeByKey) {
        const auto unfocused = X11Session::waitForScreenshot(
            window, [&before](const QImage &shot) { return shot != before; });
        QVERIFY2(unfocused, "the race window still shows the focus under the help");
    } else {
        QCOMPARE(X11Session::screenshot(window), before);
    }
    QVERIFY(choicesOpen());

    X11Session::key(help, QStringLiteral("Escape"));
    QTRY_COMPARE(findHelp(0), WindowId());
    // Active again, the race window shows what it showed before the help.
    const auto same = X11Session::waitForScreenshot(
        window, [&before](const QImage &shot) { return shot == before; });
    QVERIFY2(same, "the race window is not as it was before the help");
    // The window plays on as before the help.
    if (stakeByKey)
        X11Session::key(window, QStringLiteral("Tab Tab Down"));
    else
        X11Session::click(window, Csiga);
    QTRY_VERIFY(startEnabled());
    closeAndExpectZero();
}

void TestRealProgram::closingInTheMiddleOfARaceExitsWithZero()
{
    startRace();
    QTest::qWait(300);
    QCOMPARE(countColour(X11Session::screenshot(window), ResultArea, Won)
                 + countColour(X11Session::screenshot(window), ResultArea, Lost),
             0);
    closeAndExpectZero();
}

// The help lists Ctrl+Q as quit; it once did nothing while the help had the focus.
void TestRealProgram::ctrlQInTheHelpQuits()
{
    QTRY_VERIFY(X11Session::screenshot(window).pixelColor(FinishLine) == White);
    X11Session::key(window, QStringLiteral("F1"));
    const WindowId help = findHelp(10000);
    QVERIFY2(help, "F1 opened no help");
    X11Session::key(help, QStringLiteral("ctrl+q"));
    QVERIFY2(game.waitForExit(10000), qPrintable(game.error()));
    QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process().exitCode(), 0);
}

void TestRealProgram::firstHelpDuringARaceMakesNoTickLate()
{
#ifdef FUTAM_SANITIZE
    QSKIP("a sanitizer build's debug code, some ten times slower, keeps no game's time");
#endif
    // A busy machine can make any tick late now and then; a help whose first opening costs a
    // tick makes every game's late. So one game out of three must keep time.
    constexpr int Games = 3;
    QList<double> stretch;
    for (int attempt = 0; attempt < Games; ++attempt) {
        if (attempt > 0) {
            QVERIFY2(game.start(), qPrintable(game.error()));
            window = game.window();
        }
        QTRY_VERIFY(X11Session::screenshot(window).pixelColor(FinishLine) == White);
        // The time a player takes to read the window before betting.
        QTest::qWait(500);
        X11Session::chooseBet(window);
        X11Session::focus(window);
        const TicksAroundHelp ticks = ticksAroundFirstHelp(window);
        QVERIFY2(findHelp(10000), "F1 opened no help");
        qInfo("game %d: %d frames, longest tick %.1f ms before F1, %.1f ms from F1 on", attempt + 1,
              ticks.frames, ticks.beforeMs, ticks.aroundMs);
        QVERIFY2(ticks.frames > 15, "the race showed too few frames to judge");
        stretch << ticks.aroundMs / std::max(ticks.beforeMs, TickMs) - 1;
        if (stretch.last() <= LateShare)
            break;
    }
    const double least = *std::min_element(stretch.begin(), stretch.end());
    QVERIFY2(least <= LateShare,
             qPrintable(QStringLiteral("from the first F1 on, a tick was %1 % longer than the "
                                       "longest before it, in every game")
                            .arg(least * 100, 0, 'f', 0)));
    closeAndExpectZero();
}

void TestRealProgram::startRace()
{
    X11Session::placeBet(window);
}

// The help's window: the one whose title starts with the game's name.
WindowId TestRealProgram::findHelp(int timeoutMs) const
{
    return X11Session::findWindow(QStringLiteral("Futam .+"), timeoutMs);
}

QColor TestRealProgram::waitForResult()
{
    const QColor result = X11Session::waitForResult(window, 15000);
    if (!result.isValid())
        QTest::qFail("the race did not end with a result", __FILE__, __LINE__);
    return result;
}

bool TestRealProgram::newGameEnabled() const
{
    return RaceWindowLayout::newGameEnabled(X11Session::screenshot(window));
}

bool TestRealProgram::startEnabled() const
{
    return RaceWindowLayout::startEnabled(X11Session::screenshot(window));
}

bool TestRealProgram::choicesOpen() const
{
    return RaceWindowLayout::choicesOpen(X11Session::screenshot(window));
}

void TestRealProgram::closeAndExpectZero()
{
    QVERIFY2(game.close(), qPrintable(game.error()));
}

QTEST_GUILESS_MAIN(TestRealProgram)
#include "tst_realprogram.moc"
