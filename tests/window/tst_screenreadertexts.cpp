// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader is told beyond the window's own texts, asked through Qt's accessibility
// interfaces on the offscreen window: every text one run of attributes in its language, the
// notices of the stake, the choice, the race's end and New Game, each made as it happens and
// worded to be heard, and what each closed control says opens it (that Orca hears them is
// tst_screenreader's part).
#include "Announcer.h"
#include "RaceWindowDriver.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

QAccessibleInterface *accessibleOf(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return interface;
}

} // namespace

class TestScreenReaderTexts : public QObject
{
    Q_OBJECT

private slots:
    void textIsOneRunInItsLanguage_data();
    void textIsOneRunInItsLanguage();
    void stakeCharactersAreFoundWhereTheyAreDrawn();
    void raceEndIsAnnouncedWithTheWinner_data();
    void raceEndIsAnnouncedWithTheWinner();
    void announcementPartsAreRunsInTheirLanguages();
    void stakeChangeAnnouncesTheStakeThenTheBalance();
    void choiceIsAnnouncedWithItsSuffix_data();
    void choiceIsAnnouncedWithItsSuffix();
    void newGameIsAnnounced_data();
    void newGameIsAnnounced();
    void lockedControlSaysWhatOpensIt_data();
    void lockedControlSaysWhatOpensIt();
    void choiceIsNotLabelledByItsBox();
    void newGameHandsTheFocusToTheStakeArrows();
    void announcerIsNoneOfTheWindowsChildren();
};

void TestScreenReaderTexts::textIsOneRunInItsLanguage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("stakeClicks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");

    QTest::newRow("stake display at 0") << "Edit1" << 0 << "0"
                                        << "hu";
    QTest::newRow("stake display at 200") << "Edit1" << 4 << "200"
                                          << "hu";
    QTest::newRow("balance") << "Label1" << 1 << "950"
                             << "hu";
    QTest::newRow("window title") << "Form1" << 0 << "Form1"
                                  << "en";
    QTest::newRow("Start") << "BitBtn1" << 0 << "Start"
                           << "en";
    QTest::newRow("New Game") << "BitBtn2" << 0 << "New Game"
                              << "en";
    QTest::newRow("choice") << "RadioButton3" << 0 << "Jaguár"
                            << "hu";
}

// A screen reader builds the spoken line from the runs: a run that ends where it starts drops
// the last character ("20" for 200) or all of a one-character text ("0").
void TestScreenReaderTexts::textIsOneRunInItsLanguage()
{
    QFETCH(QString, control);
    QFETCH(int, stakeClicks);
    QFETCH(QString, text);
    QFETCH(QString, language);

    RaceWindowDriver game;
    game.clickUp(stakeClicks);
    QObject *object = control == QStringLiteral("Form1")
        ? static_cast<QObject *>(game.form.get())
        : game.control<QObject>(qPrintable(control));
    QAccessibleTextInterface *textInterface = accessibleOf(object)->textInterface();
    QVERIFY(textInterface);
    QCOMPARE(textInterface->text(0, textInterface->characterCount()), text);
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1;
        int end = -1;
        const QString attributes = textInterface->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
        QCOMPARE(attributes, QStringLiteral("language:%1;").arg(language));
    }
}

void TestScreenReaderTexts::stakeCharactersAreFoundWhereTheyAreDrawn()
{
    RaceWindowDriver game;
    game.clickUp(20);
    QCOMPARE(game.stakeEdit()->text(), QStringLiteral("1000"));
    QAccessibleTextInterface *text = accessibleOf(game.stakeEdit())->textInterface();
    const QRect edit(game.stakeEdit()->mapToGlobal(QPoint(0, 0)), game.stakeEdit()->size());
    const int width = game.stakeEdit()->fontMetrics().horizontalAdvance(QStringLiteral("1000"));
    int lastRight = text->characterRect(0).left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY(edit.contains(character));
        QCOMPARE(character.left(), lastRight);
        lastRight = character.left() + character.width();
        QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    QCOMPARE(lastRight - text->characterRect(0).left(), width);
    QCOMPARE(text->offsetAtPoint(edit.bottomRight() + QPoint(1, 1)), -1);
    QVERIFY(text->characterRect(text->characterCount()).isNull());
}

