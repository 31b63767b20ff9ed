// SPDX-License-Identifier: GPL-2.0-or-later
// The race window played with the keyboard alone: every key goes to the
// control that has the focus, as a player's key presses do.
#include "HelpDialog.h"
#include "RaceWindowDriver.h"

#include <QApplication>
#include <QTest>

namespace {

// How far a test plays a new game before it sends its keys: it builds the window, drives it to the
// stage, sets the focus, presses and then checks the controls. The order of the values carries
// meaning, because the tests compare with >= and so run the steps of the earlier stages too:
// Finished also sets a stake, chooses a racer and starts. A new value has to go where that
// comparison still holds.
enum class Stage { Fresh, Staked, Chosen, Racing, Finished };

QString focusName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(nothing)");
}

// Sends the key to whichever control has the focus at this moment, so successive presses follow
// the focus as it moves. The check for null leaves this helper only; the calling test goes on to
// its next line.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "no control has the focus");
    QTest::keyClick(focused, Qt::Key(key), modifiers);
}

// Tabs until the named control has the focus, at most once round the window.
bool tabTo(const QString &name)
{
    // The name is compared before each press, so no key is sent when the control already has the
    // focus. The limit ends the loop for a control that is closed and can't be reached.
    for (int presses = 0; presses < 12 && focusName() != name; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return focusName() == name;
}

// The controls the focus visits, starting from the one that has it now, once round.
QStringList tabCycle(Qt::KeyboardModifiers modifiers)
{
    const QString first = focusName();
    // The start is listed once, at the front. With only the stake box open the first Tab comes
    // straight back and the list is just Edit1; with Edit1 and BitBtn2 open the second Tab closes
    // the round.
    QStringList visited { first };
    for (int presses = 0; presses < 12; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        // On this return the focus is back where it began, so a second call can walk the other way
        // from the same control.
        if (focusName() == first)
            return visited;
        visited << focusName();
    }
    // Twelve presses without meeting the start again mean the focus is caught in a smaller loop or
    // has gone. The extra entry makes the comparison fail and shows the path taken.
    return visited << QStringLiteral("(no way back)");
}

} // namespace

// Registers Stage with Qt's meta-type system, for use as a test data column. The macro specializes
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Stage)

class TestKeyboardPlay : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its rows by name: the slot with the suffix _data runs first, then
    // the test runs once for each row. Renaming one of a pair means renaming both.
    void tabVisitsTheOpenControlsInTabOrder_data();
    void tabVisitsTheOpenControlsInTabOrder();
    void checkingAChoiceByKeyOpensStart_data();
    void checkingAChoiceByKeyOpensStart();
    void arrowKeysChooseTheRacerTheyReach_data();
    void arrowKeysChooseTheRacerTheyReach();
    void upAndDownOnTheStakeBoxStepTheStake_data();
    void upAndDownOnTheStakeBoxStepTheStake();
    void keysOfTheWindow_data();
    void keysOfTheWindow();
    void tabEntersTheRacersAtTheCheckedOneOrTheFirst_data();
    void tabEntersTheRacersAtTheCheckedOneOrTheFirst();
    void tabAndDownChooseTheSameRacerInEveryGame();
    void newGameHandsTheFocusOnOnlyFromItself_data();
    void newGameHandsTheFocusOnOnlyFromItself();
    void modifiedKeysLeaveTheGameToTheDesktop_data();
    void modifiedKeysLeaveTheGameToTheDesktop();
    void focusShowsOnlyOnceAKeyIsPressed_data();
    void focusShowsOnlyOnceAKeyIsPressed();
    void clickedRacerShowsNoFocusUntilAKeyIsPressed_data();
    void clickedRacerShowsNoFocusUntilAKeyIsPressed();
    void aGamePlayedWithTheMouseShowsNoFocus();
    void playsAWholeGameWithTheKeyboardOnly();

private:
    static std::unique_ptr<RaceWindowDriver> activeGame();
};

