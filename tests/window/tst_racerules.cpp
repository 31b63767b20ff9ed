// SPDX-License-Identifier: GPL-2.0-or-later
// The betting and race rules, played on the real window with scripted draws.
#include "RaceWindowDriver.h"
#include "RaceWindowLayout.h"

#include <QTest>

#include <ctime>

namespace {

using namespace RaceWindowLayout;

// Whether the timer runs and each control is enabled; what a row leaves out is off.
struct EnabledStates
{
    bool timer = false;
    bool start = false;
    bool newGame = false;
    bool choiceBox = false;
    bool upDown = false;
};

} // namespace

Q_DECLARE_METATYPE(EnabledStates)

class TestRaceRules : public QObject
{
    Q_OBJECT

private slots:
    // Each test plays on a RaceWindowDriver of its own, so neither a balance nor a bet carries
    // over from one test to the next.
    void constructionSeedsFromTheClockAndStartsAtAThousand();
    void windowsBuiltInTheSameSecondSeedDifferently();
    void oneTickSettlesTheRace_data();
    void oneTickSettlesTheRace();
    void eachTickDrawsThreeStepsInLaneOrder();
    void balanceMayGoNegative();
    void stakeStaysWithinLimitsInStepsOfFifty();
    void stakeChangePreviewsBalanceInLabelsLastColour_data();
    void stakeChangePreviewsBalanceInLabelsLastColour();
    void newGameKeepsResultAndResetsTheRest();
    void enabledStatesFollowTheGame();
    void startMovesNobodyAndTheTimerTicksOneIntervalLater();
    void zeroStakeRaceEndsAndANewGameFollows();
};

void TestRaceRules::constructionSeedsFromTheClockAndStartsAtAThousand()
{
    RaceWindowDriver game;

    // Building the window seeds the generator once and, as the last check shows, takes no number
    // from it, so a script set up afterwards is used from its first entry.
    QCOMPARE(game.random->seeds.size(), 1);
    QCOMPARE(game.form->balance(), TForm1::StartingBalance);
    QCOMPARE(game.balanceLabel()->text(), QString::number(TForm1::StartingBalance));
    QCOMPARE(game.balanceLabel()->fontColour(), White);
    QCOMPARE(game.resultLabel()->text(), QString());
    QCOMPARE(game.random->drawsTaken, 0);
}

// Seeded by the second, two games started together once ran the same races.
void TestRaceRules::windowsBuiltInTheSameSecondSeedDifferently()
{
    // Building two windows can run past the end of a second, which would make different seeds
    // prove nothing. Such an attempt is dropped and tried again, up to three times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const RaceWindowDriver first;
        const RaceWindowDriver second;
        // The clock is read again after both windows exist, so an unchanged value means that both
        // were built within the same second.
        if (std::time(nullptr) != before)
            continue;
        QCOMPARE(first.random->seeds.size(), 1);
        QCOMPARE(second.random->seeds.size(), 1);
        QVERIFY(first.random->seeds.first() != second.random->seeds.first());
        return;
    }
    // Reached when each attempt crossed into a new second. The test then fails rather than passing
    // without having compared anything.
    QFAIL("no two windows could be built within one second");
}

