// SPDX-License-Identifier: GPL-2.0-or-later
// A long random game on the real window: clicks on every control, enabled or
// not, and timer ticks, every draw scripted from a seeded generator, with the
// rules checked after each event.
#include "RaceWindowDriver.h"
#include "RaceWindowLayout.h"
#include "WindowSnapshot.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>

namespace {

constexpr int EventCount = 100000;
constexpr unsigned int DefaultSeed = 20261218;
// A racer is past the line only when its left edge is greater than this: at 536 it still races, at
// 537 it has finished.
constexpr int FinishLine = 536;
constexpr int StakeStep = 50;
constexpr int MaximumStake = 1000;
// tick() reduces each draw modulo StepCount, so StepCount - 1 is the largest advance a draw can
// give.
constexpr int LongestStep = TForm1::StepCount - 1;
// Every so often the soak stops playing at random and heads for a new game by
// the shortest way: a stake click, a choice and Start, then at most 39 ticks
// of the longest step bring a racer from the start past the line.
constexpr int RecoveryInterval = 2000;
// A stake click, a choice, Start and 39 ticks make 42 steps, which leaves three to spare. The New
// Game click that ends the recovery is not counted.
constexpr int RecoveryLimit = 45;

using RaceWindowLayout::Lost;
using RaceWindowLayout::White;
using RaceWindowLayout::Won;
const QString WonText = QStringLiteral("Nyertél");
const QString LostText = QStringLiteral("Vesztettél");
// The leading space joins this to the balance, as in "1050 Forintod maradt". While a bet is being
// made the label holds the number alone.
const QString Remaining = QStringLiteral(" Forintod maradt");

// The order matters: the values index the names and both weight tables, and laneOf() and
// nextEventTowardsNewGame() count on the three choices being adjacent and in lane order. A new
// event needs EventKinds and every table changed with it.
enum class Event { StakeUp, StakeDown, Choice1, Choice2, Choice3, Start, NewGame, Tick };
constexpr int EventKinds = 8;

// While a race runs every control is locked, so ticks dominate to bring races
// to their end; between races the clicks dominate to start the next one soon.
constexpr std::array<int, EventKinds> RunningWeights { 2, 2, 2, 2, 2, 2, 3, 85 };
// Both rows add up to 100, so a weight reads as a percentage. randomEvent() adds them up itself,
// so another total would work too.
constexpr std::array<int, EventKinds> BetweenRacesWeights { 16, 10, 8, 8, 8, 18, 22, 10 };

const char *nameOf(Event event)
{
    static constexpr std::array<const char *, EventKinds> names {
        "stake up", "stake down", "choice 1", "choice 2", "choice 3", "Start", "New Game", "tick"
    };
    return names[static_cast<int>(event)];
}

// Only for the choices: Choice3 is 4 and Choice1 is 2, so it gives 4 - 2 + 1 = lane 3. Other
// events give a number that is no lane.
int laneOf(Event event)
{
    return static_cast<int>(event) - static_cast<int>(Event::Choice1) + 1;
}

// An unset variable, or one that is not an unsigned number, gives DefaultSeed; 0 is a seed like
// any other.
unsigned int seedFromEnvironment()
{
    bool ok = false;
    const unsigned int seed = qEnvironmentVariable("FUTAM_SOAK_SEED").toUInt(&ok);
    return ok ? seed : DefaultSeed;
}

// What the rules say the window must show.
struct Expected
{
    // The stake stays here after a race, as it does in the window, until New Game sets it to 0.
    int stake = 0;
    // Changes only when a race ends. A stake being set lowers the number in balanceText, not this
    // one.
    int balance = TForm1::StartingBalance;
    std::array<int, 3> lefts {};
    // 0 while no racer is chosen; otherwise 1 to 3, where lefts is indexed from 0.
    int chosenLane = 0;
    bool raceRuns = false;
    // True from a race's end until New Game, so it is never true together with raceRuns.
    bool raceOver = false;
    // Runs on over the whole soak, three for each tick played; New Game does not reset it.
    int drawsTaken = 0;
    QString balanceText = QString::number(TForm1::StartingBalance);
    QColor balanceColour = White;
    QString resultText;
    QColor resultColour = White;