// Waits until the window is active, because QApplication::focusWidget() is null while no window of
// the program is. It ends the run with qFatal since QVERIFY can't return from a function with a
// result. The caller owns the game, so each row plays in a new window that goes when the test
// returns.
std::unique_ptr<RaceWindowDriver> TestKeyboardPlay::activeGame()
{
    auto game = std::make_unique<RaceWindowDriver>();
    game->form->activateWindow();
    if (!QTest::qWaitForWindowActive(game->form.get()))
        qFatal("The race window did not become active");
    return game;
}

void TestKeyboardPlay::tabVisitsTheOpenControlsInTabOrder_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QStringList>("cycle");

    // Panels and the box take no focus; the three choices are one stop, the
    // checked one or else the first.
    QTest::newRow("fresh window") << Stage::Fresh << QStringList { "Edit1", "UpDown1" };
    // A stake opens the choices but not Start, which is why BitBtn1 joins the round only in the
    // next row, once a racer is chosen.
    QTest::newRow("stake set") << Stage::Staked
                               << QStringList { "Edit1", "UpDown1", "RadioButton1" };
    QTest::newRow("Csiga chosen") << Stage::Chosen
                                  << QStringList { "Edit1", "UpDown1", "RadioButton2", "BitBtn1" };
    QTest::newRow("racing") << Stage::Racing << QStringList { "Edit1" };
    QTest::newRow("finished") << Stage::Finished << QStringList { "Edit1", "BitBtn2" };
}

void TestKeyboardPlay::tabVisitsTheOpenControlsInTabOrder()
{
    QFETCH(Stage, stage);
    QFETCH(QStringList, cycle);

    const auto game = activeGame();
    if (stage >= Stage::Staked)
        game->clickUp();
    if (stage >= Stage::Chosen)
        game->choose(2);
    // With no draws scripted the racers stand still, and the race goes on.
    if (stage >= Stage::Racing)
        game->start();
    // A racer at 536 is still in the race; the scripted draw of 1 takes the middle one to 537,
    // past the finish line, and the race ends on that single tick.
    if (stage >= Stage::Finished) {
        game->placeRacers(0, 536, 0);
        game->tick({ 0, 1, 0 });
    }
    // The steps above may have moved the focus, and the expected lists begin at Edit1.
    game->stakeEdit()->setFocus();

    QCOMPARE(tabCycle(Qt::NoModifier), cycle);
    // Going backwards starts at the same control but visits the rest in reverse. Edit1, UpDown1,
    // RadioButton2, BitBtn1 reversed ends in Edit1; moving that to the front gives Edit1, BitBtn1,
    // RadioButton2, UpDown1.
    QStringList backwards(cycle.crbegin(), cycle.crend());
    backwards.prepend(backwards.takeLast());
    QCOMPARE(tabCycle(Qt::ShiftModifier), backwards);
}

void TestKeyboardPlay::checkingAChoiceByKeyOpensStart_data()
{
    // 0 means that no racer is checked beforehand; the focus then starts on the first one, and
    // Start has never been opened.
    QTest::addColumn<int>("checkedFirst");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("checkedAfter");

    QTest::newRow("Space on Polip") << 0 << int(Qt::Key_Space) << 1;
    QTest::newRow("Down from Polip") << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("Down from Csiga") << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("Up from Jaguár") << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("Up from Csiga") << 2 << int(Qt::Key_Up) << 1;
}

// Whichever way a choice gets checked, Start must open as for a click. Start
// is closed again after the first choice, so that only the choice's handler
// can open it.
void TestKeyboardPlay::checkingAChoiceByKeyOpensStart()
{
    QFETCH(int, checkedFirst);
    QFETCH(int, key);
    QFETCH(int, checkedAfter);

    const auto game = activeGame();
    // The choices are closed until there is a stake, and a closed control takes no focus.
    game->clickUp();
    QRadioButton *focused = game->choice(1);
    if (checkedFirst > 0) {
        focused = game->choice(checkedFirst);
        game->choose(checkedFirst);
        game->startButton()->setEnabled(false);
    }
    focused->setFocus();
    press(key);

    QCOMPARE(focusName(), game->choice(checkedAfter)->objectName());
    // Goes through all three lanes, so that a racer left checked beside the new one fails as well.
    for (int lane = 1; lane <= 3; ++lane)
        QCOMPARE(game->choice(lane)->isChecked(), lane == checkedAfter);
    QVERIFY(game->startButton()->isEnabled());
}