void TestScreenReaderTexts::raceEndIsAnnouncedWithTheWinner_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("balance");

    QTest::newRow("won on the snail") << 2 << QList<int> { 0, 14, 0 } << "Nyertél"
                                      << "Csiga"
                                      << "1050 Forintod maradt";
    QTest::newRow("lost to the octopus") << 3 << QList<int> { 14, 0, 0 } << "Vesztettél"
                                         << "Polip"
                                         << "950 Forintod maradt";
    // On a tie the upper lane wins.
    QTest::newRow("tie lost to the snail") << 3 << QList<int> { 0, 14, 14 } << "Vesztettél"
                                           << "Csiga"
                                           << "950 Forintod maradt";
}

void TestScreenReaderTexts::raceEndIsAnnouncedWithTheWinner()
{
    QFETCH(int, choice);
    QFETCH(QList<int>, draws);
    QFETCH(QString, result);
    QFETCH(QString, winner);
    QFETCH(QString, balance);

    RaceWindowDriver game;
    game.betAndStart(1, choice, 530, 530, 530);
    QSignalSpy announced(game.form->announcer(), &Announcer::announced);
    game.tick(draws);
    QVERIFY(!game.form->timer().isActive());

    // The window shows what it always showed; its description says who won.
    QCOMPARE(game.resultLabel()->text(), result);
    QCOMPARE(game.balanceLabel()->text(), balance);
    const QString named = winner + QStringLiteral(" nyert.");
    QCOMPARE(accessibleOf(game.resultLabel())->text(QAccessible::Description), named);
    const Announcer *announcer = game.form->announcer();
    QCOMPARE(announcer->text(), result + QStringLiteral(". ") + named + QLatin1Char(' ') + balance);
    QCOMPARE(announced.size(), 1);
    QAccessibleInterface *notice = accessibleOf(game.form->announcer());
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), announcer->text());
}

// The game's own words in Hungarian, the winner's sentence in the language it is translated to.
void TestScreenReaderTexts::announcementPartsAreRunsInTheirLanguages()
{
    RaceWindowDriver game;
    game.betAndStart(1, 2, 530, 530, 530);
    game.tick({ 0, 14, 0 });
    auto *announcer = game.form->announcer();
    QAccessibleTextInterface *text = accessibleOf(announcer)->textInterface();
    QVERIFY(text);
    const QString whole = text->text(0, text->characterCount());
    QCOMPARE(whole, QStringLiteral("Nyertél. Csiga nyert. 1050 Forintod maradt"));
    struct Run
    {
        int start;
        int end;
        QString attributes;
    };
    QList<Run> runs;
    for (int offset = 0; offset < whole.size();) {
        Run run { -1, -1, {} };
        run.attributes = text->attributes(offset, &run.start, &run.end);
        QCOMPARE(run.start, offset);
        QVERIFY(run.end > offset);
        runs << run;
        offset = run.end;
    }
    QCOMPARE(runs.size(), 3);
    QCOMPARE(whole.mid(runs[0].start, runs[0].end - runs[0].start), QStringLiteral("Nyertél. "));
    QCOMPARE(runs[0].attributes, QStringLiteral("language:hu;"));
    QCOMPARE(whole.mid(runs[1].start, runs[1].end - runs[1].start),
             QStringLiteral("Csiga nyert. "));
    QCOMPARE(
        runs[1].attributes,
        QStringLiteral("language:%1;")
            .arg(QCoreApplication::translate(
                "Languages", "hu", "the language code of the texts that only screen readers get")));
    QCOMPARE(runs[2].attributes, QStringLiteral("language:hu;"));
    QCOMPARE(runs[2].end, int(whole.size()));
}

// Up and Down in the stake box change the stake without a word from the box: the notice says the
// stake, then the balance that follows it. No colon: a screen reader reads it out.
void TestScreenReaderTexts::stakeChangeAnnouncesTheStakeThenTheBalance()
{
    RaceWindowDriver game;
    QSignalSpy announced(game.form->announcer(), &Announcer::announced);
    game.clickUp(3);
    QCOMPARE(game.form->announcer()->text(), QStringLiteral("A tét 150, az egyenleg 850."));
    game.clickDown();
    QCOMPARE(game.form->announcer()->text(), QStringLiteral("A tét 100, az egyenleg 900."));
    QCOMPARE(announced.size(), 4);
}