    QString describe() const
    {
        // The four texts go into one arg() call, which fills their places in a single pass, so a
        // percent sign inside a text cannot be taken for a placeholder.
        return QStringLiteral("balance %1, stake %2, label \"%3\" %4, result \"%5\" %6, draws %7, "
                              "choice %8, racers at %9 %10 %11, race runs %12, race over %13")
            .arg(balance)
            .arg(stake)
            .arg(balanceText, balanceColour.name(), resultText, resultColour.name())
            .arg(drawsTaken)
            .arg(chosenLane)
            .arg(lefts[0])
            .arg(lefts[1])
            .arg(lefts[2])
            .arg(raceRuns)
            .arg(raceOver);
    }
};

// Counts what the random play came across, so that the end of the test can tell a real soak from
// one that never reached a case worth checking.
struct Tally
{
    int races = 0;
    int wins = 0;
    int losses = 0;
    int tiedFinishes = 0;
    int disabledClicks = 0;
    int clicksAtStakeLimit = 0;
    int stoppedTimerTicks = 0;
    int newGamesReached = 0;
};

} // namespace

// Each event is played on the window and, by the rules, on expected; checkRules() then compares
// the two. The model is worked out from the events and draws alone, so a window that breaks a rule
// cannot carry the model along with it.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void randomPlayKeepsTheRules();

private:
    Event randomEvent();
    std::optional<Event> nextEventTowardsNewGame();
    QWidget *targetOf(Event event) const;
    // These return the fault as text, empty when the rules hold. A QVERIFY in a helper would only
    // leave the helper, so the test function does the failing, with the seed and the last events
    // added.
    QString play(Event event);
    QString click(Event event);
    QString tick(const std::array<int, 3> &draws);
    QString unchangedSince(const WindowSnapshot &before, const char *what) const;
    QString checkRules() const;

    std::unique_ptr<RaceWindowDriver> game;
    // Events and draws both come from this one generator, so their order is part of what a seed
    // repeats. It is used with plain remainders, as the standard's distributions may differ
    // between libraries.
    std::mt19937 generator;
    Expected expected;
    Tally tally;
};