void TestKeyboardPlay::arrowKeysChooseTheRacerTheyReach_data()
{
    QTest::addColumn<int>("focusedLane");
    QTest::addColumn<int>("checkedFirst");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("reached");

    // As on the classic desktop: the arrows go round the group and check what they reach, also
    // when nothing was checked before.
    QTest::newRow("Down from Polip, nothing checked") << 1 << 0 << int(Qt::Key_Down) << 2;
    QTest::newRow("Right from Polip, nothing checked") << 1 << 0 << int(Qt::Key_Right) << 2;
    // The first racer's Up wraps to the third, as the third's Down wraps to the first below.
    QTest::newRow("Up from Polip, nothing checked") << 1 << 0 << int(Qt::Key_Up) << 3;
    QTest::newRow("Left from Csiga, nothing checked") << 2 << 0 << int(Qt::Key_Left) << 1;
    QTest::newRow("Down from Jaguár, checked") << 3 << 3 << int(Qt::Key_Down) << 1;
    // Here the focus and the check are on different racers. The arrow counts from the focus, so
    // Down goes from 2 to 3; counting from the checked Polip would give 2.
    QTest::newRow("Down from Csiga, Polip checked") << 2 << 1 << int(Qt::Key_Down) << 3;
}

void TestKeyboardPlay::arrowKeysChooseTheRacerTheyReach()
{
    QFETCH(int, focusedLane);
    QFETCH(int, checkedFirst);
    QFETCH(int, key);
    QFETCH(int, reached);

    const auto game = activeGame();
    game->clickUp();
    if (checkedFirst > 0) {
        game->choose(checkedFirst);
        game->startButton()->setEnabled(false);
    }
    game->choice(focusedLane)->setFocus();
    press(key);

    QCOMPARE(focusName(), game->choice(reached)->objectName());
    for (int lane = 1; lane <= 3; ++lane)
        QCOMPARE(game->choice(lane)->isChecked(), lane == reached);
    // Only the choice's handler opens Start.
    QVERIFY(game->startButton()->isEnabled());
}

void TestKeyboardPlay::upAndDownOnTheStakeBoxStepTheStake_data()
{
    // One click is a step of 50, so 2 clicks stake 100 and 20 clicks stake the whole 1000. The
    // balance shown is 1000 less the stake.
    QTest::addColumn<int>("upClicksFirst");
    QTest::addColumn<bool>("racing");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("stake");
    QTest::addColumn<QString>("balanceText");
    QTest::addColumn<bool>("choicesOpen");

    QTest::newRow("Up from 0") << 0 << false << int(Qt::Key_Up) << 50 << "950" << true;
    QTest::newRow("Down from 100") << 2 << false << int(Qt::Key_Down) << 50 << "950" << true;
    // The arrows' limits, and no handler where the position does not change.
    QTest::newRow("Down at 0") << 0 << false << int(Qt::Key_Down) << 0 << "1000" << false;
    // The choices are expected closed although there is a stake: the test closes them itself, and
    // a key that leaves the position at 1000 runs no handler to open them again.
    QTest::newRow("Up at 1000") << 20 << false << int(Qt::Key_Up) << 1000 << "0" << false;
    // The arrows are closed during a race, and so is the stake box's way to them.
    QTest::newRow("Up while racing") << 1 << true << int(Qt::Key_Up) << 50 << "950" << false;
}