void TestRaceRules::oneTickSettlesTheRace_data()
{
    // Each stake click is worth 50. The lefts are the racers' places before the tick, the draws
    // are the raw random numbers for lanes 1 to 3, and the balance is the one after the tick. An
    // empty result means that the race is still running.
    QTest::addColumn<int>("stakeClicks");
    QTest::addColumn<int>("chosenLane");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("balance");

    // The snail goes from 530 to 540, past the line at 536, and the stake of 50 is added to 1000.
    QTest::newRow("chosen snail crosses")
        << 1 << 2 << QList { 0, 530, 0 } << QList { 3, 10, 5 } << QStringLiteral("Nyertél") << 1050;
    // The octopus reaches 540 while the chosen snail has only got to 14, so the stake of 50 is
    // lost.
    QTest::newRow("octopus crosses, snail chosen")
        << 1 << 2 << QList { 530, 0, 0 } << QList { 10, 14, 14 } << QStringLiteral("Vesztettél")
        << 950;
    // When several racers cross in one tick, the lowest lane wins, not the one that got furthest:
    // lane 3 reaches 544 and still loses to lane 2 at 540. Two clicks make the stake 100.
    QTest::newRow("lanes 2 and 3 together, 3 chosen")
        << 2 << 3 << QList { 0, 530, 530 } << QList { 0, 10, 14 } << QStringLiteral("Vesztettél")
        << 900;
    // The same race with the bet on lane 2, which shows that exactly one of the two racers wins.
    QTest::newRow("lanes 2 and 3 together, 2 chosen")
        << 2 << 2 << QList { 0, 530, 530 } << QList { 0, 10, 14 } << QStringLiteral("Nyertél")
        << 1100;
    QTest::newRow("lanes 1 and 3 together, 3 chosen")
        << 1 << 3 << QList { 530, 0, 530 } << QList { 7, 0, 7 } << QStringLiteral("Vesztettél")
        << 950;
    QTest::newRow("all three together, 1 chosen")
        << 1 << 1 << QList { 536, 536, 536 } << QList { 1, 1, 1 } << QStringLiteral("Nyertél")
        << 1050;
    // 526 + 10 = 536, and a racer has to be beyond 536 to finish, so nothing is settled and the
    // balance stays at 1000.
    QTest::newRow("536 has not finished")
        << 1 << 1 << QList { 526, 0, 0 } << QList { 10, 0, 0 } << QString() << 1000;
    QTest::newRow("537 has finished")
        << 1 << 1 << QList { 527, 0, 0 } << QList { 10, 0, 0 } << QStringLiteral("Nyertél") << 1050;
    // The step is the remainder of the draw divided by 15: 29 gives 14, which takes the racer from
    // 523 to 537.
    QTest::newRow("a draw of 29 is a step of 14")
        << 1 << 3 << QList { 0, 0, 523 } << QList { 0, 0, 29 } << QStringLiteral("Nyertél") << 1050;
    // 15 leaves a remainder of 0, so the racer stays at 536, one pixel short of finishing.
    QTest::newRow("a draw of 15 is a step of 0")
        << 1 << 3 << QList { 0, 0, 536 } << QList { 0, 0, 15 } << QString() << 1000;
    // Twenty clicks stake the full 1000. Lane 3 crosses with a single pixel, 536 + 1, and the bet
    // on lane 1 loses everything.
    QTest::newRow("whole stake lost") << 20 << 1 << QList { 0, 0, 536 } << QList { 14, 14, 1 }
                                      << QStringLiteral("Vesztettél") << 0;
}

void TestRaceRules::oneTickSettlesTheRace()
{
    QFETCH(int, stakeClicks);
    QFETCH(int, chosenLane);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, draws);
    QFETCH(QString, result);
    QFETCH(int, balance);

    RaceWindowDriver game;
    game.betAndStart(stakeClicks, chosenLane, lefts[0], lefts[1], lefts[2]);
    game.tick(draws);

    // All three racers take their step in the tick that ends the race too; a winner in lane 1 does
    // not stop lanes 2 and 3 from moving.
    for (int lane = 1; lane <= 3; ++lane)
        QCOMPARE(game.racer(lane)->x(), lefts[lane - 1] + draws[lane - 1] % TForm1::StepCount);
    QCOMPARE(game.form->balance(), balance);
    QCOMPARE(game.resultLabel()->text(), result);
    const bool finished = !result.isEmpty();
    QCOMPARE(game.form->timer().isActive(), !finished);
    QCOMPARE(game.newGameButton()->isEnabled(), finished);
    if (!finished) {
        // While the race runs, the label shows the balance less the stake as a bare number, though
        // the balance itself is untouched: with one click the label says 950 and balance() still
        // gives 1000.
        QCOMPARE(game.balanceLabel()->text(),
                 QString::number(TForm1::StartingBalance - 50 * stakeClicks));
        QCOMPARE(game.balanceLabel()->fontColour(), White);
        return;
    }
    const QColor colour = result == QStringLiteral("Nyertél") ? Won : Lost;
    // winLane() does not tell which racer came first: it is the chosen lane after a win and 0
    // after a loss.
    QCOMPARE(game.form->winLane(), colour == Won ? chosenLane : 0);
    QCOMPARE(game.resultLabel()->fontColour(), colour);
    QCOMPARE(game.balanceLabel()->fontColour(), colour);
    QCOMPARE(game.balanceLabel()->text(), QString::number(balance) + " Forintod maradt");
}

