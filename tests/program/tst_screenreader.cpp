// SPDX-License-Identifier: GPL-2.0-or-later
// What a blind player hears: the real screen reader, Orca, reads the real game through a whole
// game played with keys alone, and what it says is checked line by line: every value whole, the
// stake and the balance while the stake is set, the racer chosen, the result with the winner and
// the balance without moving the focus, New Game, what opens a locked control, and the language
// each text is in.
#include "AccessibleRaceWindow.h"
#include "AtSpiClient.h"
#include "GameLauncher.h"
#include "ScreenReader.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QRegularExpression>
#include <QTest>
#include <QVersionNumber>

#include <algorithm>

using Node = AtSpiClient::Node;

namespace {

// Orca and the game share a loaded machine: a message may take long to come.
constexpr int SpeechTimeoutMs = 60000;

QRegularExpression line(const QString &pattern)
{
    return QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"));
}

// Orca 47 rewrote how it words what it presents: it says a spin button's role before its value,
// a radio button's name, state and role in one message, "button" for a push button (the name
// libatspi gives the role), and "notification" as a message of its own, before the notice.
const QVersionNumber RewordedOrca(47);
// Orca 51 names a window without its role, presents a control in flat review by its state and
// name, and speaks a text in the voice of its language, which its debug log no longer mentions.
const QVersionNumber VoicingOrca(51);

QString spinButton(const QVersionNumber &orca, const QString &name, const QString &value)
{
    return orca >= RewordedOrca
        ? name + QStringLiteral(" spin button ") + value + QStringLiteral("\\.?")
        : name + QLatin1Char(' ') + value + QStringLiteral(" spin button\\.?");
}

QString pushButton(const QVersionNumber &orca, const QString &name)
{
    return name
        + (orca >= RewordedOrca ? QStringLiteral(" button\\.?")
                                : QStringLiteral(" push button\\.?"));
}

QStringList radioButton(const QVersionNumber &orca, const QString &name, bool selected)
{
    const QString state = selected ? QStringLiteral("selected") : QStringLiteral("not selected");
    if (orca >= RewordedOrca)
        return { name + QLatin1Char(' ') + state + QStringLiteral(" radio button\\.?") };
    return { name + QStringLiteral("\\."), state + QStringLiteral(" radio button") };
}

QStringList notice(const QVersionNumber &orca, const QString &text)
{
    if (orca >= RewordedOrca)
        return { QStringLiteral("notification"), text + QStringLiteral("\\.?") };
    return { QStringLiteral("notification ") + text + QStringLiteral("\\.?") };
}

// A control that cannot be used, as Orca presents it whole: as it presents it in the focus, with
// the state after the role, then its description.
QStringList lockedControl(const QVersionNumber &orca, QStringList presented,
                          const QString &description)
{
    QString &last = presented.last();
    if (last.endsWith(QStringLiteral("\\.?")))
        last.chop(3);
    // Orca 48 reads a control in flat review by its name and role alone, with no state and no
    // description, Orca 51 by its state and name; what the description says is checked through
    // Qt's interfaces (tst_screenreadertexts).
    if (orca >= RewordedOrca) {
        last += QStringLiteral("( (grayed|unavailable))?\\.?");
        return presented;
    }
    last += QStringLiteral(" grayed\\.?");
    return presented << description + QStringLiteral("\\.?");
}

// What Orca says for New Game: one line for each sentence.
QStringList newGameNotice(const QVersionNumber &orca, int balance)
{
    return notice(orca, QStringLiteral("Új játék"))
        + QStringList { QStringLiteral("Az állatok újra a rajtnál állnak\\.?"),
                        QStringLiteral("A tét 0, az egyenleg %1\\.?").arg(balance) };
}

// The text of the notice Orca begins to say at the line, null where it begins none.
QString noticeAt(const QVersionNumber &orca, const QList<ScreenReader::Line> &lines, int index)
{
    const QString &text = lines.at(index).text;
    const QString word = QStringLiteral("notification");
    if (orca >= RewordedOrca)
        return text == word && index + 1 < lines.size() ? lines.at(index + 1).text : QString();
    return text.startsWith(word + QLatin1Char(' ')) ? text.mid(word.size() + 1) : QString();
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stakeDisplayIsReadWholeAtTheStart();
    void lockedControlsSayWhatOpensThem();
    void settingTheStakeTellsTheStakeThenTheBalance();
    void stakeDisplayIsReadWhole();
    void stakeBoxTellsTheStakeThenTheBalance();
    void choiceBoxIsNamedOnceAndTheChoiceByName();
    void raceEndTellsTheResultTheWinnerAndTheBalance();
    void newGameHandsTheFocusToTheStakeAtZero();
    void newGameByCtrlNIsTold();
    void orcaReadsTheLanguageOfTheGamesTexts();
    void textCarriesItsLanguage_data();
    void textCarriesItsLanguage();

private:
    // Presses the keys on the game's window and waits for Orca to say each of the lines in turn,
    // in that order; the index of the last. Fails the test when a line does not come.
    int press(const QString &keys, const QStringList &lines);
    // Moves Orca's flat review down the window, a line at a time, to the line that matches.
    bool reviewDownTo(const QString &pattern);
    // Moves flat review down to the line that matches, and has Orca present the object there
    // whole (Insert with keypad 5) as those lines; false when it does not.
    bool reviewWhole(const QString &pattern, const QStringList &presented);
    QString transcriptText() const;

    XvfbServer display;
    ScreenReader reader { display };
    GameLauncher game { display };
    std::unique_ptr<AtSpiClient> atspi;
    std::unique_ptr<AccessibleRaceWindow> raceWindow;
    QVersionNumber orca;
    int heard = 0;
    // The balance after the last race.
    int balance = 0;
};

void TestScreenReader::initTestCase()
{
    if (!ScreenReader::isInstalled())
        QSKIP("Orca or speech-dispatcher is not installed (tools/install-deps --test installs "
              "them): nothing to listen to");
    orca = ScreenReader::version();
    QVERIFY2(!orca.isNull(), "cannot tell which Orca this is");
    qInfo("Orca %s", qPrintable(orca.toString()));
    QVERIFY2(display.start(), qPrintable(display.error()));
    QVERIFY2(reader.start(SpeechTimeoutMs), qPrintable(reader.error()));

    GameLauncher::Options options;
    const QProcessEnvironment home = reader.environment();
    for (const char *name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        options.environment.append({ QLatin1String(name), home.value(QLatin1String(name)) });
    options.environment.append(
        { QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1") });
    QVERIFY2(game.start(options), qPrintable(game.error()));
    atspi = std::make_unique<AtSpiClient>();
    QVERIFY2(atspi->isConnected(), qPrintable(atspi->error()));
    raceWindow = std::make_unique<AccessibleRaceWindow>(*atspi);
    QTRY_VERIFY_WITH_TIMEOUT(raceWindow->find(), SpeechTimeoutMs);
}

void TestScreenReader::cleanupTestCase()
{
    game.kill();
    reader.stop();
    reader.keepRecords(QStringLiteral(FUTAM_RECORD_DIR "/tst_screenreader-"));
    const QString transcript = transcriptText();
    if (!transcript.isEmpty())
        qInfo("Orca said:\n%s", qPrintable(transcript));
}

int TestScreenReader::press(const QString &keys, const QStringList &lines)
{
    if (!keys.isEmpty())
        X11Session::key(game.window(), keys);
    for (const QString &expected : lines) {
        const int found = reader.waitFor(line(expected), heard, SpeechTimeoutMs);
        if (found < 0) {
            QTest::qFail(
                qPrintable(
                    QStringLiteral("after %1, Orca did not say \"%2\"%3; it said:\n%4")
                        .arg(keys.isEmpty() ? QStringLiteral("the start") : keys, expected,
                             reader.isRunning() ? QString() : QStringLiteral(" (it has ended)"),
                             transcriptText())),
                __FILE__, __LINE__);
            return -1;
        }
        heard = found + 1;
    }
    return heard - 1;
}

bool TestScreenReader::reviewWhole(const QString &pattern, const QStringList &presented)
{
    // Orca 51 reviews the focus for Insert with keypad 5 here (its debug log names the review of
    // the current item, in a new context at the focus) and presents the object in its one line.
    if (orca >= VoicingOrca)
        return reviewDownTo(presented.constFirst());
    return reviewDownTo(pattern) && press(QStringLiteral("Insert+KP_Begin"), presented) >= 0;
}

bool TestScreenReader::reviewDownTo(const QString &pattern)
{
    constexpr int MostLines = 8;
    for (int moves = 0; moves < MostLines; ++moves) {
        const int said = press(QStringLiteral("KP_Page_Up"), { QStringLiteral(".+") });
        if (said < 0)
            return false;
        if (line(pattern).match(reader.transcript().at(said).text).hasMatch())
            return true;
    }
    QTest::qFail(qPrintable(QStringLiteral("flat review found no line \"%1\"; Orca said:\n%2")
                                .arg(pattern, transcriptText())),
                 __FILE__, __LINE__);
    return false;
}

QString TestScreenReader::transcriptText() const
{
    QStringList lines;
    for (const ScreenReader::Line &spoken : reader.transcript())
        lines << spoken.language + QStringLiteral(": ") + spoken.text;
    return lines.join(QLatin1Char('\n'));
}

// Orca builds the line from the text's attribute runs; a run that ended where it started made it
// say nothing for "0".
void TestScreenReader::stakeDisplayIsReadWholeAtTheStart()
{
    // The game's window takes the focus as it opens, and with it the stake display.
    X11Session::focus(game.window());
    press({},
          { orca >= VoicingOrca ? QStringLiteral("Form1\\.?") : QStringLiteral("Form1 frame\\.?"),
            QStringLiteral("Tét read only text\\.?"), QStringLiteral("0\\.?") });
}

// The keyboard cannot reach a closed control, but Orca's flat review can: it goes down the window
// line by line (keypad 9), and Insert with keypad 5 presents the object under it whole.
void TestScreenReader::lockedControlsSayWhatOpensThem()
{
    const QStringList jaguar = orca >= VoicingOrca
        ? QStringList { QStringLiteral("not selected Jaguár") }
        : radioButton(orca, QStringLiteral("Jaguár"), false);
    const QString start
        = orca >= VoicingOrca ? QStringLiteral("Start") : pushButton(orca, QStringLiteral("Start"));
    if (reviewWhole(QStringLiteral(".*Jaguár"),
                    lockedControl(orca, jaguar, QStringLiteral("Előbb állítsd be a tétet"))))
        reviewWhole(
            QStringLiteral("Start"),
            lockedControl(orca, { start },
                          QStringLiteral("Előbb állítsd be a tétet, aztán válassz állatot")));
}

void TestScreenReader::settingTheStakeTellsTheStakeThenTheBalance()
{
    press(QStringLiteral("Tab"),
          { spinButton(orca, QStringLiteral("Tét állítása"), QStringLiteral("0")) });
    const int first = press(QStringLiteral("Up"),
                            QStringList { QStringLiteral("50") }
                                + notice(orca, QStringLiteral("A tét 50, az egyenleg 950")));
    const int last = press(QStringLiteral("Up Up Up"),
                           QStringList { QStringLiteral("200") }
                               + notice(orca, QStringLiteral("A tét 200, az egyenleg 800")));
    if (QTest::currentTestFailed())
        return;
    // Whichever notice a key cut short, each says the stake and then the balance that follows it.
    const QList<ScreenReader::Line> lines = reader.transcript();
    const QRegularExpression stakeThenBalance
        = line(QStringLiteral("A tét (\\d+), az egyenleg (\\d+)\\.?"));
    // A key that cuts a notice short leaves Orca's word for it alone, and what follows is the
    // stake that this key set.
    const QRegularExpression nextStake(QStringLiteral("^(50|100|150|200)$"));
    for (int index = first; index <= last; ++index) {
        const QString text = noticeAt(orca, lines, index);
        if (text.isNull() || nextStake.match(text).hasMatch())
            continue;
        const QRegularExpressionMatch told = stakeThenBalance.match(text);
        QVERIFY2(told.hasMatch(), qPrintable(text));
        QCOMPARE(told.captured(1).toInt() + told.captured(2).toInt(), 1000);
    }
}

// Orca once dropped the last character: "20." for 200.
void TestScreenReader::stakeDisplayIsReadWhole()
{
    press(QStringLiteral("shift+Tab"),
          { QStringLiteral("Tét read only text\\.?"), QStringLiteral("200\\.?") });
    press(QStringLiteral("Tab"),
          { spinButton(orca, QStringLiteral("Tét állítása"), QStringLiteral("200")) });
}

// Up and Down in the stake box step the stake, and the box itself says nothing of it.
void TestScreenReader::stakeBoxTellsTheStakeThenTheBalance()
{
    press(QStringLiteral("shift+Tab"),
          { QStringLiteral("Tét read only text\\.?"), QStringLiteral("200\\.?") });
    press(QStringLiteral("Up"), notice(orca, QStringLiteral("A tét 250, az egyenleg 750")));
    press(QStringLiteral("Down"), notice(orca, QStringLiteral("A tét 200, az egyenleg 800")));
    press(QStringLiteral("Tab"),
          { spinButton(orca, QStringLiteral("Tét állítása"), QStringLiteral("200")) });
}

void TestScreenReader::choiceBoxIsNamedOnceAndTheChoiceByName()
{
    const int entered = heard;
    // Orca 47 and later also say the group's name with every racer they move to, unless the racer
    // says it is a member of the same group as the one before; Qt has no such relation to give.
    const bool groupWithEachRacer = orca >= RewordedOrca;
    const QStringList group = groupWithEachRacer
        ? QStringList { QStringLiteral("Választott állat\\.?") }
        : QStringList();
    press(QStringLiteral("Tab"),
          QStringList { QStringLiteral("Választott állat panel\\.?") } + group
              + radioButton(orca, QStringLiteral("Polip"), false));
    // A key pressed while Orca still speaks cuts it short, so each waits for what it made Orca say.
    // Space chooses the racer in focus; an arrow moves to the next one and chooses it.
    press(QStringLiteral("space"), notice(orca, QStringLiteral("Polipra fogadsz")));
    const int chosen = press(QStringLiteral("Down"),
                             group + radioButton(orca, QStringLiteral("Csiga"), true)
                                 + notice(orca, QStringLiteral("Csigára fogadsz")));
    if (QTest::currentTestFailed())
        return;
    const QList<ScreenReader::Line> lines = reader.transcript();
    int named = 0;
    for (int index = entered; index <= chosen; ++index)
        named += int(lines.at(index).text.count(QStringLiteral("Választott állat")));
    // The box, and with Orca 47 the two racers.
    QCOMPARE(named, groupWithEachRacer ? 3 : 1);
}

void TestScreenReader::raceEndTellsTheResultTheWinnerAndTheBalance()
{
    press(QStringLiteral("Tab"), { pushButton(orca, QStringLiteral("Start")) });
    // Start disables itself and hands the focus to the stake display, which says the stake in
    // play, whole.
    const int result
        = press(QStringLiteral("space"),
                QStringList { QStringLiteral("Tét read only text\\.?"), QStringLiteral("200\\.?") }
                    + notice(orca, QStringLiteral("(Nyertél|Vesztettél)"))
                    + QStringList { QStringLiteral("(Polip|Csiga|Jaguár) nyert\\.?"),
                                    QStringLiteral("-?\\d+ Forintod maradt\\.?") });
    if (QTest::currentTestFailed())
        return;
    const QList<ScreenReader::Line> lines = reader.transcript();
    const QString outcome = lines.at(result - 2).text;
    const QString winner = lines.at(result - 1).text.section(QLatin1Char(' '), 0, 0);
    const bool won = outcome.contains(QStringLiteral("Nyertél"));
    // The bet was 200 on the snail.
    QCOMPARE(won, winner == QStringLiteral("Csiga"));
    balance = won ? 1200 : 800;
    QCOMPARE(lines.at(result).text.section(QLatin1Char(' '), 0, 0), QString::number(balance));
    // The window's text stays as it is; its description names the winner.
    const Node shown = raceWindow->control("Form1", "Eredmény");
    QCOMPARE(atspi->text(shown), won ? QStringLiteral("Nyertél") : QStringLiteral("Vesztettél"));
    QCOMPARE(atspi->description(shown), winner + QStringLiteral(" nyert."));
}

void TestScreenReader::newGameHandsTheFocusToTheStakeAtZero()
{
    press(QStringLiteral("Tab"), { pushButton(orca, QStringLiteral("New Game")) });
    const int before = heard;
    const int reset
        = press(QStringLiteral("space"),
                { spinButton(orca, QStringLiteral("Tét állítása"), QStringLiteral("0")) });
    press({}, newGameNotice(orca, balance));
    if (QTest::currentTestFailed())
        return;
    // Nothing on the way read the stake display, which still showed the last race's stake.
    const QList<ScreenReader::Line> lines = reader.transcript();
    for (int index = before; index < reset; ++index)
        QVERIFY2(!lines.at(index).text.startsWith(QStringLiteral("Tét")),
                 qPrintable(lines.at(index).text));
}

// Ctrl+N moves no focus, so only the notice tells what it did.
void TestScreenReader::newGameByCtrlNIsTold()
{
    press(QStringLiteral("Up"),
          QStringList { QStringLiteral("50") }
              + notice(orca, QStringLiteral("A tét 50, az egyenleg %1").arg(balance - 50)));
    press(QStringLiteral("Tab"),
          QStringList { QStringLiteral("Választott állat panel\\.?") }
              + (orca >= RewordedOrca ? QStringList { QStringLiteral("Választott állat\\.?") }
                                      : QStringList())
              + radioButton(orca, QStringLiteral("Polip"), false));
    press(QStringLiteral("space"), notice(orca, QStringLiteral("Polipra fogadsz")));
    press(QStringLiteral("Tab"), { pushButton(orca, QStringLiteral("Start")) });
    const int result = press(QStringLiteral("space"),
                             notice(orca, QStringLiteral("(Nyertél|Vesztettél)"))
                                 + QStringList { QStringLiteral("(Polip|Csiga|Jaguár) nyert\\.?"),
                                                 QStringLiteral("-?\\d+ Forintod maradt\\.?") });
    if (QTest::currentTestFailed())
        return;
    balance = reader.transcript().at(result).text.section(QLatin1Char(' '), 0, 0).toInt();
    press(QStringLiteral("ctrl+n"), newGameNotice(orca, balance));
}

// Orca reads the language of a text line. Up to Orca 49 it only says so in its debug log, and
// every line of the transcript is in the voice's language. Orca 51 speaks a control's text in the
// voice of the text's language: the stake display's value at the start in a Hungarian voice, after
// its own first words in English (what it says of notices keeps the voice of whatever came before).
void TestScreenReader::orcaReadsTheLanguageOfTheGamesTexts()
{
    if (orca < VoicingOrca) {
        QVERIFY2(reader.debugLog().contains(QStringLiteral("voice requested with language='hu'")),
                 "Orca found no language in the game's texts");
        return;
    }
    const QList<ScreenReader::Line> lines = reader.transcript();
    const QRegularExpression stakeDisplay = line(QStringLiteral("Tét read only text\\.?"));
    const auto named = std::find_if(lines.cbegin(), lines.cend(), [&](const auto &spoken) {
        return stakeDisplay.match(spoken.text).hasMatch();
    });
    if (named == lines.cend() || named + 1 == lines.cend())
        QFAIL(qPrintable(QStringLiteral("Orca read no stake display:\n") + transcriptText()));
    const ScreenReader::Line &value = *(named + 1);
    QCOMPARE(value.language + QLatin1Char(' ') + value.text, QStringLiteral("hu 0"));
    QCOMPARE(lines.constFirst().language + QLatin1Char(' ') + lines.constFirst().text,
             QStringLiteral("en Screen reader on."));
}

void TestScreenReader::textCarriesItsLanguage_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");

    QTest::newRow("window title") << ""
                                  << "Form1"
                                  << "en";
    QTest::newRow("Start") << "Form1"
                           << "Start"
                           << "en";
    QTest::newRow("New Game") << "Form1"
                              << "New Game"
                              << "en";
    QTest::newRow("stake display") << "Form1"
                                   << "Tét"
                                   << "hu";
    QTest::newRow("balance") << "Form1"
                             << "Egyenleg"
                             << "hu";
    QTest::newRow("result") << "Form1"
                            << "Eredmény"
                            << "hu";
    QTest::newRow("choice") << "Választott állat"
                            << "Jaguár"
                            << "hu";
}

// Each text is one run, from its first character to its last, in its language.
void TestScreenReader::textCarriesItsLanguage()
{
    QFETCH(QString, parent);
    QFETCH(QString, name);
    QFETCH(QString, language);

    const Node node = parent.isEmpty() ? raceWindow->window() : raceWindow->control(parent, name);
    QVERIFY2(node.isValid(), qPrintable(name));
    const QString text = atspi->text(node);
    QVERIFY2(!text.isEmpty(), qPrintable(name));
    const int last = int(text.size()) - 1;
    for (const int offset : { 0, last }) {
        const AtSpiClient::AttributeRun run = atspi->attributeRun(node, offset);
        QCOMPARE(run.attributes.value(QStringLiteral("language")), language);
        QCOMPARE(run.start, 0);
        QCOMPARE(run.end, int(text.size()));
    }
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
