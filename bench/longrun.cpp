// SPDX-License-Identifier: GPL-2.0-or-later
// Plays many races in one run of the game on the current X display (an Xvfb of the benchmark's
// own) and compares its resident memory after the first race with that after the last, both
// taken at the same point of a game: memory that grows with the games played shows here.
#include "BenchProcess.h"
#include "DisplayWatcher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using RaceWindowLayout::FinishLine;
using RaceWindowLayout::NewGameCaption;
using std::chrono::milliseconds;

const double TargetKiB = 1024;

// "New Game" is enabled only once a race has ended.
bool newGameEnabled(DisplayWatcher &display, WindowId window)
{
    return RaceWindowLayout::newGameEnabled(
        display.grab(window, NewGameCaption, RaceWindowLayout::WindowSize));
}

void waitFor(DisplayWatcher &display, const std::function<bool()> &shown, const char *what)
{
    if (!display.waitUntil([&shown](const auto &) { return shown(); },
                           Clock::now() + milliseconds(30000)))
        throw std::runtime_error(std::string("the game never showed ") + what);
}

} // namespace

int run(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s GAME [RACES]\n", argv[0]);
        return 2;
    }
    const int races = argc > 2 ? std::atoi(argv[2]) : 300;
    if (races < 1)
        throw std::runtime_error("at least one race is needed");

    DisplayWatcher display;
    const Clock::time_point started = Clock::now();
    BenchProcess game(QCoreApplication::arguments().at(1));
    const WindowId window
        = display.waitForMappedWindow(std::uint32_t(game.pid()), started + milliseconds(20000));
    if (!window)
        throw std::runtime_error("the game mapped no window");
    display.watchDamage(window);
    waitFor(
        display,
        [&] {
            return display.grab(window, QRect(FinishLine, QSize(1, 1))).pixelColor(0, 0).red()
                == 255;
        },
        "its first frame");

    long afterFirst = 0;
    long afterLast = 0;
    for (int race = 1; race <= races; ++race) {
        X11Session::placeBet(window);
        const auto raceOver = [&] { return newGameEnabled(display, window); };
        waitFor(display, raceOver, "a race's end");
        (race == 1 ? afterFirst : afterLast) = game.residentKiB();
        X11Session::click(window, RaceWindowLayout::NewGame);
        const auto newGameReady = [&] { return !newGameEnabled(display, window); };
        waitFor(display, newGameReady, "a new game");
        if (race % 50 == 0) {
            std::printf("  %d races, RSS %.1f MiB\n", race, double(game.residentKiB()) / 1024);
            std::fflush(stdout);
        }
    }
    if (races == 1)
        afterLast = afterFirst;

    display.stopWatchingDamage();
    display.requestClose(window);
    if (!game.waitForExit(10000) || !game.exitedNormallyWithZero())
        throw std::runtime_error("the game did not close cleanly");

    const double difference = double(afterLast - afterFirst);
    std::printf(
        "long run: RSS after 1 race %.1f MiB, after %d races %.1f MiB, difference %+.0f KiB "
        "(target <= %.0f KiB) %s\n",
        double(afterFirst) / 1024, races, double(afterLast) / 1024, difference, TargetKiB,
        difference <= TargetKiB ? "met" : "MISSED");
    return 0;
}

int main(int argc, char *argv[])
{
    // Thrown failures unwind, so that the game is ended before the report.
    const QCoreApplication application(argc, argv);
    try {
        return run(argc, argv);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "futam-longrun: %s\n", failure.what());
        return 1;
    }
}