void TestScreenReaderTexts::choiceIsAnnouncedWithItsSuffix_data()
{
    QTest::addColumn<int>("lane");
    QTest::addColumn<QString>("text");

    // Hungarian adds -ra or -re to what is bet on, and a final a becomes á before it.
    QTest::newRow("Polip") << 1 << "Polipra fogadsz.";
    QTest::newRow("Csiga") << 2 << "Csigára fogadsz.";
    QTest::newRow("Jaguár") << 3 << "Jaguárra fogadsz.";
}

void TestScreenReaderTexts::choiceIsAnnouncedWithItsSuffix()
{
    QFETCH(int, lane);
    QFETCH(QString, text);

    RaceWindowDriver game;
    game.clickUp();
    QSignalSpy announced(game.form->announcer(), &Announcer::announced);
    game.choose(lane);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), text);
}

void TestScreenReaderTexts::newGameIsAnnounced_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<bool>("byKey");

    QTest::newRow("button, after a win") << 2 << "1100" << false;
    QTest::newRow("button, after a loss") << 1 << "900" << false;
    QTest::newRow("Ctrl+N, after a loss") << 3 << "900" << true;
}

// The window shows the racers back and the stake at 0; a screen reader is told so, and the
// balance, whether New Game had the focus or Ctrl+N left it where it was.
void TestScreenReaderTexts::newGameIsAnnounced()
{
    QFETCH(int, choice);
    QFETCH(QString, balance);
    QFETCH(bool, byKey);

    RaceWindowDriver game;
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    game.betAndStart(2, choice, 530, 530, 530);
    game.tick({ 0, 14, 0 });
    QSignalSpy announced(game.form->announcer(), &Announcer::announced);
    if (byKey)
        QTest::keyClick(game.stakeEdit(), Qt::Key_N, Qt::ControlModifier);
    else
        game.newGame();
    QVERIFY(!game.newGameButton()->isEnabled());
    QCOMPARE(announced.size(), 1);
    QCOMPARE(game.form->announcer()->text(),
             QStringLiteral("Új játék. Az állatok újra a rajtnál állnak. A tét 0, az egyenleg ")
                 + balance + QLatin1Char('.'));
    // The window itself still shows the last race's result.
    QCOMPARE(game.balanceLabel()->text(), balance + QStringLiteral(" Forintod maradt"));
}

Q_DECLARE_METATYPE(std::function<void(RaceWindowDriver &)>)