void TestKeyboardPlay::upAndDownOnTheStakeBoxStepTheStake()
{
    QFETCH(int, upClicksFirst);
    QFETCH(bool, racing);
    QFETCH(int, key);
    QFETCH(int, stake);
    QFETCH(QString, balanceText);
    QFETCH(bool, choicesOpen);

    const auto game = activeGame();
    game->clickUp(upClicksFirst);
    // A race needs a stake and a chosen racer first. The race itself closes the choices, so the
    // step below is only for the rows without one.
    if (racing) {
        game->choose(1);
        game->start();
    }
    // Closed again, so that only the handler can open it.
    if (!racing)
        game->choiceBox()->setEnabled(false);
    game->stakeEdit()->setFocus();
    press(key);

    QCOMPARE(focusName(), QStringLiteral("Edit1"));
    QCOMPARE(game->upDown()->position(), stake);
    QCOMPARE(game->stakeEdit()->text(), QString::number(stake));
    QCOMPARE(game->balanceLabel()->text(), balanceText);
    QCOMPARE(game->choiceBox()->isEnabled(), choicesOpen);
}

void TestKeyboardPlay::keysOfTheWindow_data()
{
    // Each row names the stage to play to, the control to focus, the key and a word for the
    // result. That word picks the checks the test makes, so a new word needs checks of its own.
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Return on Start")
        << Stage::Chosen << "BitBtn1" << int(Qt::Key_Return) << none << "racing";
    // The keypad's Enter is another key code than Return and arrives with KeypadModifier set, so a
    // handler that accepts only Return without modifiers would miss it.
    QTest::newRow("keypad Enter on Start")
        << Stage::Chosen << "BitBtn1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "racing";
    QTest::newRow("Space on Start")
        << Stage::Chosen << "BitBtn1" << int(Qt::Key_Space) << none << "racing";
    QTest::newRow("Return on New Game")
        << Stage::Finished << "BitBtn2" << int(Qt::Key_Return) << none << "new game";
    QTest::newRow("Ctrl+N after a race")
        << Stage::Finished << "Edit1" << int(Qt::Key_N) << ctrl << "new game";
    QTest::newRow("Ctrl+N during a race")
        << Stage::Racing << "Edit1" << int(Qt::Key_N) << ctrl << "racing";
    QTest::newRow("Ctrl+N before a race")
        << Stage::Chosen << "BitBtn1" << int(Qt::Key_N) << ctrl << "chosen";
    QTest::newRow("Ctrl+Q") << Stage::Fresh << "Edit1" << int(Qt::Key_Q) << ctrl << "closed";
    QTest::newRow("Ctrl+Q during a race")
        << Stage::Racing << "Edit1" << int(Qt::Key_Q) << ctrl << "closed";
    QTest::newRow("F1") << Stage::Fresh << "Edit1" << int(Qt::Key_F1) << none << "help";
    QTest::newRow("F1 during a race")
        << Stage::Racing << "Edit1" << int(Qt::Key_F1) << none << "help";
}

void TestKeyboardPlay::keysOfTheWindow()
{
    QFETCH(Stage, stage);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);

    const auto game = activeGame();
    if (stage >= Stage::Chosen) {
        game->clickUp(2);
        game->choose(2);
    }
    if (stage >= Stage::Racing)
        game->start();
    // Ahead of the start, so that a New Game would show.
    game->placeRacers(100, 100, 100);
    if (stage >= Stage::Finished) {
        game->placeRacers(100, 536, 100);
        game->tick({ 0, 1, 0 });
    }
    game->control<QWidget>(qPrintable(focused))->setFocus();
    // A closed control would refuse the focus and the key would go elsewhere; this catches a row
    // whose control isn't open at its stage.
    QCOMPARE(focusName(), focused);
    press(key, Qt::KeyboardModifiers(modifiers));

    // Looked up after the key, and a null result counts as help not shown, so the rows without
    // help pass whether or not a dialog exists.
    auto *help = game->form->findChild<HelpDialog *>();
    QCOMPARE(help != nullptr && help->isVisible(), outcome == "help");
    QCOMPARE(game->form->isVisible(), outcome != "closed");
    if (outcome == "closed")
        return;
    if (outcome == "new game") {
        QVERIFY(!game->newGameButton()->isEnabled());
        // The tick that ended the race left this racer at 537, so 0 here can only come from the
        // reset.
        QCOMPARE(game->racer(2)->x(), 0);
        QVERIFY(!game->choice(2)->isChecked());
        QCOMPARE(game->stakeEdit()->text(), QStringLiteral("0"));
        return;
    }
    // The timer runs if the key started the race or if it was running before. The second part
    // covers F1 and Ctrl+N during a race, neither of which may stop it.
    QCOMPARE(game->form->timer().isActive(), outcome == "racing" || stage == Stage::Racing);
    QCOMPARE(game->startButton()->isEnabled(), outcome == "chosen");
    // The racers were put at 100 even before a race, so a New Game that should not have happened
    // would show as 0.
    QVERIFY(game->racer(1)->x() >= 100);
    QCOMPARE(game->choice(2)->isChecked(), stage >= Stage::Chosen);
    if (outcome == "help") {
        QVERIFY(help->isWindow());
        // Help is a window of its own yet still a child of the race window, which is how findChild
        // reaches it and why it is destroyed together with that window.
        QCOMPARE(help->parentWidget(), game->form.get());
    }
}

