// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows program, futam.exe, under Wine on an X display of the test's own: its window is
// the Linux game's pixel for pixel but for the text that Windows' font engine places, and it
// plays a whole game with the mouse and one with the keyboard, and closes with exit code 0.
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "WinePrefix.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTest>

using namespace RaceWindowLayout;

namespace {

const QSize ClientSize(702, 431);
// The captions of the three choices, which the font engine places; the other texts of the
// window at rest (the balance, the stake, the strips' hidden captions) come out the same.
const QRect ChoiceCaptions(50 + 3 + 18, 24 + 15, 44, 64);
const QRect FontEngineAreas[] = { ChoiceCaptions, StartCaption, NewGameCaption };
// Wine's font engine changes 673 pixels of those captions; a little more is allowed.
const int MostPixelsOff = 800;

// How wide the result's text is on Linux, "Nyertél" in green or "Vesztettél" in red; Wine's font
// engine makes them 102 and 125 pixels wide.
const int WonTextWidth = 100;
const int LostTextWidth = 124;
const int TextWidthTolerance = 3;

int colourWidth(const QImage &shot, QRect area, QColor colour)
{
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixelColor(x, y) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

bool inFontEngineArea(QPoint at)
{
    for (const QRect area : FontEngineAreas) {
        if (area.contains(at))
            return true;
    }
    return false;
}

// The first frame is drawn: the finish lines are white.
bool drawn(const QImage &shot)
{
    return shot.size() == ClientSize && shot.pixelColor(FinishLine) == White;
}

} // namespace

class TestWindowsProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheRaceWindow();
    void looksAsOnLinux();
    void playsAWholeGameWithTheMouse();
    void playsAWholeGameWithTheKeyboard();
    void closingInTheMiddleOfARaceExitsWithZero();

private:
    void startRace();
    QColor waitForResult();
    void checkResult(const QImage &shot, QColor result);
    void closeAndExpectZero();
    bool newGameEnabled() const;
    bool startEnabled() const;
    bool choicesOpen() const;

    XvfbServer display;
    WinePrefix prefix { QStringLiteral(FUTAM_WINE_PREFIX) };
    GameLauncher game { display };
    QImage linuxWindow;
    WindowId window;
};

void TestWindowsProgram::initTestCase()
{
    QVERIFY2(display.start(), qPrintable(display.error()));
    QVERIFY2(prefix.prepare(display.clientEnvironment()), qPrintable(prefix.error()));
    // The Linux game's window at rest, taken alone on the display: Wine's window would overlap.
    GameLauncher linuxGame(display);
    QVERIFY2(linuxGame.start(), qPrintable(linuxGame.error()));
    const auto shot = X11Session::waitForScreenshot(linuxGame.window(), drawn);
    if (!shot)
        QFAIL("the Linux game's window was not drawn");
    linuxWindow = *shot;
    QVERIFY2(linuxGame.close(), qPrintable(linuxGame.error()));
}

void TestWindowsProgram::init()
{
    GameLauncher::Options options;
    options.program = QStringLiteral(FUTAM_WINDOWS_PROGRAM);
    options.wrapper = { QStringLiteral("wine") };
    const QProcessEnvironment wine = prefix.environment({});
    for (const QString &name : wine.keys())
        options.environment.append({ name, wine.value(name) });
    options.startTimeoutMs = 120000;
    QVERIFY2(game.start(options), qPrintable(game.error()));
    window = game.window();
}

void TestWindowsProgram::cleanup()
{
    game.kill();
    prefix.waitForIdle();
}

void TestWindowsProgram::showsTheRaceWindow()
{
    // The window found by its title is the client area: with no window manager to draw the
    // frame, Wine leaves room for it.
    const auto shot = X11Session::waitForScreenshot(window, drawn, 30000);
    if (!shot)
        QFAIL("no first frame of 702 x 431");
    const QString fault = laneFault(*shot);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(countColour(*shot, BalanceLabel, White) > 10, "no white balance text");
    QCOMPARE(shot->pixelColor(2, 2), Desktop);
    QVERIFY(!newGameEnabled());
    QVERIFY(!startEnabled());
    QVERIFY(!choicesOpen());
    closeAndExpectZero();
}

void TestWindowsProgram::looksAsOnLinux()
{
    const auto shot = X11Session::waitForScreenshot(window, drawn, 30000);
    if (!shot)
        QFAIL("the window was not drawn");
    int off = 0;
    for (int y = 0; y < ClientSize.height(); ++y) {
        for (int x = 0; x < ClientSize.width(); ++x) {
            if (shot->pixel(x, y) == linuxWindow.pixel(x, y))
                continue;
            ++off;
            if (!inFontEngineArea(QPoint(x, y)))
                QFAIL(qPrintable(
                    QStringLiteral("(%1, %2) is %3 on Windows, %4 on Linux")
                        .arg(x)
                        .arg(y)
                        .arg(shot->pixelColor(x, y).name(), linuxWindow.pixelColor(x, y).name())));
        }
    }
    qInfo("%d pixels differ, all in the captions", off);
    QVERIFY2(off <= MostPixelsOff, qPrintable(QString::number(off)));
}

