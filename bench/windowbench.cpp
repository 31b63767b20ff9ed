// SPDX-License-Identifier: GPL-2.0-or-later
// Starts the game, a bare Qt window and the two floors in turn on the current X display (an Xvfb
// of the benchmark's own) and measures them from outside: time to the first complete frame, peak
// memory, and for the game and the floor race one race: its CPU time and the rhythm of its ticks.
#include "BenchProcess.h"
#include "DisplayWatcher.h"
#include "RaceWindowLayout.h"
#include "Samples.h"
#include "X11Session.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using RaceWindowLayout::Black;
using RaceWindowLayout::countColour;
using RaceWindowLayout::LaneBand;
using RaceWindowLayout::LaneLeft;
using RaceWindowLayout::RacerSize;
using RaceWindowLayout::ResultArea;
using RaceWindowLayout::StripTops;
using RaceWindowLayout::White;
using RaceWindowLayout::WindowSize;
using std::chrono::milliseconds;

const QRect BareLabel(20, 20, 200, 20);
const QColor BareBackground(239, 239, 239);

// Where the window at rest shows its pictures alone: the racers at their starts, and the parts of
// the grandstand that no control covers.
const QRect PictureAreas[] = { { LaneLeft, StripTops[0], RacerSize.width(), RacerSize.height() },
                               { LaneLeft, StripTops[1], RacerSize.width(), RacerSize.height() },
                               { LaneLeft, StripTops[2], RacerSize.width(), RacerSize.height() },
                               { 320, 5, 290, 130 },
                               { 5, 110, 600, 110 },
                               { 5, 390, 697, 41 } };

// Damage closer together than this belongs to one frame: Qt flushes a frame in several pieces.
const auto FrameGap = milliseconds(5);

bool allOf(DisplayWatcher &display, WindowId window, QRect area, QColor colour)
{
    const QImage pixels = display.grab(window, area);
    return countColour(pixels, pixels.rect(), colour) == area.width() * area.height();
}

// The grandstand is gray, unlike the teal window and the unpainted screen's black and white.
bool showsGrandstand(DisplayWatcher &display, WindowId window, int x, int y)
{
    const QImage pixels = display.grab(window, QRect(x, y, 4, 1));
    bool shaded = false;
    for (int i = 0; i < pixels.width(); ++i) {
        const QColor pixel = pixels.pixelColor(i, 0);
        if (pixel.red() != pixel.green() || pixel.green() != pixel.blue())
            return false;
        shaded = shaded || (pixel.red() != 0 && pixel.red() != 255);
    }
    return shaded;
}

bool lanesComplete(DisplayWatcher &display, WindowId window)
{
    for (const int top : StripTops) {
        const int middle = top + 24;
        if (!allOf(display, window, QRect(LaneLeft + 300, middle, 10, 1), Black)
            || !allOf(display, window, QRect(LaneLeft + 537, middle, 3, 1), White)
            || !allOf(display, window, QRect(LaneLeft + 2, top + 2, 1, 1), White)
            || !allOf(display, window, QRect(LaneLeft + 70, top + 2, 1, 1), White))
            return false;
    }
    return true;
}

bool gameFrameComplete(DisplayWatcher &display, WindowId window)
{
    return lanesComplete(display, window) && showsGrandstand(display, window, 10, 10)
        && showsGrandstand(display, window, 400, 100) && showsGrandstand(display, window, 650, 100)
        && showsGrandstand(display, window, 690, 420);
}

bool bareFrameComplete(DisplayWatcher &display, WindowId window)
{
    if (!allOf(display, window, QRect(0, 0, 4, 1), BareBackground)
        || !allOf(display, window, QRect(698, 430, 4, 1), BareBackground))
        return false;
    const QImage label = display.grab(window, BareLabel);
    int dark = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            dark += label.pixelColor(x, y).red() < 128;
    return dark >= 40 && countColour(label, label.rect(), BareBackground) >= 3000;
}