void TestScreenReaderTexts::lockedControlSaysWhatOpensIt_data()
{
    using Stage = std::function<void(RaceWindowDriver &)>;
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("description");

    // The window as it opens: nothing done to it.
    const Stage fresh = nullptr;
    const Stage staked = [](RaceWindowDriver &game) { game.clickUp(); };
    const Stage chosen = [](RaceWindowDriver &game) {
        game.clickUp();
        game.choose(2);
    };
    const Stage racing = [](RaceWindowDriver &game) { game.betAndStart(1, 2); };
    const Stage finished = [](RaceWindowDriver &game) {
        game.betAndStart(1, 2, 0, 536, 0);
        game.tick({ 0, 1, 0 });
    };
    const Stage newGame = [finished](RaceWindowDriver &game) {
        finished(game);
        game.newGame();
    };
    const QString stakeFirst = QStringLiteral("Előbb állítsd be a tétet.");
    const QString afterRace = QStringLiteral("A futam után a New Game gomb nyitja meg újra.");
    const QString raceEnd = QStringLiteral("A futam végén nyomható meg.");

    QTest::newRow("fresh: racers") << fresh << "RadioButton1" << stakeFirst;
    QTest::newRow("fresh: their box") << fresh << "GroupBox1" << stakeFirst;
    QTest::newRow("fresh: Start") << fresh << "BitBtn1"
                                  << "Előbb állítsd be a tétet, aztán válassz állatot.";
    QTest::newRow("fresh: New Game") << fresh << "BitBtn2" << raceEnd;
    QTest::newRow("fresh: stake arrows") << fresh << "UpDown1"
                                         << "";
    QTest::newRow("staked: racers") << staked << "RadioButton3"
                                    << "";
    QTest::newRow("staked: Start") << staked << "BitBtn1"
                                   << "Előbb válassz állatot.";
    QTest::newRow("chosen: Start") << chosen << "BitBtn1"
                                   << "";
    QTest::newRow("racing: racers") << racing << "RadioButton2" << afterRace;
    QTest::newRow("racing: stake arrows") << racing << "UpDown1" << afterRace;
    QTest::newRow("racing: Start")
        << racing << "BitBtn1"
        << "A futam után nyomd meg a New Game gombot, és válassz állatot.";
    QTest::newRow("racing: New Game") << racing << "BitBtn2" << raceEnd;
    QTest::newRow("finished: racers") << finished << "GroupBox1" << afterRace;
    QTest::newRow("finished: New Game") << finished << "BitBtn2"
                                        << "";
    QTest::newRow("after New Game: racers") << newGame << "RadioButton1"
                                            << "";
    QTest::newRow("after New Game: Start") << newGame << "BitBtn1"
                                           << "Előbb válassz állatot.";
    QTest::newRow("after New Game: New Game") << newGame << "BitBtn2" << raceEnd;
    QTest::newRow("after New Game: stake arrows") << newGame << "UpDown1"
                                                  << "";
}

// A screen reader reaches a closed control only by reviewing the window, and reads its
// description there: it says what opens the control, and an open one says nothing.
void TestScreenReaderTexts::lockedControlSaysWhatOpensIt()
{
    QFETCH(std::function<void(RaceWindowDriver &)>, stage);
    QFETCH(QString, control);
    QFETCH(QString, description);

    RaceWindowDriver game;
    if (stage)
        stage(game);
    QWidget *widget = game.control<QWidget>(qPrintable(control));
    QCOMPARE(widget->isEnabled(), description.isEmpty());
    QCOMPARE(accessibleOf(widget)->text(QAccessible::Description), description);
}

// Otherwise a screen reader says the box's name again with every choice the arrows reach.
void TestScreenReaderTexts::choiceIsNotLabelledByItsBox()
{
    RaceWindowDriver game;
    for (int lane = 1; lane <= 3; ++lane) {
        const auto labels = accessibleOf(game.choice(lane))->relations(QAccessible::Label);
        for (const auto &[label, relation] : labels)
            QVERIFY2(label->object() != game.choiceBox(),
                     qPrintable(label->text(QAccessible::Name)));
    }
}

// The focus goes to where the next bet starts, not through the stake display, which still shows
// the last race's stake when New Game disables itself.
void TestScreenReaderTexts::newGameHandsTheFocusToTheStakeArrows()
{
    RaceWindowDriver game;
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    game.betAndStart(4, 2, 530, 530, 530);
    game.tick({ 0, 14, 0 });
    game.newGameButton()->setFocus();
    QList<QWidget *> focused;
    const QMetaObject::Connection watch
        = connect(qApp, &QApplication::focusChanged, this,
                  [&focused](QWidget *, QWidget *now) { focused << now; });
    QTest::keyClick(game.newGameButton(), Qt::Key_Space);
    disconnect(watch);
    QVERIFY(!game.newGameButton()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), game.upDown());
    QVERIFY(!focused.contains(game.stakeEdit()));
}

void TestScreenReaderTexts::announcerIsNoneOfTheWindowsChildren()
{
    RaceWindowDriver game;
    auto *announcer = game.form->announcer();
    QAccessibleInterface *window = accessibleOf(game.form.get());
    QAccessibleInterface *notice = accessibleOf(announcer);
    QCOMPARE(notice->parent(), window);
    QCOMPARE(window->indexOfChild(notice), -1);
    for (int index = 0; index < window->childCount(); ++index)
        QVERIFY(window->child(index)->object() != announcer);
}

QTEST_MAIN(TestScreenReaderTexts)
#include "tst_screenreadertexts.moc"
