// SPDX-License-Identifier: GPL-2.0-or-later
// Plays many races in one run of the game on the current X display (an Xvfb of the benchmark's
// own) and compares its resident memory after the first race with that after the last, both
// taken at the same point of a game: memory that grows with the games played shows here.
#include "BenchProcess.h"
#include "DisplayWatcher.h"
#include "RaceWindowLayout.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using std::chrono::milliseconds;

const double TargetKiB = 1024;
const Rect NewGameCaption { RaceWindowLayout::NewGameCaption.x(),
                            RaceWindowLayout::NewGameCaption.y(),
                            RaceWindowLayout::NewGameCaption.width(),
                            RaceWindowLayout::NewGameCaption.height() };
const QPoint FinishLine = RaceWindowLayout::FinishLine;

bool isBlack(Rgb pixel)
{
    return pixel.red == 0 && pixel.green == 0 && pixel.blue == 0;
}

// "New Game" is enabled, with its caption in black, only once a race has ended.
bool newGameEnabled(DisplayWatcher &display, xcb_window_t window)
{
    const Pixels caption = display.grab(window, NewGameCaption);
    int black = 0;
    for (int y = NewGameCaption.y; y < NewGameCaption.y + NewGameCaption.height; ++y)
        for (int x = NewGameCaption.x; x < NewGameCaption.x + NewGameCaption.width; ++x)
            black += isBlack(caption.at(x, y));
    return black > 10;
}

void waitFor(DisplayWatcher &display, const std::function<bool()> &shown, const char *what)
{
    if (!display.waitUntil([&shown](const auto &) { return shown(); },
                           Clock::now() + milliseconds(30000)))
        throw std::runtime_error(std::string("the game never showed ") + what);
}

void click(xcb_window_t window, QPoint at)
{
    BenchProcess::run({ "xdotool", "mousemove", "--sync", "--window", std::to_string(window),
                        std::to_string(at.x()), std::to_string(at.y()), "click", "1" });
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
    BenchProcess game({ argv[1] });
    const xcb_window_t window
        = display.waitForMappedWindow(std::uint32_t(game.pid()), started + milliseconds(20000));
    if (!window)
        throw std::runtime_error("the game mapped no window");
    display.watchDamage(window);
    waitFor(
        display,
        [&] {
            const Pixels line = display.grab(window, { FinishLine.x(), FinishLine.y(), 1, 1 });
            return line.at(FinishLine.x(), FinishLine.y()).red == 255;
        },
        "its first frame");

    long afterFirst = 0;
    long afterLast = 0;
    for (int race = 1; race <= races; ++race) {
        click(window, RaceWindowLayout::UpArrow);
        click(window, RaceWindowLayout::Csiga);
        click(window, RaceWindowLayout::Start);
        const auto raceOver = [&] { return newGameEnabled(display, window); };
        waitFor(display, raceOver, "a race's end");
        (race == 1 ? afterFirst : afterLast) = game.residentKiB();
        click(window, RaceWindowLayout::NewGame);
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
    try {
        return run(argc, argv);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "futam-longrun: %s\n", failure.what());
        return 1;
    }
}