bool resultShown(DisplayWatcher &display, WindowId window)
{
    return RaceWindowLayout::resultShown(
        display.grab(window, ResultArea, RaceWindowLayout::WindowSize));
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Waits until nothing has been drawn on the window for a while.
void settle(DisplayWatcher &display)
{
    const Clock::time_point giveUp = Clock::now() + milliseconds(3000);
    bool drawn = true;
    while (drawn && Clock::now() < giveUp) {
        drawn = display.waitUntil([](const auto &damage) { return !damage.isEmpty(); },
                                  Clock::now() + milliseconds(200));
    }
}

struct RaceFigures
{
    Samples cpuShareFromStat;
    Samples cpuShareFromSchedstat;
    Samples tickMs;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

// One program measured: what its first frame looks like, whether it runs a race, and its figures.
struct Subject
{
    QString name;
    QString program;
    bool (*frameComplete)(DisplayWatcher &, WindowId);
    bool races;
    Samples firstFrameMs;
    // What the program's own threads ran until then, which leaves out its waits on the disk, the
    // X server and the machine's other work.
    Samples firstFrameCpuMs;
    Samples peakMiB;
    RaceFigures race;
    // The whole window at rest after its first start.
    QImage atRest;
};

// A floor window that stretched its pictures another way would show a cheaper frame than the
// game's, and its first frame would be no measure of what the game's must cost.
void checkSamePictures(const Subject &game, const Subject &floor)
{
    int differing = 0;
    for (const QRect &area : PictureAreas)
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                differing += game.atRest.pixel(x, y) != floor.atRest.pixel(x, y);
    if (differing != 0)
        throw std::runtime_error("the floor window shows the pictures unlike the game: "
                                 + std::to_string(differing) + " pixels differ");
    std::printf("the floor window shows the game's pictures, pixel for pixel\n");
}

void race(DisplayWatcher &display, BenchProcess &game, WindowId window, RaceFigures *figures)
{
    X11Session::chooseBet(window);
    settle(display);

    const double statBefore = game.cpuSecondsFromStat();
    const double schedBefore = game.cpuSecondsFromSchedstat();
    const Clock::time_point started = Clock::now();
    const QPoint start = RaceWindowLayout::Start;
    BenchProcess startClick(QStringLiteral("xdotool"),
                            { QStringLiteral("mousemove"), QStringLiteral("--window"),
                              window.toString(), QString::number(start.x()),
                              QString::number(start.y()), QStringLiteral("click"),
                              QStringLiteral("1") });

    Samples ticks;
    Clock::time_point lastMove {};
    Clock::time_point frameStart {};
    const bool ended = display.waitUntil(
        [&](const QList<DisplayWatcher::Damage> &batch) {
            bool resultTouched = false;
            for (const DisplayWatcher::Damage &damage : batch) {
                resultTouched = resultTouched || damage.area.intersects(ResultArea);
                if (!damage.area.intersects(LaneBand))
                    continue;
                if (lastMove == Clock::time_point {} || damage.seen - lastMove > FrameGap) {
                    if (frameStart != Clock::time_point {})
                        ticks.add(millisecondsBetween(frameStart, damage.seen));
                    frameStart = damage.seen;
                }
                lastMove = damage.seen;
            }
            return resultTouched && resultShown(display, window);
        },
        Clock::now() + milliseconds(30000));
    const double wall = millisecondsBetween(started, Clock::now()) / 1000;
    const double statCpu = game.cpuSecondsFromStat() - statBefore;
    const double schedCpu = game.cpuSecondsFromSchedstat() - schedBefore;
    startClick.waitForExit(5000);
    if (!ended)
        throw std::runtime_error("the race showed no result");
    figures->cpuShareFromStat.add(statCpu / wall);
    figures->cpuShareFromSchedstat.add(schedCpu / wall);
    figures->tickMs.add(ticks);
    figures->cpuSeconds += schedCpu;
    figures->wallSeconds += wall;
    std::printf(
        "  race %.2f s, CPU %.1f ms (stat %.0f ms), %zu ticks, median %.2f ms, max %.2f ms\n", wall,
        schedCpu * 1000, statCpu * 1000, ticks.count() + 1, ticks.median(), ticks.percentile(100));

    settle(display);
    X11Session::click(window, RaceWindowLayout::NewGame);
}

// With record false the run only warms the caches up.
void measure(DisplayWatcher &display, Subject *subject, bool record)
{
    const Clock::time_point started = Clock::now();
    BenchProcess process(subject->program);
    const WindowId window
        = display.waitForMappedWindow(std::uint32_t(process.pid()), started + milliseconds(20000));
    if (!window)
        throw std::runtime_error(subject->program.toStdString() + " mapped no window");
    display.watchDamage(window);
    Clock::time_point complete {};
    double firstFrameCpu = 0;
    const bool shown = display.waitUntil(
        [&](const QList<DisplayWatcher::Damage> &batch) {
            if (!subject->frameComplete(display, window))
                return false;
            complete = batch.isEmpty() ? Clock::now() : batch.constLast().seen;
            firstFrameCpu = process.cpuSecondsFromSchedstat() * 1000;
            return true;
        },
        started + milliseconds(20000));
    if (!shown)
        throw std::runtime_error(subject->program.toStdString() + " never showed a complete frame");
    const double firstFrame = millisecondsBetween(started, complete);
    settle(display);
    if (subject->atRest.isNull())
        subject->atRest = display.grab(window, QRect(QPoint(), WindowSize));
    if (record && subject->races)
        race(display, process, window, &subject->race);

    const double peak = double(process.peakResidentKiB()) / 1024;
    display.stopWatchingDamage();
    display.requestClose(window);
    if (!process.waitForExit(10000) || !process.exitedNormallyWithZero())
        throw std::runtime_error(subject->program.toStdString() + " did not close cleanly");
    std::printf("%-12s first frame %7.1f ms (CPU %5.1f ms), peak RSS %6.1f MiB\n",
                qPrintable(subject->name), firstFrame, firstFrameCpu, peak);
    std::fflush(stdout);
    if (record) {
        subject->firstFrameMs.add(firstFrame);
        subject->firstFrameCpuMs.add(firstFrameCpu);
        subject->peakMiB.add(peak);
    }
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

void reportRatio(const char *what, double ratio, double target)
{
    std::printf("  %-22s %6.3f (target <= %.2f) %s\n", what, ratio, target,
                verdict(ratio <= target));
}

void reportRatio(const char *what, double ratio)
{
    std::printf("  %-22s %6.3f\n", what, ratio);
}

double cpuPercent(const RaceFigures &race)
{
    return race.cpuShareFromSchedstat.median() * 100;
}

void reportRace(const char *name, const RaceFigures &race)
{
    std::printf("  %-11s %.2f %% of one core (stat: %.2f %%; all races pooled: %.2f %%); ticks "
                "median %.2f ms, 99th percentile %.2f ms over %zu intervals\n",
                name, cpuPercent(race), race.cpuShareFromStat.median() * 100,
                race.cpuSeconds / race.wallSeconds * 100, race.tickMs.median(),
                race.tickMs.percentile(99), race.tickMs.count());
}

} // namespace

int run(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s GAME BARE-WINDOW FLOOR-WINDOW FLOOR-RACE [RUNS]\n",
                     argv[0]);
        return 2;
    }
    const int runs = argc > 5 ? std::atoi(argv[5]) : 10;
    const QStringList programs = QCoreApplication::arguments();
    Subject game {
        QStringLiteral("game"), programs[1], gameFrameComplete, true, {}, {}, {}, {}, {}
    };
    Subject bare {
        QStringLiteral("bare"), programs[2], bareFrameComplete, false, {}, {}, {}, {}, {}
    };
    Subject floorWindow {
        QStringLiteral("floor window"), programs[3], gameFrameComplete, false, {}, {}, {}, {}, {}
    };
    Subject floorRace {
        QStringLiteral("floor race"), programs[4], lanesComplete, true, {}, {}, {}, {}, {}
    };
    Subject *const subjects[] = { &game, &bare, &floorWindow, &floorRace };
    constexpr int subjectCount = 4;

    DisplayWatcher display;
    // One unrecorded start of each fills the file cache for all alike.
    std::printf("warming up\n");
    for (Subject *subject : subjects)
        measure(display, subject, false);
    checkSamePictures(game, floorWindow);
    for (int run = 1; run <= runs; ++run) {
        std::printf("run %d\n", run);
        // Each run starts with the next program, so that a drift in the machine's load favours
        // none of them.
        for (int i = 0; i < subjectCount; ++i)
            measure(display, subjects[(run - 1 + i) % subjectCount], true);
    }

    const double gameFrame = game.firstFrameMs.median();
    const double bareFrame = bare.firstFrameMs.median();
    const double floorFrame = floorWindow.firstFrameMs.median();
    const double memoryExtra = game.peakMiB.median() - bare.peakMiB.median();
    const double gameCpu = cpuPercent(game.race);
    const double floorCpu = cpuPercent(floorRace.race);
    const double tickMedian = game.race.tickMs.median();
    const double tickP99 = game.race.tickMs.percentile(99);

    std::printf("\n%d runs each; medians\n", runs);
    std::printf("first complete frame: game %.1f ms, bare %.1f ms, floor window %.1f ms\n",
                gameFrame, bareFrame, floorFrame);
    reportRatio("game / bare", gameFrame / bareFrame);
    reportRatio("floor window / bare", floorFrame / bareFrame);
    reportRatio("game / floor window", gameFrame / floorFrame, 1.10);
    const double gameFrameCpu = game.firstFrameCpuMs.median();
    const double floorFrameCpu = floorWindow.firstFrameCpuMs.median();
    std::printf("CPU to the first complete frame, the program's own threads: game %.1f ms, bare "
                "%.1f ms, floor window %.1f ms\n",
                gameFrameCpu, bare.firstFrameCpuMs.median(), floorFrameCpu);
    reportRatio("game / floor window", gameFrameCpu / floorFrameCpu);
    std::printf("peak RSS: game %.1f MiB, bare %.1f MiB, floor window %.1f MiB, floor race %.1f "
                "MiB; game - bare %.1f MiB (target <= 10) %s\n",
                game.peakMiB.median(), bare.peakMiB.median(), floorWindow.peakMiB.median(),
                floorRace.peakMiB.median(), memoryExtra, verdict(memoryExtra <= 10));
    // The bare window runs no race, and waits at no CPU at all: a race's share of one core is
    // held against the floor race, what any program must spend to run the race.
    std::printf("race CPU, from the Start click to the result on screen:\n");
    reportRace("game", game.race);
    reportRace("floor race", floorRace.race);
    reportRatio("game / floor race", gameCpu / floorCpu, 1.15);
    std::printf("tick interval, game: median %.2f ms, 99th percentile %.2f ms "
                "(target 20 +- 0.5, <= 25) %s\n",
                tickMedian, tickP99, verdict(std::abs(tickMedian - 20) <= 0.5 && tickP99 <= 25));
    return 0;
}
int main(int argc, char *argv[])
{
    // Thrown failures unwind, so that every program started is ended before the report.
    const QCoreApplication application(argc, argv);
    try {
        return run(argc, argv);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "futam-windowbench: %s\n", failure.what());
        return 1;
    }
}
