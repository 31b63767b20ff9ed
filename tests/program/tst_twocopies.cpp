// SPDX-License-Identifier: GPL-2.0-or-later
// Two copies of the real game started at the same moment on one display and given the same bet.
// Each seeds its racers from the clock when its window is built; a clock read to the second
// gave both the same seed, and so the same race.
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTest>

#include <array>

using namespace RaceWindowLayout;

namespace {

// Two windows side by side, each whole on the screen.
const QPoint SecondWindowAt(WindowSize.width() + 40, 0);
const QSize Screen(2 * WindowSize.width() + 80, 768);

bool drawn(const QImage &shot)
{
    return shot.size() == WindowSize && shot.pixelColor(FinishLine) == White;
}

// After a race: New Game is open and the result is up.
bool raceOver(const QImage &shot)
{
    return newGameEnabled(shot) && resultShown(shot);
}

} // namespace

class TestTwoCopies : public QObject
{
    Q_OBJECT

private slots:
    void copiesStartedTogetherRunDifferentRaces();

private:
    XvfbServer display { Screen };
};

// Where the three racers stand after a race depends on every draw of it, so two races seeded
// differently end with the same lanes hardly ever; the same seed ends them alike to the pixel.
// Several pairs, each started within a few milliseconds: one pair could straddle a second.
void TestTwoCopies::copiesStartedTogetherRunDifferentRaces()
{
    constexpr int Pairs = 4;
    QVERIFY2(display.start(), qPrintable(display.error()));
    QStringList alike;
    for (int pair = 1; pair <= Pairs; ++pair) {
        GameLauncher first(display);
        GameLauncher second(display);
        const std::array<GameLauncher *, 2> games { &first, &second };
        for (GameLauncher *game : games)
            QVERIFY2(game->launch({}), qPrintable(game->error()));
        for (GameLauncher *game : games)
            QVERIFY2(game->waitForWindow(30000), qPrintable(game->error()));
        QVERIFY2(games[0]->window() != games[1]->window(), "both copies found the same window");
        X11Session::move(games[1]->window(), SecondWindowAt);

        for (GameLauncher *game : games) {
            QVERIFY2(X11Session::waitForScreenshot(game->window(), drawn, 15000),
                     "a window was not drawn");
        }
        for (GameLauncher *game : games)
            X11Session::placeBet(game->window());
        std::array<QImage, 2> lanes;
        for (int copy = 0; copy < 2; ++copy) {
            const auto shot = X11Session::waitForScreenshot(games[copy]->window(), raceOver, 20000);
            if (!shot)
                QFAIL("a race did not end");
            lanes[copy] = shot->copy(LaneBand);
        }
        if (lanes[0] == lanes[1])
            alike << QString::number(pair);
        for (GameLauncher *game : games)
            QVERIFY2(game->close(), qPrintable(game->error()));
    }
    QVERIFY2(alike.isEmpty(),
             qPrintable(QStringLiteral("pairs %1 of %2 ran the same race")
                            .arg(alike.join(QStringLiteral(", ")))
                            .arg(Pairs)));
}

QTEST_GUILESS_MAIN(TestTwoCopies)
#include "tst_twocopies.moc"