void TestSoak::randomPlayKeepsTheRules()
{
    const unsigned int seed = seedFromEnvironment();
    qInfo("seed %u (FUTAM_SOAK_SEED repeats a run)", seed);
    generator.seed(seed);
    game = std::make_unique<RaceWindowDriver>();
    // The window as it opens must already match the defaults of Expected.
    const QString firstFault = checkRules();
    QVERIFY2(firstFault.isEmpty(), qPrintable(firstFault));

    QStringList recent;
    // Takes the last entry of recent as the event at fault, so it may only be called once an event
    // has been appended.
    const auto failure = [&](const QString &fault) {
        return QStringLiteral("seed %1, event %2: %3\nlast events: %4")
            .arg(seed)
            .arg(recent.last(), fault, recent.join(QStringLiteral(", ")));
    };
    bool headingForNewGame = false;
    int stepsTowardsNewGame = 0;
    QElapsedTimer clock;
    clock.start();
    for (int index = 1; index <= EventCount; ++index) {
        // Recovery starts at events 2000, 4000 and so on. RecoveryLimit is far below the interval,
        // so one recovery has ended, or failed the test, before the next begins.
        if (index % RecoveryInterval == 0) {
            headingForNewGame = true;
            stepsTowardsNewGame = 0;
        }
        const std::optional<Event> event
            = headingForNewGame ? nextEventTowardsNewGame() : randomEvent();
        // Recorded before it is played, so that a failure names the event that caused it.
        recent.append(QStringLiteral("%1 %2").arg(index).arg(
            QLatin1String(event ? nameOf(*event) : "none possible")));
        if (recent.size() > 12)
            recent.removeFirst();
        // QFAIL returns from the test, so the event can be dereferenced from here on.
        if (!event)
            QFAIL(qPrintable(failure(QStringLiteral("no enabled control leads to a new game in ")
                                     + WindowSnapshot::of(*game).describe())));

        // Goes straight to tick(), past the timer check in play(): nextEventTowardsNewGame()
        // offers a tick only while the timer is active.
        const bool racingToTheLine = headingForNewGame && *event == Event::Tick;
        const QString fault
            = racingToTheLine ? tick({ LongestStep, LongestStep, LongestStep }) : play(*event);
        if (!fault.isEmpty())
            QFAIL(qPrintable(failure(fault)));
        // Only a New Game reached on purpose ends the recovery and is counted; one that random
        // play happens on is not.
        if (headingForNewGame && *event == Event::NewGame) {
            headingForNewGame = false;
            ++tally.newGamesReached;
        } else if (headingForNewGame && ++stepsTowardsNewGame > RecoveryLimit) {
            QFAIL(qPrintable(failure(QStringLiteral("New Game is still out of reach"))));
        }
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;

    qInfo("%d events in %.2f s, %.0f events per second", EventCount, seconds, EventCount / seconds);
    qInfo("%d races finished: %d won, %d lost, %d with more than one racer past the line",
          tally.races, tally.wins, tally.losses, tally.tiedFinishes);
    qInfo("%d clicks on disabled controls, %d stake clicks at a limit, %d ticks of a stopped "
          "timer skipped, %d new games reached on purpose",
          tally.disabledClicks, tally.clicksAtStakeLimit, tally.stoppedTimerTicks,
          tally.newGamesReached);
    // At least 100 races for 100000 events. Without these minimums a soak that hardly raced, or
    // never won, lost or tied, would pass with those rules untried.
    QVERIFY2(tally.races >= EventCount / 1000, "too few races finished to soak the rules");
    QVERIFY(tally.wins > 0 && tally.losses > 0 && tally.tiedFinishes > 0);
    QVERIFY(tally.disabledClicks > 0 && tally.clicksAtStakeLimit > 0);
}

Event TestSoak::randomEvent()
{
    // The model decides which weights apply, so the choice of events does not depend on the window
    // being right.
    const auto &weights = expected.raceRuns ? RunningWeights : BetweenRacesWeights;
    const auto total = static_cast<unsigned>(std::accumulate(weights.begin(), weights.end(), 0));
    int pick = static_cast<int>(generator() % total);
    for (int kind = 0; kind < EventKinds; ++kind) {
        // Walks the weights until the pick falls inside one. Between races a pick of 30 loses 16
        // for stake up and 10 for stake down, and the 4 left is below 8: choice 1.
        if (pick < weights[kind])
            return static_cast<Event>(kind);
        pick -= weights[kind];
    }
    // Not reached, as the pick is below the sum of the weights.
    return Event::Tick;
}

// Asks from the end of the way back to its start, so the first open step is the nearest to a new
// game. It reads the window, not the model, because the point is whether a player could get on
// from here.
std::optional<Event> TestSoak::nextEventTowardsNewGame()
{
    if (game->newGameButton()->isEnabled())
        return Event::NewGame;
    if (game->form->timer().isActive())
        return Event::Tick;
    if (game->startButton()->isEnabled())
        return Event::Start;
    if (game->choiceBox()->isEnabled())
        return static_cast<Event>(static_cast<int>(Event::Choice1) + generator() % 3);
    // At the maximum a click up would change nothing, so the stake goes down a step instead.
    if (game->upDown()->isEnabled())
        return game->upDown()->position() < MaximumStake ? Event::StakeUp : Event::StakeDown;
    return std::nullopt;
}

// A tick has no control and gives null. click() uses the result unchecked, so it must not be
// handed a tick.
QWidget *TestSoak::targetOf(Event event) const
{
    switch (event) {
    case Event::StakeUp:
        return game->upDown()->upArrow();
    case Event::StakeDown:
        return game->upDown()->downArrow();
    case Event::Choice1:
    case Event::Choice2:
    case Event::Choice3:
        return game->choice(laneOf(event));
    case Event::Start:
        return game->startButton();
    case Event::NewGame:
        return game->newGameButton();
    case Event::Tick:
        break;
    }
    return nullptr;
}

QString TestSoak::play(Event event)
{
    if (event != Event::Tick)
        return click(event);
    // As the timer would: a stopped timer does not tick.
    if (!game->form->timer().isActive()) {
        ++tally.stoppedTimerTicks;
        return {};
    }
    // The shift drops one of the generator's 32 bits, so a draw fits an int and is not negative; a
    // negative one would make the remainder in tick() a step backwards.
    std::array<int, 3> draws;
    for (int &draw : draws)
        draw = static_cast<int>(generator() >> 1);
    return tick(draws);
}

QString TestSoak::click(Event event)
{
    QWidget *target = targetOf(event);
    const WindowSnapshot before = WindowSnapshot::of(*game);
    // Read before the click, since a click can disable its own control, as Start and New Game do.
    const bool enabled = target->isEnabled();
    game->click(target);
    if (!enabled) {
        ++tally.disabledClicks;
        return unchangedSince(before, "a click on a disabled control");
    }

    switch (event) {
    case Event::StakeUp:
    case Event::StakeDown: {
        const int direction = event == Event::StakeUp ? 1 : -1;
        // Up at 1000 and down at 0 clamp back to the same stake, and then nothing in the window
        // may change.
        const int stake = std::clamp(expected.stake + direction * StakeStep, 0, MaximumStake);
        if (stake == expected.stake) {
            ++tally.clicksAtStakeLimit;
            return unchangedSince(before, "a stake click at the limit");
        }
        expected.stake = stake;
        // The stake is not limited by the balance: with 900 left, a stake of 1000 shows -100. The
        // colour stays that of the last race.
        expected.balanceText = QString::number(expected.balance - stake);
        break;
    }
    case Event::Choice1:
    case Event::Choice2:
    case Event::Choice3:
        expected.chosenLane = laneOf(event);
        // Checked here because checkRules() asks only the reverse, that Start is not open without
        // a choice.
        if (!game->startButton()->isEnabled())
            return QStringLiteral("a choice left Start disabled");
        break;
    case Event::Start:
        expected.raceRuns = true;
        break;
    case Event::NewGame:
        // The balance, result and colours are left out on purpose: the window goes on showing the
        // last race's until something replaces them.
        expected.lefts = {};
        expected.chosenLane = 0;
        expected.stake = 0;
        expected.raceOver = false;
        break;
    case Event::Tick:
        break;
    }
    return checkRules();
}

// Moves the model first, then the window by the same draws, and compares them. When a race ends it
// also settles the bet.
QString TestSoak::tick(const std::array<int, 3> &draws)
{
    int winner = 0;
    int pastTheLine = 0;
    for (int lane = 1; lane <= 3; ++lane) {
        int &left = expected.lefts[lane - 1];
        left += draws[lane - 1] % TForm1::StepCount;
        if (left > FinishLine) {
            ++pastTheLine;
            // Lanes are gone through from the top and the first one past the line is kept, so a
            // tie goes to the upper lane even if a lower one got further.
            if (winner == 0)
                winner = lane;
        }
    }
    game->tick(QList<int>(draws.begin(), draws.end()));
    expected.drawsTaken += 3;
    if (winner == 0)
        return checkRules();

    ++tally.races;
    if (pastTheLine > 1)
        ++tally.tiedFinishes;
    const bool won = winner == expected.chosenLane;
    ++(won ? tally.wins : tally.losses);
    expected.raceRuns = false;
    expected.raceOver = true;
    // A stake of 50 on a balance of 1000 leaves 1050 after a win and 950 after a loss.
    expected.balance += won ? expected.stake : -expected.stake;
    expected.balanceText = QString::number(expected.balance) + Remaining;
    expected.balanceColour = expected.resultColour = won ? Won : Lost;
    expected.resultText = won ? WonText : LostText;
    // The form gives the winning lane only when the bet was won, and 0 when it was lost.
    if (game->form->winLane() != (won ? winner : 0))
        return QStringLiteral("win lane %1 after lane %2 won with lane %3 chosen")
            .arg(game->form->winLane())
            .arg(winner)
            .arg(expected.chosenLane);
    return checkRules();
}

QString TestSoak::unchangedSince(const WindowSnapshot &before, const char *what) const
{
    const WindowSnapshot after = WindowSnapshot::of(*game);
    // An unchanged window is still checked against the model.
    if (after == before)
        return checkRules();
    return QStringLiteral("%1 changed the window\nbefore: %2\nafter:  %3")
        .arg(QLatin1String(what), before.describe(), after.describe());
}

// Gathers every broken rule instead of stopping at the first, as one fault often explains another,
// and adds both states to the message.
QString TestSoak::checkRules() const
{
    const WindowSnapshot now = WindowSnapshot::of(*game);
    QStringList faults;
    const auto expect = [&faults](bool holds, const char *fault) {
        if (!holds)
            faults.append(QLatin1String(fault));
    };

    expect(now.stake >= 0 && now.stake <= MaximumStake && now.stake % StakeStep == 0,
           "the stake is off its steps");
    expect(now.stake == expected.stake, "the stake differs");
    expect(now.stakeText == QString::number(now.stake), "the stake box does not show the stake");
    expect(now.balance == expected.balance, "the balance differs");
    expect(now.balanceText == expected.balanceText && now.balanceColour == expected.balanceColour,
           "the balance label differs");
    expect(now.resultText == expected.resultText && now.resultColour == expected.resultColour,
           "the result differs");
    // The window must take exactly the draws it was given: a count that differs or a draw left
    // over is a fault.
    expect(now.drawsTaken == expected.drawsTaken && game->random->draws.isEmpty()
               && !game->random->exhausted,
           "the draws taken differ");
    for (int lane = 1; lane <= 3; ++lane)
        expect(now.racers[lane - 1] == QPoint(expected.lefts[lane - 1], 0),
               "a racer is out of place");

    const auto checkedCount = std::count(now.checked.begin(), now.checked.end(), true);
    expect(checkedCount <= 1, "more than one choice is checked");
    // The position of the checked choice plus one is its lane; with none or several checked it is
    // 0, as in the model.
    const int checkedLane = checkedCount == 1
        ? int(std::find(now.checked.begin(), now.checked.end(), true) - now.checked.begin()) + 1
        : 0;
    expect(checkedLane == expected.chosenLane, "the choice differs");

    const bool betOpen = now.upDownEnabled || now.choiceBoxEnabled || now.startEnabled;
    // An equality, so it catches a timer that runs on after the race as well as one that did not
    // start.
    expect(now.timerActive == expected.raceRuns,
           "the timer does not run exactly while the race runs");
    expect(!(expected.raceRuns && (betOpen || now.newGameEnabled)),
           "a control is enabled while the race runs");
    expect(now.newGameEnabled == expected.raceOver,
           "New Game is not enabled exactly from a race's end to the next new game");
    expect(!(expected.raceOver && betOpen), "the bet of a finished race is open before New Game");
    expect(!now.startEnabled || checkedLane != 0, "Start is enabled without a choice");
    // With the timer stopped and all of these closed, no click could bring the game on.
    expect(now.timerActive || now.newGameEnabled || betOpen,
           "no enabled control leads on to a new game");

    if (faults.isEmpty())
        return {};
    return faults.join(QStringLiteral("; ")) + QStringLiteral("\nwindow:   ") + now.describe()
        + QStringLiteral("\nexpected: ") + expected.describe();
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