void TestRaceRules::eachTickDrawsThreeStepsInLaneOrder()
{
    RaceWindowDriver game;
    game.betAndStart(1, 1);
    // Four numbers are offered, each different. The three places show which lane took which
    // number, and the 4 left over shows that a tick takes no more than three.
    game.tick({ 1, 2, 3, 4 });
    QCOMPARE(game.random->drawsTaken, 3);
    QCOMPARE(game.random->draws, QList<int> { 4 });
    QCOMPARE(game.racer(1)->x(), 1);
    QCOMPARE(game.racer(2)->x(), 2);
    QCOMPARE(game.racer(3)->x(), 3);
    QCOMPARE(game.racer(2)->y(), 0);
}

void TestRaceRules::balanceMayGoNegative()
{
    RaceWindowDriver game;
    // The whole 1000 is staked on lane 1 and lost to the snail, which goes from 536 to 537, so the
    // balance is 0.
    game.betAndStart(20, 1, 0, 536, 0);
    game.tick({ 0, 1, 0 });
    // New Game has to come first, since the stake arrows and choices are locked once a race has
    // started. It also puts the stake back to 0, so one click below means 50.
    game.newGame();
    game.betAndStart(1, 1, 0, 536, 0);
    game.tick({ 0, 1, 0 });
    // A balance of 0 does not prevent another bet of 50, and losing that takes it below zero.
    QCOMPARE(game.form->balance(), -50);
    QCOMPARE(game.balanceLabel()->text(), QStringLiteral("-50 Forintod maradt"));
}

void TestRaceRules::stakeStaysWithinLimitsInStepsOfFifty()
{
    RaceWindowDriver game;
    game.clickDown();
    QCOMPARE(game.upDown()->position(), 0);
    QVERIFY2(!game.choiceBox()->isEnabled(), "a click that changes nothing is no stake change");

    // Two clicks more than the limit needs: the 20th reaches 1000, and the 21st and 22nd must
    // leave it there.
    for (int click = 1; click <= 22; ++click) {
        game.clickUp();
        const int expected = qMin(50 * click, 1000);
        QCOMPARE(game.upDown()->position(), expected);
        QCOMPARE(game.stakeEdit()->text(), QString::number(expected));
        QCOMPARE(game.balanceLabel()->text(), QString::number(TForm1::StartingBalance - expected));
    }
    // Three steps down from the limit: 1000 - 150 = 850.
    game.clickDown(3);
    QCOMPARE(game.upDown()->position(), 850);
    QCOMPARE(game.stakeEdit()->text(), QStringLiteral("850"));
    // Changing the stake only alters what the label shows; the balance moves when a race is
    // settled.
    QCOMPARE(game.form->balance(), TForm1::StartingBalance);
}

void TestRaceRules::stakeChangePreviewsBalanceInLabelsLastColour_data()
{
    QTest::addColumn<int>("chosenLane");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QColor>("colour");

    // Each race is run for 50. A win makes the balance 1050, so the next click previews 1000; a
    // loss makes it 950, and the preview is 900.
    QTest::newRow("after a win") << 2 << QStringLiteral("1000") << Won;
    QTest::newRow("after a loss") << 3 << QStringLiteral("900") << Lost;
}