void TestWindowsProgram::playsAWholeGameWithTheMouse()
{
    QVERIFY(X11Session::waitForScreenshot(window, drawn, 30000));
    startRace();
    const QColor result = waitForResult();
    const QImage shot = X11Session::screenshot(window);
    checkResult(shot, result);
    QTRY_VERIFY(newGameEnabled());

    X11Session::click(window, NewGame);
    QTRY_VERIFY(!newGameEnabled());
    QVERIFY(resultColour(X11Session::screenshot(window)).isValid());
    X11Session::placeBet(window);
    QTRY_VERIFY(!startEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(newGameEnabled(), 60000);
    closeAndExpectZero();
}

void TestWindowsProgram::playsAWholeGameWithTheKeyboard()
{
    QVERIFY(X11Session::waitForScreenshot(window, drawn, 30000));
    // The stake display has the focus first; the arrows are next.
    X11Session::key(window, QStringLiteral("Tab Up Up Down"));
    QTRY_VERIFY(choicesOpen());
    QVERIFY(!startEnabled());
    X11Session::key(window, QStringLiteral("Tab Down space"));
    QTRY_VERIFY(startEnabled());
    X11Session::key(window, QStringLiteral("Tab space"));
    QTRY_VERIFY(!startEnabled());

    const QColor result = waitForResult();
    checkResult(X11Session::screenshot(window), result);
    QTRY_VERIFY(newGameEnabled());
    X11Session::key(window, QStringLiteral("Tab space"));
    QTRY_VERIFY(!newGameEnabled());
    QVERIFY(choicesOpen());
    closeAndExpectZero();
}

void TestWindowsProgram::closingInTheMiddleOfARaceExitsWithZero()
{
    const auto rest = X11Session::waitForScreenshot(window, drawn, 30000);
    if (!rest)
        QFAIL("the window was not drawn");
    const QImage lanesAtRest = rest->copy(LaneBand);
    // Running: a racer is off its start and New Game is still greyed. A race lasts a second or
    // two; on a loaded machine it can be over before Wine hands over a screenshot of it running,
    // and then another is started.
    for (int race = 0; race < 5; ++race) {
        startRace();
        const auto shot = X11Session::waitForScreenshot(
            window,
            [&lanesAtRest](const QImage &shot) {
                return RaceWindowLayout::newGameEnabled(shot) || shot.copy(LaneBand) != lanesAtRest;
            },
            30000);
        if (!shot)
            QFAIL("the race neither ran nor ended");
        if (!RaceWindowLayout::newGameEnabled(*shot)) {
            closeAndExpectZero();
            return;
        }
        X11Session::click(window, NewGame);
        QTRY_VERIFY(!newGameEnabled());
    }
    QFAIL("five races in a row were over before a screenshot showed one running");
}

void TestWindowsProgram::startRace()
{
    X11Session::placeBet(window);
}

QColor TestWindowsProgram::waitForResult()
{
    const QColor result = X11Session::waitForResult(window, 60000);
    if (!result.isValid())
        QTest::qFail("the race did not end with a result", __FILE__, __LINE__);
    return result;
}

// The result's text by its colour and width, and the balance beside it in the same colour:
// 1050 after a won stake of 50, 950 after a lost one.
void TestWindowsProgram::checkResult(const QImage &shot, QColor result)
{
    const int width = colourWidth(shot, ResultArea, result);
    const int expected = result == Won ? WonTextWidth : LostTextWidth;
    QVERIFY2(std::abs(width - expected) <= TextWidthTolerance,
             qPrintable(QStringLiteral("the %1 result is %2 pixels wide, not about %3")
                            .arg(result.name())
                            .arg(width)
                            .arg(expected)));
    QVERIFY(countColour(shot, BalanceArea, result) > 10);
}

bool TestWindowsProgram::newGameEnabled() const
{
    return RaceWindowLayout::newGameEnabled(X11Session::screenshot(window));
}

bool TestWindowsProgram::startEnabled() const
{
    return RaceWindowLayout::startEnabled(X11Session::screenshot(window));
}

bool TestWindowsProgram::choicesOpen() const
{
    return RaceWindowLayout::choicesOpen(X11Session::screenshot(window));
}

void TestWindowsProgram::closeAndExpectZero()
{
    QVERIFY2(game.close(30000), qPrintable(game.error()));
}

QTEST_GUILESS_MAIN(TestWindowsProgram)
#include "tst_windowsprogram.moc"