void TestKeyboardPlay::tabEntersTheRacersAtTheCheckedOneOrTheFirst_data()
{
    QTest::addColumn<int>("focusedLast");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("entered");

    // As on the classic desktop, whichever racer had the focus last.
    QTest::newRow("Tab, none checked") << 3 << 0 << false << 1;
    QTest::newRow("Tab, Csiga checked") << 3 << 2 << false << 2;
    QTest::newRow("Tab, Jaguár checked") << 1 << 3 << false << 3;
    // Both backward rows have a checked racer, because Start is open, and able to hold the focus,
    // only after a choice.
    QTest::newRow("Shift+Tab from Start, Polip checked") << 3 << 1 << true << 1;
    QTest::newRow("Shift+Tab from Start, Csiga checked") << 1 << 2 << true << 2;
}

void TestKeyboardPlay::tabEntersTheRacersAtTheCheckedOneOrTheFirst()
{
    QFETCH(int, focusedLast);
    QFETCH(int, checked);
    QFETCH(bool, backwards);
    QFETCH(int, entered);

    const auto game = activeGame();
    game->clickUp();
    // Leaves the focus on a racer other than the expected one, so entering the group at the last
    // focused racer would fail the test.
    game->choice(focusedLast)->setFocus(Qt::MouseFocusReason);
    // Checked as a screen reader checks it, with no focus.
    if (checked > 0)
        game->choice(checked)->setChecked(true);
    // The two controls have different pointer types, and the conditional needs one of them cast to
    // the common base before it compiles.
    QWidget *from = backwards ? static_cast<QWidget *>(game->startButton()) : game->upDown();
    from->setFocus();
    QCOMPARE(focusName(), from->objectName());
    press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(focusName(), game->choice(entered)->objectName());
}

// The same keys make the same bet in the second game as in the first: Qt would enter the racers
// at the one the first game left the focus on.
void TestKeyboardPlay::tabAndDownChooseTheSameRacerInEveryGame()
{
    const auto game = activeGame();
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(tabTo(QStringLiteral("UpDown1")));
        // The stake has to come before the Tab, since it opens the racers. Tab then enters at the
        // first racer and Down checks the second. If the second game entered at the second racer,
        // where the first game left the focus, Down would check the third.
        press(Qt::Key_Up);
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        QVERIFY2(game->choice(2)->isChecked(), qPrintable(QStringLiteral("game %1").arg(round)));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("BitBtn1"));
        press(Qt::Key_Space);
        game->placeRacers(0, 536, 0);
        game->tick({ 0, 1, 0 });
        QVERIFY(tabTo(QStringLiteral("BitBtn2")));
        // New Game clears the stake and the choice and passes the focus to the stake arrows, so
        // the second round starts with the same keys from the same place.
        press(Qt::Key_Space);
    }
}

