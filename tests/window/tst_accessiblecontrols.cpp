// SPDX-License-Identifier: GPL-2.0-or-later
// What the window's own controls tell assistive technology, asked through
// Qt's accessibility interfaces as the platform bridge asks them.
#include "RaceWindowDriver.h"

#include <QAccessible>
#include <QTest>

#include <limits>

namespace {

// Looks up the interface through Qt's cache, which owns it, so callers must not delete it. A
// widget without one ends the whole test program through qFatal, so callers use the result without
// a null check.
QAccessibleInterface *accessibleOf(QWidget *widget)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return interface;
}

} // namespace

// Each test builds its own RaceWindowDriver, so a stake, a choice or a running race never carries
// over to the next row.
class TestAccessibleControls : public QObject
{
    Q_OBJECT

private slots:
    void controlHasItsRole_data();
    void controlHasItsRole();
    void settingTheStakeValueStepsLikeTheArrows_data();
    void settingTheStakeValueStepsLikeTheArrows();
    void absurdStakeValueIsBounded_data();
    void absurdStakeValueIsBounded();
    void stakeValueCannotChangeDuringARace();
    void choiceToggledByAScreenReaderOpensStart_data();
    void choiceToggledByAScreenReaderOpensStart();
    void labelTextFollowsItsCaption();
    void labelCharactersAreFoundWhereTheyAreDrawn();
};

void TestAccessibleControls::controlHasItsRole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("window") << "Form1" << QAccessible::Window;
    QTest::newRow("grandstand") << "Image1" << QAccessible::Graphic;
    QTest::newRow("racer") << "Image3" << QAccessible::Graphic;
    QTest::newRow("finish line") << "Shape2" << QAccessible::Graphic;
    QTest::newRow("lane") << "Panel2" << QAccessible::Pane;
    QTest::newRow("balance") << "Label1" << QAccessible::StaticText;
    QTest::newRow("stake arrows") << "UpDown1" << QAccessible::SpinBox;
    QTest::newRow("stake display") << "Edit1" << QAccessible::EditableText;
}

void TestAccessibleControls::controlHasItsRole()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);

    RaceWindowDriver game;
    // The window comes straight from the driver's form pointer, the other names from its lookup.
    // QWidget is enough as the type, because the rows mix classes and only the role is compared.
    QWidget *widget = control == QStringLiteral("Form1")
        ? game.form.get()
        : game.control<QWidget>(qPrintable(control));
    QCOMPARE(accessibleOf(widget)->role(), role);
}

// One click on the up arrow is a step of 50, so six clicks start a row at 300. The value moves
// from there towards the target in whole steps and stops before passing it, so a target between
// steps ends on the starting side and not at the nearest step.
void TestAccessibleControls::settingTheStakeValueStepsLikeTheArrows_data()
{
    QTest::addColumn<int>("clicksFirst");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("stake");

    QTest::newRow("up to a step") << 0 << 200 << 200;
    // From 0 the steps are 50, 100 and 150; the next, 200, would pass 175.
    QTest::newRow("between steps going up") << 0 << 175 << 150;
    QTest::newRow("beyond the maximum") << 0 << 5000 << 1000;
    QTest::newRow("down to a step") << 6 << 100 << 100;
    // From 300 the steps are 250, 200 and 150; the next, 100, would pass 120, so the stake ends
    // above its target.
    QTest::newRow("between steps going down") << 6 << 120 << 150;
    QTest::newRow("below the minimum") << 2 << -50 << 0;
    // The first step would already pass 30, so nothing moves and the choices stay closed.
    QTest::newRow("less than a step") << 0 << 30 << 0;
}

// The game hears of a value set by assistive technology as of clicks: the
// stake display and the balance follow, and the choices open.
void TestAccessibleControls::settingTheStakeValueStepsLikeTheArrows()
{
    QFETCH(int, clicksFirst);
    QFETCH(int, target);
    QFETCH(int, stake);

    RaceWindowDriver game;
    game.clickUp(clicksFirst);
    QAccessibleValueInterface *value = accessibleOf(game.upDown())->valueInterface();
    QVERIFY(value);
    value->setCurrentValue(target);

    // Reading back gives the stake reached, not the target asked for: 150 after 175.
    QCOMPARE(value->currentValue().toInt(), stake);
    QCOMPARE(game.upDown()->position(), stake);
    QCOMPARE(game.stakeEdit()->text(), QString::number(stake));
    QCOMPARE(game.balanceLabel()->text(), QString::number(TForm1::StartingBalance - stake));
    // The choices stay open once there has been a stake, even if it returns to 0: the row below
    // the minimum starts at 100, ends at 0 and still expects an open box.
    QCOMPARE(game.choiceBox()->isEnabled(), clicksFirst > 0 || stake > 0);
}

