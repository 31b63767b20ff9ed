// SPDX-License-Identifier: GPL-2.0-or-later
// The real game on a real X display: started, looked at, played with the
// mouse at the window's own coordinates or with the keyboard alone, and closed.
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTest>

using namespace RaceWindowLayout;

namespace {

const QColor Grey(128, 128, 128);
const QRect CsigaCaption(50 + 3 + 18, 24 + 38 + 1, 40, 15);

// The colour of the result beside the animals, or none while there is no result.
QColor resultColour(const QImage &shot)
{
    for (const QColor colour : { Won, Lost }) {
        if (countColour(shot, ResultArea, colour) > 20)
            return colour;
    }
    return {};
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
    void closingInTheMiddleOfARaceExitsWithZero();

private:
    void startRace();
    QColor waitForResult();
    void closeAndExpectZero();
    bool newGameEnabled() const;
    bool startEnabled() const;
    bool choicesOpen() const;

    XvfbServer display;
    GameLauncher game { display };
    quint32 window = 0;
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
    QVERIFY2(countColour(shot, QRect(218, 24, 24, 13), White) > 10, "no white balance text");
    closeAndExpectZero();
}

void TestRealProgram::playsAWholeGameWithTheMouse()
{
    startRace();
    const QColor result = waitForResult();
    QVERIFY(countColour(X11Session::screenshot(window), BalanceArea, result) > 10);
    QVERIFY(newGameEnabled());

    X11Session::click(window, NewGame);
    X11Session::click(window, UpArrow);
    X11Session::click(window, Csiga);
    X11Session::click(window, Start);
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

void TestRealProgram::closingInTheMiddleOfARaceExitsWithZero()
{
    startRace();
    QTest::qWait(300);
    QCOMPARE(countColour(X11Session::screenshot(window), ResultArea, Won)
                 + countColour(X11Session::screenshot(window), ResultArea, Lost),
             0);
    closeAndExpectZero();
}

void TestRealProgram::startRace()
{
    X11Session::click(window, UpArrow);
    X11Session::click(window, Csiga);
    X11Session::click(window, Start);
}

QColor TestRealProgram::waitForResult()
{
    const auto shot = X11Session::waitForScreenshot(
        window, [](const QImage &shot) { return resultColour(shot).isValid(); }, 15000);
    if (!shot) {
        QTest::qFail("the race did not end with a result", __FILE__, __LINE__);
        return {};
    }
    return resultColour(*shot);
}

bool TestRealProgram::newGameEnabled() const
{
    return countColour(X11Session::screenshot(window), NewGameCaption, Black) > 10;
}

bool TestRealProgram::startEnabled() const
{
    return countColour(X11Session::screenshot(window), StartCaption, Black) > 10;
}

// A closed box draws its captions etched, grey on white.
bool TestRealProgram::choicesOpen() const
{
    const QImage shot = X11Session::screenshot(window);
    return countColour(shot, CsigaCaption, White) > 10
        && countColour(shot, CsigaCaption, Grey) == 0;
}

void TestRealProgram::closeAndExpectZero()
{
    QVERIFY2(game.close(), qPrintable(game.error()));
}

QTEST_GUILESS_MAIN(TestRealProgram)
#include "tst_realprogram.moc"