void TestRaceRules::stakeChangePreviewsBalanceInLabelsLastColour()
{
    QFETCH(int, chosenLane);
    QFETCH(QString, preview);
    QFETCH(QColor, colour);

    RaceWindowDriver game;
    game.clickUp();
    QCOMPARE(game.balanceLabel()->text(), QStringLiteral("950"));
    QCOMPARE(game.balanceLabel()->fontColour(), White);

    game.choose(chosenLane);
    game.start();
    // The snail always wins here, 536 + 5 = 541, so the chosen lane alone decides between a win
    // and a loss.
    game.placeRacers(0, 536, 0);
    game.tick({ 0, 5, 0 });
    game.newGame();
    game.clickUp();
    QCOMPARE(game.balanceLabel()->text(), preview);
    QCOMPARE(game.balanceLabel()->fontColour(), colour);
}

void TestRaceRules::newGameKeepsResultAndResetsTheRest()
{
    RaceWindowDriver game;
    // Three clicks stake 150 on the jaguar, but the snail wins at 538, so the balance drops to
    // 850. The other racers stand well along their strips, which lets the reset of their places
    // show.
    game.betAndStart(3, 3, 300, 536, 200);
    game.tick({ 7, 2, 9 });
    game.newGame();

    // The result and the balance line stay readable after New Game. The line gives way to a bare
    // number at the next stake change.
    QCOMPARE(game.resultLabel()->text(), QStringLiteral("Vesztettél"));
    QCOMPARE(game.resultLabel()->fontColour(), Lost);
    QCOMPARE(game.balanceLabel()->text(), QStringLiteral("850 Forintod maradt"));
    QCOMPARE(game.balanceLabel()->fontColour(), Lost);
    QCOMPARE(game.form->balance(), 850);
    for (int lane = 1; lane <= 3; ++lane) {
        QCOMPARE(game.racer(lane)->pos(), QPoint(0, 0));
        QVERIFY(!game.choice(lane)->isChecked());
    }
    QCOMPARE(game.upDown()->position(), 0);
    QCOMPARE(game.stakeEdit()->text(), QStringLiteral("0"));
}

void TestRaceRules::enabledStatesFollowTheGame()
{
    RaceWindowDriver game;
    // Checks all five states at once. They are compared as text, so a failure prints both sets in
    // full instead of naming a single control.
    const auto expect = [&](const char *after, EnabledStates want) {
        const EnabledStates have { .timer = game.form->timer().isActive(),
                                   .start = game.startButton()->isEnabled(),
                                   .newGame = game.newGameButton()->isEnabled(),
                                   .choiceBox = game.choiceBox()->isEnabled(),
                                   .upDown = game.upDown()->isEnabled() };
        const auto show = [](EnabledStates s) {
            return QStringLiteral("timer %1 start %2 new game %3 choices %4 stake %5")
                .arg(s.timer)
                .arg(s.start)
                .arg(s.newGame)
                .arg(s.choiceBox)
                .arg(s.upDown);
        };
        QVERIFY2(show(have) == show(want),
                 qPrintable(QStringLiteral("after %1: %2, expected %3")
                                .arg(QLatin1String(after), show(have), show(want))));
    };

    expect("construction", { .upDown = true });
    // The choices sit in a disabled box, so the click must have no effect: there is no bet before
    // a stake change.
    game.choose(1);
    expect("a click on a choice in the closed box", { .upDown = true });
    QVERIFY(!game.choice(1)->isChecked());
    game.clickUp();
    expect("stake change", { .choiceBox = true, .upDown = true });
    // A stake without a chosen racer is not enough to start, so the race must not begin.
    game.start();
    expect("a click on the disabled Start", { .choiceBox = true, .upDown = true });
    game.choose(1);
    expect("choice", { .start = true, .choiceBox = true, .upDown = true });
    game.start();
    expect("Start", { .timer = true });
    // The arrows are disabled during the race, so the stake stays at 50.
    game.clickUp();
    QCOMPARE(game.upDown()->position(), 50);
    game.choose(2);
    QVERIFY2(game.choice(1)->isChecked(), "the bet is locked while the race runs");
    game.tick({ 1, 1, 1 });
    expect("a tick with nobody past the line", { .timer = true });
    // 536 + 1 crosses the line, and lane 1 is the lane chosen above.
    game.placeRacers(536, 0, 0);
    game.tick({ 1, 0, 0 });
    expect("the won race's last tick", { .newGame = true });
    game.newGame();
    // Unlike after construction, the choices are open straight away, without a stake change. The
    // next bet is placed that way, with the stake still at 0.
    expect("New Game", { .choiceBox = true, .upDown = true });
    game.choose(3);
    game.start();
    game.placeRacers(536, 0, 0);
    game.tick({ 1, 0, 0 });
    expect("the lost race's last tick", { .newGame = true });
    QCOMPARE(game.resultLabel()->text(), QStringLiteral("Vesztettél"));
}