void TestKeyboardPlay::newGameHandsTheFocusOnOnlyFromItself_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focusAfter");

    // The button closes as it is pressed, and the next bet starts at the stake arrows.
    QTest::newRow("Space on New Game") << "BitBtn2"
                                       << "Space"
                                       << "UpDown1";
    QTest::newRow("Return on New Game") << "BitBtn2"
                                        << "Return"
                                        << "UpDown1";
    // The focus starts on the stake box, so finding it on UpDown1 afterwards shows that the click
    // moved it.
    QTest::newRow("click on New Game") << "Edit1"
                                       << "click"
                                       << "UpDown1";
    // A shortcut moves no focus on the classic desktop, and the stake box steps the stake too.
    QTest::newRow("Ctrl+N in the stake box") << "Edit1"
                                             << "Ctrl+N"
                                             << "Edit1";
}

void TestKeyboardPlay::newGameHandsTheFocusOnOnlyFromItself()
{
    QFETCH(QString, focused);
    QFETCH(QString, how);
    QFETCH(QString, focusAfter);

    const auto game = activeGame();
    game->betAndStart(1, 2, 0, 536, 0);
    game->tick({ 0, 1, 0 });
    game->control<QWidget>(qPrintable(focused))->setFocus();
    if (how == "Space")
        press(Qt::Key_Space);
    else if (how == "Return")
        press(Qt::Key_Return);
    else if (how == "Ctrl+N")
        press(Qt::Key_N, Qt::ControlModifier);
    else
        game->newGame();
    // New Game is closed once it has taken effect. Without this check the Ctrl+N row, whose focus
    // stays put, would also pass if the shortcut did nothing.
    QVERIFY(!game->newGameButton()->isEnabled());
    QCOMPARE(focusName(), focusAfter);
}

void TestKeyboardPlay::modifiedKeysLeaveTheGameToTheDesktop_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The last three columns are the state expected after the key: the stake, the checked lane
    // with 0 for none, and whether a race runs.
    QTest::addColumn<int>("stake");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("racing");

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const int alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;
    // Ctrl, Shift and Alt with these keys are the desktop's and the screen reader's: the stake of
    // 100, the snail and the race stay as they were.
    QTest::newRow("Ctrl+Up on the stake box")
        << Stage::Staked << "Edit1" << int(Qt::Key_Up) << ctrl << 100 << 0 << false;
    QTest::newRow("Shift+Down on the stake box")
        << Stage::Staked << "Edit1" << int(Qt::Key_Down) << shift << 100 << 0 << false;
    QTest::newRow("Ctrl+Up on the stake arrows")
        << Stage::Staked << "UpDown1" << int(Qt::Key_Up) << ctrl << 100 << 0 << false;
    QTest::newRow("Alt+Down on the stake arrows")
        << Stage::Staked << "UpDown1" << int(Qt::Key_Down) << alt << 100 << 0 << false;
    QTest::newRow("Ctrl+Down on a racer")
        << Stage::Chosen << "RadioButton2" << int(Qt::Key_Down) << ctrl << 100 << 2 << false;
    QTest::newRow("Shift+Right on a racer")
        << Stage::Chosen << "RadioButton2" << int(Qt::Key_Right) << shift << 100 << 2 << false;
    QTest::newRow("Alt+Left on a racer")
        << Stage::Chosen << "RadioButton2" << int(Qt::Key_Left) << alt << 100 << 2 << false;
    // The focus is on the first racer while the second is checked, so a Space that got through
    // would show as a changed choice.
    QTest::newRow("Ctrl+Space on another racer")
        << Stage::Chosen << "RadioButton1" << int(Qt::Key_Space) << ctrl << 100 << 2 << false;
    QTest::newRow("Ctrl+Return on Start")
        << Stage::Chosen << "BitBtn1" << int(Qt::Key_Return) << ctrl << 100 << 2 << false;
    QTest::newRow("Shift+Space on Start")
        << Stage::Chosen << "BitBtn1" << int(Qt::Key_Space) << shift << 100 << 2 << false;
    QTest::newRow("Alt+Return on Start")
        << Stage::Chosen << "BitBtn1" << int(Qt::Key_Return) << alt << 100 << 2 << false;
    // The keypad's arrows are the arrows.
    QTest::newRow("keypad Up on the stake box")
        << Stage::Staked << "Edit1" << int(Qt::Key_Up) << keypad << 150 << 0 << false;
    QTest::newRow("keypad Down on the stake arrows")
        << Stage::Staked << "UpDown1" << int(Qt::Key_Down) << keypad << 50 << 0 << false;
    QTest::newRow("keypad Down on a racer")
        << Stage::Chosen << "RadioButton2" << int(Qt::Key_Down) << keypad << 100 << 3 << false;
    QTest::newRow("keypad Enter on Start")
        << Stage::Chosen << "BitBtn1" << int(Qt::Key_Enter) << keypad << 100 << 2 << true;
}

