// SPDX-License-Identifier: GPL-2.0-or-later
// The real game as a screen reader sees it over AT-SPI: every control named,
// with its role and state, a whole game played through the accessibility
// bus alone, and each page of the help reached and read.
#include "AccessibleRaceWindow.h"
#include "AtSpiClient.h"
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "TForm1.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QTest>

#include <algorithm>

using Node = AtSpiClient::Node;
using Entry = AccessibleRaceWindow::Entry;

namespace {

// One control as a screen reader finds it; what a row leaves out is that it
// lies on Form1, is sensitive and takes no focus.
struct TreeRow
{
    // Labels the data row in the test output; the lookup goes by parent and name. Each row must
    // set tag, name and role, which have no usable default.
    const char *tag = nullptr;
    // The accessible name of the containing node, not its tag: the row for Image2 gives "Első
    // pálya", not "Panel1".
    const char *parent = "Form1";
    const char *name = nullptr;
    const char *role = nullptr;
    // Compared with both the Sensitive and the Enabled state, so one value stands for the two.
    bool sensitive = true;
    bool focusable = false;
};

} // namespace

// One game serves all the tests, and Qt Test runs the slots in the order declared here, so that
// order matters. The tests down to balanceAndStakeAreReadable read the window as it is at the
// start; the game played after them ends with a new one, from which clickOnAChoiceShowsOnTheBus
// begins; closing the game has to come last.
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
    void eachHelpPageIsReachedAndRead();
    void closingTakesTheGameOffTheBus();

private:
    // Needs the parent as well as the name, because names repeat: "Célvonal" lies in each of the
    // three lanes, and "Polip" is both a picture in the first lane and a radio button.
    Node control(const QString &parent, const QString &name) const
    {
        return raceWindow->control(parent, name);
    }

    // The order of these members counts: the game is constructed with the display, and raceWindow
    // holds on to the client in atspi, so each is declared after what it needs and destroyed
    // before it.
    XvfbServer display;
    GameLauncher game { display };
    std::unique_ptr<AtSpiClient> atspi;
    std::unique_ptr<AccessibleRaceWindow> raceWindow;
    Node window;
};