void TestRaceRules::startMovesNobodyAndTheTimerTicksOneIntervalLater()
{
    RaceWindowDriver game;
    game.clickUp();
    game.choose(1);
    // Each step is one pixel, so a racer's place equals the number of ticks so far. At three draws
    // a tick, 300 numbers last for 100 ticks, far short of the finish.
    game.random->draws = QList<int>(300, 1);
    game.start();

    // Every 20 milliseconds, as the README tells the player.
    constexpr int tickMs = 20;
    const QTimer &timer = game.form->timer();
    QCOMPARE(timer.interval(), tickMs);
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    QVERIFY(timer.isActive());
    // A timer just started has not fired yet. Together with the unmoved racers and no draws taken,
    // this shows that Start does not play a first tick itself.
    QVERIFY(timer.remainingTime() > 0 && timer.remainingTime() <= tickMs);
    for (int lane = 1; lane <= 3; ++lane)
        QCOMPARE(game.racer(lane)->x(), 0);
    QCOMPARE(game.random->drawsTaken, 0);

    // From here the real timer drives the race, not game.tick().
    QTRY_VERIFY(game.racer(1)->x() > 0);
    // Holds however many ticks have passed by now, for instance 2 ticks, place 2 and 6 draws.
    QCOMPARE(game.random->drawsTaken, 3 * game.racer(1)->x());
}

void TestRaceRules::zeroStakeRaceEndsAndANewGameFollows()
{
    RaceWindowDriver game;
    // One click up and one down bring the stake back to 0, but both are stake changes, so the
    // choices are open and betAndStart() can pick a lane without a click of its own.
    game.clickUp();
    game.clickDown();
    QCOMPARE(game.upDown()->position(), 0);
    game.betAndStart(0, 2, 0, 536, 0);
    // The chosen snail wins at 539. The win adds a stake of 0, so the balance stays at 1000.
    game.tick({ 0, 3, 0 });

    QCOMPARE(game.resultLabel()->text(), QStringLiteral("Nyertél"));
    QCOMPARE(game.balanceLabel()->text(),
             QString::number(TForm1::StartingBalance) + QStringLiteral(" Forintod maradt"));
    QCOMPARE(game.form->balance(), TForm1::StartingBalance);
    QVERIFY(game.newGameButton()->isEnabled());

    // The game must go on normally after such a race: a click and a choice open Start again, and
    // the preview is 1000 - 50.
    game.newGame();
    game.clickUp();
    game.choose(1);
    QVERIFY(game.startButton()->isEnabled());
    QCOMPARE(game.balanceLabel()->text(), QStringLiteral("950"));
}

QTEST_MAIN(TestRaceRules)
#include "tst_racerules.moc"