void TestKeyboardPlay::modifiedKeysLeaveTheGameToTheDesktop()
{
    QFETCH(Stage, stage);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, stake);
    QFETCH(int, chosen);
    QFETCH(bool, racing);

    const auto game = activeGame();
    // A stake of 100 leaves room for a step either way, so both an Up and a Down that got through
    // would change it.
    game->clickUp(2);
    if (stage >= Stage::Chosen)
        game->choose(2);
    game->control<QWidget>(qPrintable(focused))->setFocus();
    QCOMPARE(focusName(), focused);
    press(key, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(game->upDown()->position(), stake);
    QCOMPARE(game->stakeEdit()->text(), QString::number(stake));
    for (int lane = 1; lane <= 3; ++lane)
        QCOMPARE(game->choice(lane)->isChecked(), lane == chosen);
    QCOMPARE(game->form->timer().isActive(), racing);
}

void TestKeyboardPlay::focusShowsOnlyOnceAKeyIsPressed_data()
{
    QTest::addColumn<QString>("control");
    // How many Tabs lead from the stake box to the control.
    QTest::addColumn<int>("tabs");

    QTest::newRow("stake box") << "Edit1" << 0;
    QTest::newRow("stake arrows") << "UpDown1" << 1;
}

// The window looks as it always did until the player uses the keyboard; from then on the
// control with the focus shows it, and only while it has it.
void TestKeyboardPlay::focusShowsOnlyOnceAKeyIsPressed()
{
    QFETCH(QString, control);
    QFETCH(int, tabs);

    const auto game = activeGame();
    QWidget *widget = game->control<QWidget>(qPrintable(control));
    QCOMPARE(focusName(), QStringLiteral("Edit1"));
    // Focus given by the program, with no key pressed yet, must look the same as no focus. The
    // unfocused picture has to be taken before the first key, as it is the reference for the
    // comparisons further down.
    widget->setFocus();
    const QImage focusedUnseen = widget->grab().toImage();
    widget->clearFocus();
    const QImage unfocused = widget->grab().toImage();
    QCOMPARE(focusedUnseen, unfocused);

    // clearFocus left no control with the focus, and press needs one to send its key to.
    game->stakeEdit()->setFocus();
    // A key that changes nothing in the game.
    press(Qt::Key_End);
    for (int tab = 0; tab < tabs; ++tab)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), control);
    QVERIFY2(widget->grab().toImage() != unfocused, "the focus does not show");

    press(Qt::Key_Tab);
    QVERIFY(focusName() != control);
    QCOMPARE(widget->grab().toImage(), unfocused);
}

void TestKeyboardPlay::clickedRacerShowsNoFocusUntilAKeyIsPressed_data()
{
    QTest::addColumn<int>("lane");

    QTest::newRow("Polip") << 1;
    QTest::newRow("Jaguár") << 3;
}

