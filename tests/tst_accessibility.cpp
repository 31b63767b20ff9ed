// The real game as a screen reader sees it over AT-SPI: every control named,
// with its role and state, and a whole game played through the accessibility
// bus alone.
#include "AccessibleRaceWindow.h"
#include "AtSpiClient.h"
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTest>

using Node = AtSpiClient::Node;
using Entry = AccessibleRaceWindow::Entry;

// One game process serves the whole class: initTestCase starts it and finds its window on the bus,
// and the slots then run in declaration order against that same window. The state and balance
// slots expect a game nobody has touched, so they stay ahead of the one that plays. The click slot
// needs the open bet that New Game leaves behind, and the closing slot ends the process, so it
// comes last.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowIsAFrameCalledFormOne();
    void controlIsNamedWithItsRoleAndState_data();
    void controlIsNamedWithItsRoleAndState();
    void everyControlIsInTheTree();
    void balanceAndStakeAreReadable();
    void playsAWholeGameThroughTheBus();
    void clickOnAChoiceShowsOnTheBus();
    void closingTakesTheGameOffTheBus();

private:
    // The parent is part of the key because names repeat: "Célvonal" stands in all three lanes,
    // and "Polip" is both a racer and a radio button.
    Node control(const QString &parent, const QString &name) const
    {
        return raceWindow->control(parent, name);
    }

    XvfbServer display;
    // Built on display, so it is declared after it and destroyed before it. The same holds for
    // raceWindow, which is built on the client in atspi.
    GameLauncher game { display };
    std::unique_ptr<AtSpiClient> atspi;
    std::unique_ptr<AccessibleRaceWindow> raceWindow;
    Node window;
};