void TestAccessibility::initTestCase()
{
    // The display first, as on a desktop, where the accessibility bus starts
    // with the display already there.
    QVERIFY2(display.start(), qPrintable(display.error()));
    atspi = std::make_unique<AtSpiClient>();
    QVERIFY2(atspi->isConnected(), qPrintable(atspi->error()));

    GameLauncher::Options options;
    // Qt otherwise puts a program on the accessibility bus only when the session says that
    // assistive technology is in use, which nothing on this bare display does.
    options.environment
        = { { QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1") } };
    QVERIFY2(game.start(options), qPrintable(game.error()));
    raceWindow = std::make_unique<AccessibleRaceWindow>(*atspi);
    // The window being mapped does not mean that the game has registered on the bus yet, so the
    // search is repeated for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(raceWindow->find(), 30000);
    window = raceWindow->window();
}

// Qt Test calls this even when initTestCase or a test has failed, so a game left running by a
// failure is ended here.
void TestAccessibility::cleanupTestCase()
{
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

    // Names are decoded as UTF-8 for their Hungarian letters; roles are plain ASCII. The
    // designated initializers in the rows must keep the order of TreeRow's fields.
    const auto row = [](const TreeRow &control) {
        QTest::newRow(control.tag)
            << QString::fromUtf8(control.parent) << QString::fromUtf8(control.name)
            << QString::fromLatin1(control.role) << control.sensitive << control.focusable;
    };
    row({ .tag = "Image1", .name = "Lelátó", .role = "graphic" });
    row({ .tag = "Label1", .name = "Egyenleg", .role = "label" });
    row({ .tag = "Label2", .name = "Eredmény", .role = "label" });
    row({ .tag = "Panel1", .name = "Első pálya", .role = "panel" });
    row({ .tag = "Image2", .parent = "Első pálya", .name = "Polip", .role = "graphic" });
    row({ .tag = "Shape1", .parent = "Első pálya", .name = "Célvonal", .role = "graphic" });
    row({ .tag = "Panel2", .name = "Második pálya", .role = "panel" });
    row({ .tag = "Image3", .parent = "Második pálya", .name = "Csiga", .role = "graphic" });
    row({ .tag = "Shape2", .parent = "Második pálya", .name = "Célvonal", .role = "graphic" });
    row({ .tag = "Panel3", .name = "Harmadik pálya", .role = "panel" });
    row({ .tag = "Image4", .parent = "Harmadik pálya", .name = "Jaguár", .role = "graphic" });
    row({ .tag = "Shape3", .parent = "Harmadik pálya", .name = "Célvonal", .role = "graphic" });
    // Focusable although not sensitive: the two states are reported separately, and a button that
    // is closed for now keeps its focusable state.
    row({ .tag = "BitBtn1",
          .name = "Start",
          .role = "push button",
          .sensitive = false,
          .focusable = true });
    row({ .tag = "BitBtn2",
          .name = "New Game",
          .role = "push button",
          .sensitive = false,
          .focusable = true });
    row({ .tag = "Edit1", .name = "Tét", .role = "text", .focusable = true });
    row({ .tag = "UpDown1", .name = "Tét állítása", .role = "spin box", .focusable = true });
    row({ .tag = "up arrow",
          .parent = "Tét állítása",
          .name = "Tét növelése",
          .role = "push button" });
    row({ .tag = "down arrow",
          .parent = "Tét állítása",
          .name = "Tét csökkentése",
          .role = "push button" });
    // The group and its three buttons are closed until there is a stake, so these rows hold only
    // before the first bet.
    row({ .tag = "GroupBox1", .name = "Választott állat", .role = "panel", .sensitive = false });
    row({ .tag = "RadioButton1",
          .parent = "Választott állat",
          .name = "Polip",
          .role = "radio button",
          .sensitive = false,
          .focusable = true });
    row({ .tag = "RadioButton2",
          .parent = "Választott állat",
          .name = "Csiga",
          .role = "radio button",
          .sensitive = false,
          .focusable = true });
    row({ .tag = "RadioButton3",
          .parent = "Választott állat",
          .name = "Jaguár",
          .role = "radio button",
          .sensitive = false,
          .focusable = true });
}

void TestAccessibility::controlIsNamedWithItsRoleAndState()
{
    QFETCH(QString, parent);
    QFETCH(QString, name);
    QFETCH(QString, role);
    QFETCH(bool, sensitive);
    QFETCH(bool, focusable);

    const Node node = control(parent, name);
    // Checked first, so that a missing control is reported by its name and parent rather than as a
    // wrong role.
    QVERIFY2(node.isValid(), qPrintable(QStringLiteral("no %1 in %2").arg(name, parent)));
    QCOMPARE(atspi->roleName(node), role);
    QCOMPARE(atspi->hasState(node, AtSpiClient::Sensitive), sensitive);
    QCOMPARE(atspi->hasState(node, AtSpiClient::Enabled), sensitive);
    QCOMPARE(atspi->hasState(node, AtSpiClient::Focusable), focusable);
    QVERIFY(atspi->hasState(node, AtSpiClient::Showing));
    // Holds for the radio buttons too, as no animal is chosen before the first bet.
    QVERIFY(!atspi->hasState(node, AtSpiClient::Checked));
}

// Complements the rows above: they fail when a control is missing, this one when there is a
// control too many or one without a name. The 22 is the number of those rows, so a new control
// needs both a row and a higher count.
void TestAccessibility::everyControlIsInTheTree()
{
    QStringList unnamed;
    for (const Entry &entry : raceWindow->tree()) {
        if (entry.name.isEmpty())
            unnamed << atspi->roleName(entry.node) + QStringLiteral(" in ") + entry.parent;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QCOMPARE(raceWindow->tree().size(), 22);
}

void TestAccessibility::balanceAndStakeAreReadable()
{
    QCOMPARE(atspi->text(control("Form1", "Egyenleg")), QString::number(TForm1::StartingBalance));
    QCOMPARE(atspi->text(control("Form1", "Eredmény")), QString());
    QCOMPARE(atspi->text(control("Form1", "Tét")), QStringLiteral("0"));
    // The spin box gives its number through the bus's value properties, apart from the text of the
    // edit box beside it; both must start at 0.
    const Node stake = control("Form1", "Tét állítása");
    QCOMPARE(atspi->value(stake, "CurrentValue").toDouble(), 0.0);
    QCOMPARE(atspi->value(stake, "MinimumValue").toDouble(), 0.0);
    QCOMPARE(atspi->value(stake, "MaximumValue").toDouble(), 1000.0);
    QCOMPARE(atspi->value(stake, "MinimumIncrement").toDouble(), 50.0);
}

void TestAccessibility::playsAWholeGameThroughTheBus()
{
    QString result;
    raceWindow->betAndRace(&result);
    // A failed check inside betAndRace returns only from that function, so the failure has to be
    // looked up here before going on.
    if (QTest::currentTestFailed())
        return;
    raceWindow->startNewGame();
}

// With a bet open and nothing chosen, as at the start and after New Game.
void TestAccessibility::clickOnAChoiceShowsOnTheBus()
{
    // The nodes are looked up once, but hasState asks again at each call, so they can be polled
    // below.
    const Node choices = control("Form1", "Választott állat");
    const Node csiga = control("Választott állat", "Csiga");
    const Node start = control("Form1", "Start");
    QVERIFY(!atspi->hasState(csiga, AtSpiClient::Checked));
    QVERIFY(!atspi->hasState(start, AtSpiClient::Sensitive));
    // A stake opens the choices, which are closed at the start.
    QVERIFY(atspi->doAction(control("Tét állítása", "Tét növelése"), 0));
    // The game handles the action in its own process, so the change is waited for; a click made
    // before the choices open would choose nothing.
    QTRY_VERIFY(atspi->hasState(choices, AtSpiClient::Sensitive));
    // A real mouse click on the X server, not an action on the bus, so that a choice made by hand
    // is shown to reach a screen reader.
    X11Session::click(game.window(), RaceWindowLayout::Csiga);
    QTRY_VERIFY(atspi->hasState(csiga, AtSpiClient::Checked));
    QTRY_VERIFY(atspi->hasState(start, AtSpiClient::Sensitive));
    QVERIFY(!atspi->hasState(control("Választott állat", "Polip"), AtSpiClient::Checked));
}

// A screen reader once read the first page on opening and nothing of the others: each page is a
// text on the bus, with all of its words.
void TestAccessibility::eachHelpPageIsReachedAndRead()
{
    X11Session::key(game.window(), QStringLiteral("F1"));
    // The game runs in the C locale, and so speaks Hungarian.
    const QString title = QStringLiteral("Futam – súgó");
    Node help;
    // Looks through the top-level windows of every application on the bus, as the help is a window
    // beside Form1 and not a node within it.
    const auto findHelp = [&] {
        for (const Node &application : atspi->applications()) {
            for (const Node &child : atspi->children(application)) {
                if (atspi->name(child) == title)
                    help = child;
            }
        }
        return help.isValid();
    };
    QTRY_VERIFY_WITH_TIMEOUT(findHelp(), 10000);

    const QList<std::pair<QString, QString>> pages { { "Szabályok", "Nyertél" },
                                                     { "Billentyűk", "Ctrl+Q" },
                                                     { "Névjegy", "GNU General Public License" } };
    const QList<Node> nodes = atspi->subtree(help);
    for (const auto &page : pages) {
        const QString &name = page.first;
        const QString &word = page.second;
        // Role and name must both match, so that a node of another kind bearing the page's name is
        // passed over.
        const auto text = std::find_if(nodes.begin(), nodes.end(), [&](const Node &node) {
            return atspi->name(node) == name && atspi->roleName(node) == QStringLiteral("text");
        });
        QVERIFY2(text != nodes.end(), qPrintable(name));
        // A reader can move into the page by keyboard, yet must not be told that it can be typed
        // in.
        QVERIFY2(atspi->hasState(*text, AtSpiClient::Focusable), qPrintable(name));
        QVERIFY2(!atspi->hasState(*text, AtSpiClient::Editable), qPrintable(name));
        QVERIFY2(atspi->text(*text).contains(word), qPrintable(name));
    }
}

void TestAccessibility::closingTakesTheGameOffTheBus()
{
    QVERIFY2(game.close(), qPrintable(game.error()));
    // The bus may notice the departure a little after the process has ended, hence the polling.
    QTRY_VERIFY(!raceWindow->isOnTheBus());
}

// No GUI application here: the test process only talks to the bus and the X server, and its
// display is started later, in initTestCase.
QTEST_GUILESS_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