void TestAccessibleControls::absurdStakeValueIsBounded_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("stake");

    // From a stake of 100, as AT-SPI hands a value over: a double.
    QTest::newRow("-2147483649") << QVariant(-2147483649.0) << 0;
    QTest::newRow("-2^31") << QVariant(-2147483648.0) << 0;
    QTest::newRow("2^31 - 1") << QVariant(2147483647.0) << 1000;
    QTest::newRow("2^31") << QVariant(2147483648.0) << 1000;
    QTest::newRow("1e20") << QVariant(1e20) << 1000;
    QTest::newRow("-1e20") << QVariant(-1e20) << 0;
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << 1000;
    QTest::newRow("minus infinity") << QVariant(-std::numeric_limits<double>::infinity()) << 0;
    // The steps from 100 are 150 and 200. Rounding 249.99 to 250 before stepping would wrongly
    // allow one step more.
    QTest::newRow("just below a step") << QVariant(249.99) << 200;
    // Not a number: nothing changes.
    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 100;
    // Text that is no number converts to 0 in a QVariant, as does an empty one, so an unchecked
    // conversion would drop the stake to 0 instead of leaving it at 100.
    QTest::newRow("text") << QVariant(QStringLiteral("Polip")) << 100;
    QTest::newRow("nothing") << QVariant() << 100;
}

// A value past a limit means that limit; the integers' range is not the stake's.
void TestAccessibleControls::absurdStakeValueIsBounded()
{
    QFETCH(QVariant, value);
    QFETCH(int, stake);

    RaceWindowDriver game;
    // A stake of 100 lies away from both limits, so a row where nothing changes cannot be mistaken
    // for one bounded to 0 or 1000.
    game.clickUp(2);
    QAccessibleValueInterface *interface = accessibleOf(game.upDown())->valueInterface();
    QVERIFY(interface);
    interface->setCurrentValue(value);

    QCOMPARE(game.upDown()->position(), stake);
    QCOMPARE(game.stakeEdit()->text(), QString::number(stake));
    QCOMPARE(game.balanceLabel()->text(), QString::number(TForm1::StartingBalance - stake));
}

void TestAccessibleControls::stakeValueCannotChangeDuringARace()
{
    RaceWindowDriver game;
    game.betAndStart(2, 1);
    QAccessibleValueInterface *value = accessibleOf(game.upDown())->valueInterface();
    // 500 is a whole step within the limits, so only the running race can be what keeps the stake
    // at 100.
    value->setCurrentValue(500);
    QCOMPARE(game.upDown()->position(), 100);
    QCOMPARE(game.stakeEdit()->text(), QStringLiteral("100"));
}

void TestAccessibleControls::choiceToggledByAScreenReaderOpensStart_data()
{
    QTest::addColumn<int>("lane");
    QTest::newRow("Polip") << 1;
    QTest::newRow("Csiga") << 2;
    QTest::newRow("Jaguár") << 3;
}

// A screen reader's toggle checks a choice without a click.
void TestAccessibleControls::choiceToggledByAScreenReaderOpensStart()
{
    QFETCH(int, lane);
    RaceWindowDriver game;
    // The choices open only once there is a stake, so one click has to come before the toggle.
    game.clickUp();
    QAccessibleActionInterface *actions = accessibleOf(game.choice(lane))->actionInterface();
    QVERIFY(actions);
    // Start must still be closed here, or the last check would not show that the toggle opened it.
    QVERIFY(!game.startButton()->isEnabled());
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(game.choice(lane)->isChecked());
    QVERIFY(game.startButton()->isEnabled());
}

void TestAccessibleControls::labelTextFollowsItsCaption()
{
    RaceWindowDriver game;
    QAccessibleTextInterface *text = accessibleOf(game.balanceLabel())->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QString::number(TForm1::StartingBalance));
    // The text interface is kept across the click and not asked for again, so it has to read the
    // label afresh: four characters before, three after.
    game.clickUp();
    QCOMPARE(text->characterCount(), 3);
    QCOMPARE(text->text(0, 3), QStringLiteral("950"));
    // The name stays the fixed caption while the text carries the changing number.
    QCOMPARE(accessibleOf(game.balanceLabel())->text(QAccessible::Name),
             QStringLiteral("Egyenleg"));
}

void TestAccessibleControls::labelCharactersAreFoundWhereTheyAreDrawn()
{
    RaceWindowDriver game;
    game.balanceLabel()->setText(QStringLiteral("-1050 Forintod maradt"));
    QAccessibleTextInterface *text = accessibleOf(game.balanceLabel())->textInterface();
    // Character rectangles are in screen coordinates, so the label's own is mapped to them too,
    // after the new text is set.
    const QRect label(game.balanceLabel()->mapToGlobal(QPoint(0, 0)), game.balanceLabel()->size());
    // Holds the edge just past the previous character, as left plus width; QRect::right() would be
    // one pixel less.
    int lastRight = label.left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY(label.contains(character));
        // Each character must begin where the one before ended, with neither gap nor overlap.
        QCOMPARE(character.left(), lastRight);
        lastRight = character.left() + character.width();
        // An empty rectangle has no pixel to hit, so only the others are looked up again by their
        // centre.
        if (!character.isEmpty())
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    // Together the characters must fill the label's whole width.
    QCOMPARE(lastRight, label.left() + label.width());
    QCOMPARE(text->offsetAtPoint(label.topLeft() - QPoint(1, 0)), -1);
    // The offset just past the last character is not a character and has no rectangle.
    QVERIFY(text->characterRect(text->characterCount()).isNull());
}

QTEST_MAIN(TestAccessibleControls)
#include "tst_accessiblecontrols.moc"