// A click gives the racer the focus, and on the classic desktop that shows no focus rectangle
// until the keyboard is used; from then on the racer with the focus shows it.
void TestKeyboardPlay::clickedRacerShowsNoFocusUntilAKeyIsPressed()
{
    QFETCH(int, lane);

    const auto game = activeGame();
    game->clickUp();
    QRadioButton *racer = game->choice(lane);
    game->choose(lane);
    QCOMPARE(focusName(), racer->objectName());
    const QImage clicked = racer->grab().toImage();
    // The racer stays checked when it loses the focus, so the two pictures can differ only in how
    // the focus is drawn.
    racer->clearFocus();
    const QImage unfocused = racer->grab().toImage();
    QCOMPARE(clicked, unfocused);

    game->stakeEdit()->setFocus();
    press(Qt::Key_End);
    // Clicks the racer that is already checked, so nothing but the focus rectangle can set this
    // picture apart from the unfocused one.
    game->choose(lane);
    QCOMPARE(focusName(), racer->objectName());
    QVERIFY2(racer->grab().toImage() != unfocused, "the focus does not show after a key");
}

void TestKeyboardPlay::aGamePlayedWithTheMouseShowsNoFocus()
{
    const auto game = activeGame();
    const QImage before = game->form->grab().toImage();
    // Moves the focus away and back with the mouse as the reason, then compares the whole window,
    // so a mark left on either control would be found.
    game->upDown()->setFocus(Qt::MouseFocusReason);
    game->stakeEdit()->setFocus(Qt::MouseFocusReason);
    QCOMPARE(game->form->grab().toImage(), before);

    game->betAndStart(1, 2);
    // Start, disabled by its own click, hands the focus on to the stake box.
    QCOMPARE(focusName(), QStringLiteral("Edit1"));
    const QImage stakeBox = game->stakeEdit()->grab().toImage();
    game->stakeEdit()->clearFocus();
    QCOMPARE(game->stakeEdit()->grab().toImage(), stakeBox);
}

void TestKeyboardPlay::playsAWholeGameWithTheKeyboardOnly()
{
    const auto game = activeGame();
    QCOMPARE(focusName(), QStringLiteral("Edit1"));

    QVERIFY(tabTo(QStringLiteral("UpDown1")));
    // Three steps up make 150 and one down makes 100, which leaves 900 of the 1000.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Up);
    press(Qt::Key_Down);
    QCOMPARE(game->stakeEdit()->text(), QStringLiteral("100"));
    QCOMPARE(game->balanceLabel()->text(), QStringLiteral("900"));

    QVERIFY(tabTo(QStringLiteral("RadioButton1")));
    // Down already checks the second racer; Space on a checked racer must leave it checked.
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    QVERIFY(game->choice(2)->isChecked());

    QVERIFY(tabTo(QStringLiteral("BitBtn1")));
    // The snail makes all the way, the others stand still.
    for (int tick = 0; tick < 40; ++tick)
        game->random->draws << 0 << 14 << 0;
    press(Qt::Key_Space);
    QVERIFY(game->form->timer().isActive());
    QCOMPARE(focusName(), QStringLiteral("Edit1"));

    // This race runs on the window's real timer, so the check keeps the event loop going until the
    // result appears or ten seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(game->resultLabel()->text(), QStringLiteral("Nyertél"), 10000);
    // The winning stake of 100 is paid back double: 900 and 200 make 1100.
    QCOMPARE(game->balanceLabel()->text(), QStringLiteral("1100 Forintod maradt"));

    QVERIFY(tabTo(QStringLiteral("BitBtn2")));
    press(Qt::Key_Space);
    QVERIFY(!game->newGameButton()->isEnabled());
    for (int lane = 1; lane <= 3; ++lane) {
        QCOMPARE(game->racer(lane)->x(), 0);
        QVERIFY(!game->choice(lane)->isChecked());
    }
    QCOMPARE(game->stakeEdit()->text(), QStringLiteral("0"));
    QVERIFY(tabTo(QStringLiteral("UpDown1")));
    press(Qt::Key_Up);
    // The new stake of 50 comes off the 1100 won, which shows that New Game resets the bet but
    // keeps the balance.
    QCOMPARE(game->balanceLabel()->text(), QStringLiteral("1050"));
}

// The test class is declared in this .cpp, so the code moc generates for its Q_OBJECT has to be
// included below for the program to link.
QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
