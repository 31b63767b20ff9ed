// SPDX-License-Identifier: GPL-2.0-or-later
// The race window played with the keyboard alone: every key goes to the
// control that has the focus, as a player's key presses do.
#include "RaceWindowDriver.h"

#include <QApplication>
#include <QTest>

namespace {

// The order matters: the tests compare with >= and walk through the earlier stages to reach a
// later one.
enum class Stage { Fresh, Staked, Chosen, Racing, Finished };

// The placeholder matches no control's name, so a lost focus shows up as a failed comparison.
QString focusName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(nothing)");
}

// Looks the focus up at each press, so a key that moves the focus decides where the next one goes.
// QVERIFY2 leaves only this function: the failure is recorded, but the calling test runs on to its
// next check.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "no control has the focus");
    QTest::keyClick(focused, Qt::Key(key), modifiers);
}

// Tabs until the named control has the focus, at most once round the window.
bool tabTo(const QString &name)
{
    // Presses nothing if the control has the focus already. Twelve presses are more than the
    // longest cycle expected here, four stops, so a control that is closed to the focus gives
    // false and not an endless loop.
    for (int presses = 0; presses < 12 && focusName() != name; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return focusName() == name;
}

// The controls the focus visits, starting from the one that has it now, once round.
QStringList tabCycle(Qt::KeyboardModifiers modifiers)
{
    // Collects names until the first one comes round again: from Edit1 to UpDown1 and back gives
    // Edit1, UpDown1. The focus is then where it started, so a second call can go the other way
    // from the same control. If it does not come back in twelve presses, the extra entry makes the
    // comparison fail.
    const QString first = focusName();
    QStringList visited { first };
    for (int presses = 0; presses < 12; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        if (focusName() == first)
            return visited;
        visited << focusName();
    }
    return visited << QStringLiteral("(no way back)");
}

} // namespace

Q_DECLARE_METATYPE(Stage)

class TestKeyboardPlay : public QObject
{
    Q_OBJECT

private slots:
    void tabVisitsTheOpenControlsInTabOrder_data();
    void tabVisitsTheOpenControlsInTabOrder();
    void checkingAChoiceByKeyOpensStart_data();
    void checkingAChoiceByKeyOpensStart();
    void arrowsWithNothingCheckedOnlyMoveTheFocus();
    void playsAWholeGameWithTheKeyboardOnly();

private:
    static std::unique_ptr<RaceWindowDriver> activeGame();
};

// Gives each test a new game in an active window. Without an active window
// QApplication::focusWidget() is null, and no key would have anywhere to go.
std::unique_ptr<RaceWindowDriver> TestKeyboardPlay::activeGame()
{
    auto game = std::make_unique<RaceWindowDriver>();
    game->form->activateWindow();
    // QVERIFY returns without a value and cannot be used in a function that has a result, so a
    // window that stays inactive ends the whole program.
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
    QTest::newRow("stake set") << Stage::Staked
                               << QStringList { "Edit1", "UpDown1", "RadioButton1" };
    QTest::newRow("Csiga chosen") << Stage::Chosen
                                  << QStringList { "Edit1", "UpDown1", "RadioButton2", "BitBtn1" };
    // One stop only: Tab from the stake box leads straight back to it.
    QTest::newRow("racing") << Stage::Racing << QStringList { "Edit1" };
    QTest::newRow("finished") << Stage::Finished << QStringList { "Edit1", "BitBtn2" };
}