void TestAccessibility::initTestCase()
{
    atspi = std::make_unique<AtSpiClient>();
    QVERIFY2(atspi->isConnected(), qPrintable(atspi->error()));

    GameLauncher::Options options;
    // Qt otherwise puts its controls on the bus only when the desktop reports that assistive
    // technology is in use, which a bare test display does not.
    options.environment
        = { { QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1") } };
    QVERIFY2(game.start(options), qPrintable(game.error()));
    raceWindow = std::make_unique<AccessibleRaceWindow>(*atspi);
    // The game is a separate process and reaches the bus in its own time, so the search is
    // repeated for up to 30 seconds. The window node is read only after it succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(raceWindow->find(), 30000);
    window = raceWindow->window();
}

void TestAccessibility::cleanupTestCase()
{
    // Qt Test calls this even when initTestCase fails, so a half-started game is not left running.
    game.kill();
}

void TestAccessibility::windowIsAFrameCalledFormOne()
{
    QCOMPARE(atspi->name(window), QStringLiteral("Form1"));
    QCOMPARE(atspi->roleName(window), QStringLiteral("frame"));
    QVERIFY(atspi->hasState(window, AtSpiClient::Showing));
}

void TestAccessibility::controlIsNamedWithItsRoleAndState_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("sensitive");
    QTest::addColumn<bool>("focusable");

    // Parents and names go through UTF-8 because of their Hungarian letters: "ő" is two bytes,
    // which Latin-1 would read as two characters.
    const auto row = [](const char *tag, const char *parent, const char *name, const char *role,
                         bool sensitive, bool focusable) {
        QTest::newRow(tag) << QString::fromUtf8(parent) << QString::fromUtf8(name)
                           << QString::fromLatin1(role) << sensitive << focusable;
    };
    row("Image1", "Form1", "Lelátó", "graphic", true, false);
    row("Label1", "Form1", "Egyenleg", "label", true, false);
    row("Label2", "Form1", "Eredmény", "label", true, false);
    row("Panel1", "Form1", "Első pálya", "panel", true, false);
    row("Image2", "Első pálya", "Polip", "graphic", true, false);
    row("Shape1", "Első pálya", "Célvonal", "graphic", true, false);
    row("Panel2", "Form1", "Második pálya", "panel", true, false);
    row("Image3", "Második pálya", "Csiga", "graphic", true, false);
    row("Shape2", "Második pálya", "Célvonal", "graphic", true, false);
    row("Panel3", "Form1", "Harmadik pálya", "panel", true, false);
    row("Image4", "Harmadik pálya", "Jaguár", "graphic", true, false);
    row("Shape3", "Harmadik pálya", "Célvonal", "graphic", true, false);
    // Both buttons are closed until there is a bet or a finished race, yet a disabled button still
    // reports itself focusable, so the two flags differ here.
    row("BitBtn1", "Form1", "Start", "push button", false, true);
    row("BitBtn2", "Form1", "New Game", "push button", false, true);
    row("Edit1", "Form1", "Tét", "text", true, true);
    row("UpDown1", "Form1", "Tét állítása", "spin box", true, true);
    row("up arrow", "Tét állítása", "Tét növelése", "push button", true, false);
    row("down arrow", "Tét állítása", "Tét csökkentése", "push button", true, false);
    // The group box is disabled while the stake is 0, and that disables the three radio buttons
    // inside it.
    row("GroupBox1", "Form1", "Választott állat", "panel", false, false);
    row("RadioButton1", "Választott állat", "Polip", "radio button", false, true);
    row("RadioButton2", "Választott állat", "Csiga", "radio button", false, true);
    row("RadioButton3", "Választott állat", "Jaguár", "radio button", false, true);
}

void TestAccessibility::controlIsNamedWithItsRoleAndState()
{
    QFETCH(QString, parent);
    QFETCH(QString, name);
    QFETCH(QString, role);
    QFETCH(bool, sensitive);
    QFETCH(bool, focusable);

    const Node node = control(parent, name);
    QVERIFY2(node.isValid(), qPrintable(QStringLiteral("no %1 in %2").arg(name, parent)));
    QCOMPARE(atspi->roleName(node), role);
    QCOMPARE(atspi->hasState(node, AtSpiClient::Sensitive), sensitive);
    QCOMPARE(atspi->hasState(node, AtSpiClient::Enabled), sensitive);
    QCOMPARE(atspi->hasState(node, AtSpiClient::Focusable), focusable);
    QVERIFY(atspi->hasState(node, AtSpiClient::Showing));
    // Holds for the radio buttons too, as no racer is chosen at the start.
    QVERIFY(!atspi->hasState(node, AtSpiClient::Checked));
}

void TestAccessibility::everyControlIsInTheTree()
{
    QStringList unnamed;
    for (const Entry &entry : raceWindow->tree()) {
        if (entry.name.isEmpty())
            unnamed << atspi->roleName(entry.node) + QStringLiteral(" in ") + entry.parent;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // Equals the 22 rows of the table above, so a control added to the window needs a row there
    // and a new number here.
    QCOMPARE(raceWindow->tree().size(), 22);
}

void TestAccessibility::balanceAndStakeAreReadable()
{
    QCOMPARE(atspi->text(control("Form1", "Egyenleg")), QStringLiteral("1000"));
    // The label has the name "Eredmény" even while its text is empty, as it is before the first
    // race.
    QCOMPARE(atspi->text(control("Form1", "Eredmény")), QString());
    QCOMPARE(atspi->text(control("Form1", "Tét")), QStringLiteral("0"));
    const Node stake = control("Form1", "Tét állítása");
    QCOMPARE(atspi->value(stake, "CurrentValue").toDouble(), 0.0);
    QCOMPARE(atspi->value(stake, "MinimumValue").toDouble(), 0.0);
    // The limit equals the opening balance of 1000, which is 20 steps of 50.
    QCOMPARE(atspi->value(stake, "MaximumValue").toDouble(), 1000.0);
    QCOMPARE(atspi->value(stake, "MinimumIncrement").toDouble(), 50.0);
}

void TestAccessibility::playsAWholeGameThroughTheBus()
{
    QString result;
    raceWindow->betAndRace(&result);
    // A failed check inside a helper returns only from the helper, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    raceWindow->startNewGame();
}

// With a bet open and nothing chosen, as at the start and after New Game.
void TestAccessibility::clickOnAChoiceShowsOnTheBus()
{
    const Node choices = control("Form1", "Választott állat");
    const Node csiga = control("Választott állat", "Csiga");
    const Node start = control("Form1", "Start");
    QVERIFY(!atspi->hasState(csiga, AtSpiClient::Checked));
    QVERIFY(!atspi->hasState(start, AtSpiClient::Sensitive));
    // A stake opens the choices, which are closed at the start.
    QVERIFY(atspi->doAction(control("Tét állítása", "Tét növelése"), 0));
    // The game answers from another process, so the change is polled for. Clicking before the
    // choices open would land on a disabled button and do nothing.
    QTRY_VERIFY(atspi->hasState(choices, AtSpiClient::Sensitive));
    // A real X click rather than a bus action, so this covers mouse input being reported on the
    // bus.
    X11Session::click(game.window(), RaceWindowLayout::Csiga);
    QTRY_VERIFY(atspi->hasState(csiga, AtSpiClient::Checked));
    QTRY_VERIFY(atspi->hasState(start, AtSpiClient::Sensitive));
    QVERIFY(!atspi->hasState(control("Választott állat", "Polip"), AtSpiClient::Checked));
}

void TestAccessibility::closingTakesTheGameOffTheBus()
{
    QVERIFY2(game.close(), qPrintable(game.error()));
    QTRY_VERIFY(!raceWindow->isOnTheBus());
}

// The test process needs no display of its own; only the game draws.
QTEST_GUILESS_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