void TestKeyboardPlay::tabVisitsTheOpenControlsInTabOrder()
{
    QFETCH(Stage, stage);
    QFETCH(QStringList, cycle);

    const auto game = activeGame();
    // Each condition adds one step, so Finished goes through all four: stake, choice, start and
    // the last tick.
    if (stage >= Stage::Staked)
        game->clickUp();
    if (stage >= Stage::Chosen)
        game->choose(2);
    // With no draws scripted the racers stand still, and the race goes on.
    if (stage >= Stage::Racing)
        game->start();
    // Puts the second racer just short of the end, so that the single step drawn for it finishes
    // the race.
    if (stage >= Stage::Finished) {
        game->placeRacers(0, 536, 0);
        game->tick({ 0, 1, 0 });
    }
    // The clicks and the closing of controls may have moved the focus, and the expected cycles all
    // begin with Edit1.
    game->stakeEdit()->setFocus();

    QCOMPARE(tabCycle(Qt::NoModifier), cycle);
    // The same stops the other way round, again from Edit1. Edit1, UpDown1, RadioButton2, BitBtn1
    // reversed ends with Edit1; moving that to the front gives Edit1, BitBtn1, RadioButton2,
    // UpDown1. Qt takes Tab with Shift as a step back.
    QStringList backwards(cycle.crbegin(), cycle.crend());
    backwards.prepend(backwards.takeLast());
    QCOMPARE(tabCycle(Qt::ShiftModifier), backwards);
}

void TestKeyboardPlay::checkingAChoiceByKeyOpensStart_data()
{
    // 0 means that nothing is checked beforehand; 1 to 3 are the lanes.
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
    game->clickUp();
    // With nothing checked the key goes to the first choice.
    QRadioButton *focused = game->choice(1);
    if (checkedFirst > 0) {
        focused = game->choice(checkedFirst);
        game->choose(checkedFirst);
        game->startButton()->setEnabled(false);
    }
    focused->setFocus();
    press(key);

    // The focus must move along with the check, or the next arrow key would start from the wrong
    // racer.
    QCOMPARE(focusName(), game->choice(checkedAfter)->objectName());
    // Exactly one choice may be checked, so the other two are looked at as well.
    for (int lane = 1; lane <= 3; ++lane)
        QCOMPARE(game->choice(lane)->isChecked(), lane == checkedAfter);
    QVERIFY(game->startButton()->isEnabled());
}

void TestKeyboardPlay::arrowsWithNothingCheckedOnlyMoveTheFocus()
{
    const auto game = activeGame();
    game->clickUp();
    game->choice(1)->setFocus();
    press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("RadioButton2"));
    press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("RadioButton3"));
    for (int lane = 1; lane <= 3; ++lane)
        QVERIFY(!game->choice(lane)->isChecked());
    QVERIFY(!game->startButton()->isEnabled());
}

void TestKeyboardPlay::playsAWholeGameWithTheKeyboardOnly()
{
    const auto game = activeGame();
    QCOMPARE(focusName(), QStringLiteral("Edit1"));

    QVERIFY(tabTo(QStringLiteral("UpDown1")));
    // Three steps up and one down leave 150 - 50 = 100 staked and 900 in hand.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Up);
    press(Qt::Key_Down);
    QCOMPARE(game->stakeEdit()->text(), QStringLiteral("100"));
    QCOMPARE(game->balanceLabel()->text(), QStringLiteral("900"));

    QVERIFY(tabTo(QStringLiteral("RadioButton1")));
    // Down moves from the first choice to the second and checks it; Space then falls on a choice
    // that is already checked and must leave it so.
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    QVERIFY(game->choice(2)->isChecked());

    QVERIFY(tabTo(QStringLiteral("BitBtn1")));
    // The snail makes all the way, the others stand still.
    for (int tick = 0; tick < 40; ++tick)
        game->random->draws << 0 << 14 << 0;
    press(Qt::Key_Space);
    QVERIFY(game->form->timer().isActive());
    // Start closes once it is pressed, and the focus must not be lost with it.
    QCOMPARE(focusName(), QStringLiteral("Edit1"));

    // Here the form's timer drives the race, so the test waits, with events running, for up to ten
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(game->resultLabel()->text(), QStringLiteral("Nyertél"), 10000);
    // The win pays back twice the stake: 900 + 2 x 100 = 1100.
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
    // The new game keeps the winnings: one step of 50 off 1100 leaves 1050.
    QCOMPARE(game->balanceLabel()->text(), QStringLiteral("1050"));
}

// Needs the full application, with widgets and a focus, unlike a test that can run without a GUI.
QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
