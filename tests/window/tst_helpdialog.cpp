// SPDX-License-Identifier: GPL-2.0-or-later
// The help: opened with F1 beside the race window, which it leaves as it was,
// closed with Escape or F1, and spoken in Hungarian or English by the locale, while
// the race window's own texts stay the same in every language; each page read
// whole on any screen, and reached with the keyboard.
#include "HelpDialog.h"
#include "HelpPage.h"
#include "HelpPages.h"
#include "HelpWindows.h"
#include "LicenceDialog.h"
#include "RaceWindowDriver.h"
#include "RaceWindowLayout.h"
#include "Translation.h"
#include "Version.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTranslator>

#include <algorithm>

namespace {

// The help's pages count from 0: the rules, the keys and then the about text. The loops over pages
// below run to this number, so a page added to the help goes unchecked until it is raised.
constexpr int PageCount = 3;

// Returns the page's text without its markup, as a copy, so a caller may pass a temporary dialog:
// it lives until the call is done.
QString pageText(const HelpDialog &help, int page)
{
    return help.pages()->page(page)->toPlainText();
}

// The help in the language of these preferences, for as long as it lives.
struct TranslatedHelp
{
    // Where the languages call for the program's own Hungarian texts, load() returns false and
    // nothing is installed. Tests declare this object ahead of the dialog, so that the translator
    // is in place when the dialog is built and outlives it.
    explicit TranslatedHelp(const QStringList &uiLanguages)
    {
        if (Translation::load(translator, uiLanguages))
            QApplication::installTranslator(&translator);
    }
    // Removing a translator that was not installed does nothing, so there is no need to remember
    // whether load() succeeded. Without the removal, the next test would start in this one's
    // language.
    ~TranslatedHelp() { QApplication::removeTranslator(&translator); }
    // The application keeps a pointer to the translator inside this object, so the object must
    // stay where it was built.
    TranslatedHelp(const TranslatedHelp &) = delete;
    TranslatedHelp &operator=(const TranslatedHelp &) = delete;

    QTranslator translator;
};

// Gives a test one row for each language of the help. To be called from a _data slot, since the
// column and rows go to the table of the test about to run.
void addLanguages()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("Hungarian") << QStringList { "hu-HU" };
    QTest::newRow("English") << QStringList { "en-US" };
}

// The race window's controls where the window stands at the screen's top-left, as the desktop
// frames it.
QList<QRect> raceControls(QPoint client)
{
    using namespace RaceWindowLayout;
    // The order matters to the callers: the first five are the controls the player presses, taken
    // with mid(0, 5), and indices 1 and 2 are Start and New Game. Add others behind these five.
    QList<QRect> controls { ChoiceBox,   StartButton,  NewGameButton,         StakeBox,
                            StakeArrows, BalanceLabel, QRect(223, 154, 9, 36) };
    for (const int top : StripTops)
        controls << QRect(QPoint(LaneLeft, top), StripSize);
    // The layout counts from the window's client area. With a frame of 4 at the left and 24 at the
    // top, the rectangle at (223, 154) moves to (227, 178).
    for (QRect &control : controls)
        control.translate(client);
    return controls;
}

// Counts the controls that the help overlaps. One shared pixel is enough, and a control that is
// wholly hidden counts no more than one that is barely touched.
int coveredBy(const QRect &help, const QList<QRect> &controls)
{
    return int(std::count_if(controls.begin(), controls.end(),
                             [&](const QRect &control) { return control.intersects(help); }));
}

// Reads a file of the source tree, with the path relative to its root. A file that cannot be
// opened gives an empty string, so callers must check for that before they compare.
QString sourceFile(const QString &path)
{
    QFile file(QStringLiteral(FUTAM_SOURCE_DIR "/") + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the player sees of the race window: its pixels and its state.
struct RaceWindowState
{
    QImage pixels;
    QString balance;
    QString stake;
    // The object name of the focused control, empty when no control has the focus.
    QString focused;
    bool racing;

    // Compares member by member, the image by its content, so one differing pixel makes two states
    // unequal.
    bool operator==(const RaceWindowState &) const = default;
};

// Takes a snapshot that can be compared with a later one, to show that opening or closing the help
// changed nothing.
RaceWindowState stateOf(const RaceWindowDriver &game)
{
    // The form's own focusWidget() still names the control that had the focus in that window when
    // another window is active. QApplication::focusWidget() would name a widget of the help
    // instead.
    const QWidget *focused = game.form->focusWidget();
    // grab() has the form paint itself into an image, so a help window lying over it does not show
    // in the pixels.
    return { game.form->grab().toImage(), game.balanceLabel()->text(), game.stakeEdit()->text(),
             focused ? focused->objectName() : QString(), game.form->timer().isActive() };
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the test of the same name. What the tests share is the application with its installed
// translators, so each leaves that as it found it.
class TestHelpDialog : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheLanguageByTheLocale_data();
    void choosesTheLanguageByTheLocale();
    void speaksTheChosenLanguage_data();
    void speaksTheChosenLanguage();
    void englishRulesExplainEveryWordTheWindowShows();
    void rulesTellOfTheRaceForNothing_data();
    void rulesTellOfTheRaceForNothing();
    void noWordIsSplitOverTwoLines_data();
    void noWordIsSplitOverTwoLines();
    void playerTextsNameNoFileOrPackage_data();
    void playerTextsNameNoFileOrPackage();
    void aboutNamesVersionCopyrightLicencesFontsAndPictures_data();
    void aboutNamesVersionCopyrightLicencesFontsAndPictures();
    void aboutShowsTheLicencesWholeTexts();
    void tabReachesEachPagesText();
    void f1ClosesAndCtrlQQuitsFromTheHelp_data();
    void f1ClosesAndCtrlQQuitsFromTheHelp();
    void opensWithF1AndLeavesTheRaceWindowAsItWas();
    void preparedPagesAreTheOnesShown();
    void everyPageCanBeReadWholeOnAnyScreen_data();
    void everyPageCanBeReadWholeOnAnyScreen();
    void opensBesideTheRaceWindow_data();
    void opensBesideTheRaceWindow();
    void coversTheFewestControlsWhereItCannotStandBeside_data();
    void coversTheFewestControlsWhereItCannotStandBeside();
};

void TestHelpDialog::choosesTheLanguageByTheLocale_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("file");

    // The one translation file expected here. An empty name in the other rows means that no file
    // is loaded and the program's own Hungarian texts stay.
    const QString english = QStringLiteral(":/i18n/futam_en.qm");
    QTest::newRow("Hungarian") << QStringList { "hu-HU" } << QString();
    // The first language in the list that the program speaks decides, so the order of the
    // preferences matters, as the reversed row below shows.
    QTest::newRow("Hungarian, then English") << QStringList { "hu-HU", "en-US" } << QString();
    QTest::newRow("British English") << QStringList { "en-GB" } << english;
    QTest::newRow("English, then Hungarian") << QStringList { "en-US", "hu-HU" } << english;
    // Who reads no Hungarian gets on better with English.
    QTest::newRow("German") << QStringList { "de-DE" } << english;
    // German is passed over and not answered with English at once: Hungarian comes later in the
    // list, and only a list without it falls back to English.
    QTest::newRow("German, then Hungarian") << QStringList { "de-DE", "hu-HU" } << QString();
    // The C locale, as gettext has it, asks for the program's own texts.
    QTest::newRow("C locale") << QStringList { "C" } << QString();
    QTest::newRow("no preference") << QStringList() << QString();
}

void TestHelpDialog::choosesTheLanguageByTheLocale()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, file);

    // The name and the loading are checked apart: fileFor() could name a file that is not built
    // in, and load() would then return false in the English rows.
    QCOMPARE(Translation::fileFor(uiLanguages), file);
    QTranslator translator;
    QCOMPARE(Translation::load(translator, uiLanguages), !file.isEmpty());
    // A row without a file must also leave the translator empty, so that no stray text can come
    // from it.
    QCOMPARE(translator.isEmpty(), file.isEmpty());
}

void TestHelpDialog::speaksTheChosenLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("close");
    // Pieces of the rules page that must appear letter for letter, so rewording a rule in the
    // program or its translation means changing them here too.
    QTest::addColumn<QStringList>("rules");

    QTest::newRow("Hungarian") << QStringList { "hu-HU" } << "Futam – súgó"
                               << QStringList { "Szabályok", "Billentyűk", "Névjegy" } << "Bezárás"
                               << QStringList { "az egyenleged", "a téted áll", "ötvenesével",
                                                "mínuszba", "amíg az ablak nyitva van" };
    QTest::newRow("English") << QStringList { "en-US" } << "Futam – Help"
                             << QStringList { "Rules", "Keys", "About" } << "Close"
                             << QStringList { "is your balance", "is your stake", "steps of 50",
                                              "below zero", "while the window is open" };
}

void TestHelpDialog::speaksTheChosenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, title);
    QFETCH(QStringList, tabs);
    QFETCH(QString, close);
    QFETCH(QStringList, rules);

    const TranslatedHelp language(uiLanguages);
    RaceWindowDriver game;
    // Declared after the game, whose form is its parent, so that it is destroyed first. The other
    // way round, the form would try to delete a dialog that lives on the stack.
    HelpDialog help(game.form.get());

    QCOMPARE(help.windowTitle(), title);
    QStringList shownTabs;
    for (int tab = 0; tab < help.pages()->count(); ++tab)
        shownTabs << help.pages()->tabText(tab);
    // Comparing whole lists checks the number and the order of the tabs along with their labels.
    QCOMPARE(shownTabs, tabs);
    QCOMPARE(help.findChild<QPushButton *>(QStringLiteral("closeButton"))->text(), close);
    for (const QString &rule : rules)
        QVERIFY2(pageText(help, 0).contains(rule), qPrintable(rule));
    QVERIFY(pageText(help, 1).contains(QStringLiteral("Ctrl+Q")));

    // The race window is the same in every language.
    QCOMPARE(game.form->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(game.startButton()->text(), QStringLiteral("Start"));
    QCOMPARE(game.newGameButton()->text(), QStringLiteral("New Game"));
    QCOMPARE(game.choice(3)->text(), QStringLiteral("Jaguár"));
    QCOMPARE(game.stakeEdit()->accessibleName(), QStringLiteral("Tét"));
    // Lane 2 is backed and placed at 536, one step short of the end of the race. The tick moves it
    // by 1 and it wins, so the result and the new balance can be read.
    game.betAndStart(1, 2, 0, 536, 0);
    game.tick({ 0, 1, 0 });
    QCOMPARE(game.resultLabel()->text(), QStringLiteral("Nyertél"));
    QCOMPARE(game.balanceLabel()->text(), QStringLiteral("1050 Forintod maradt"));
}

// The window has no English: each word it shows, and what it means, is in the English rules.
void TestHelpDialog::englishRulesExplainEveryWordTheWindowShows()
{
    const TranslatedHelp language({ "en-US" });
    RaceWindowDriver game;
    // Collects the texts in the states where they appear: before a race, after a win and after a
    // loss.
    QStringList shown { game.form->windowTitle(), game.startButton()->text(),
                        game.newGameButton()->text(), game.balanceLabel()->text(),
                        game.stakeEdit()->text() };
    for (int lane = 1; lane <= 3; ++lane)
        shown << game.choice(lane)->text();
    game.betAndStart(1, 2, 0, 536, 0);
    game.tick({ 0, 1, 0 });
    shown << game.resultLabel()->text() << game.balanceLabel()->text();
    game.newGame();
    // This time lane 1 stands at 536 and wins while lane 2 is backed, which brings up the text for
    // a lost race.
    game.betAndStart(1, 2, 536, 0, 0);
    game.tick({ 1, 0, 0 });
    shown << game.resultLabel()->text();

    // What the README says each Hungarian word means.
    const QList<std::pair<QString, QString>> meanings {
        { "Nyertél", "you won" },
        { "Vesztettél", "you lost" },
        { "Forintod maradt", "forints left" },
        { "Polip", "octopus" },
        { "Csiga", "snail" },
        { "Jaguár", "jaguar" },
    };
    // The dialog is a temporary and is gone at the end of this statement. Only the text is kept.
    const QString rules = pageText(HelpDialog(game.form.get()), 0);
    for (QString text : shown) {
        // A number is the balance or the stake, which the rules name.
        text.remove(QRegularExpression(QStringLiteral("^-?[0-9]+ ?")));
        // With the number removed, "1050 Forintod maradt" has become "Forintod maradt", which is
        // looked up below, while a bare number such as the stake has become empty and has nothing
        // to look up.
        if (text.isEmpty())
            continue;
        QVERIFY2(rules.contains(text), qPrintable(text));
        // A text without an entry, such as "Start", must only be quoted in the rules. One with an
        // entry needs its English meaning there as well.
        const auto meaning = std::find_if(meanings.begin(), meanings.end(),
                                          [&](const auto &pair) { return pair.first == text; });
        if (meaning != meanings.end())
            QVERIFY2(rules.contains(meaning->second), qPrintable(meaning->second));
    }
    for (const char *fact :
         { "number at the top of the window is your balance", "your stake", "in green", "in red" })
        QVERIFY2(rules.contains(QLatin1String(fact)), fact);
}

// A race can be run for 0 after New Game or after the stake went back to 0, and it costs
// nothing; the rules say so, and do not claim that the stake must be set first.
void TestHelpDialog::rulesTellOfTheRaceForNothing_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("Hungarian") << QStringList { "hu-HU" }
                               << QStringList { "Nulla forintra is lehet fogadni",
                                                "az egyenleged nem változik",
                                                "a New Game után viszont rögtön választhatsz" };
    QTest::newRow("English") << QStringList { "en-US" }
                             << QStringList { "You may also bet 0 forints",
                                              "your balance stays as it was",
                                              "after New Game you can choose one at once" };
}

void TestHelpDialog::rulesTellOfTheRaceForNothing()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, told);
    const TranslatedHelp language(uiLanguages);
    const QString rules = pageText(HelpDialog(), 0);
    for (const QString &fact : told)
        QVERIFY2(rules.contains(fact), qPrintable(fact));
    // Both phrases are looked for in both languages, which does no harm: the phrase of the other
    // language is simply not there.
    QVERIFY(!rules.contains(QStringLiteral("Only then")));
    QVERIFY(!rules.contains(QStringLiteral("Csak ezután")));

    // What the game does, as the rules tell it.
    RaceWindowDriver game;
    // Up and then down brings the stake back to 0, so this race is run by way of the second case
    // named above, a stake that was raised and taken back.
    game.clickUp();
    game.clickDown();
    game.betAndStart(0, 2, 0, 536, 0);
    game.tick({ 0, 1, 0 });
    // The backed racer won, and still the balance is the starting one: a stake of 0 wins nothing,
    // just as it costs nothing.
    QCOMPARE(game.form->balance(), TForm1::StartingBalance);
    game.newGame();
    // Choosing a racer is the only step between New Game and the check, so Start must not wait for
    // a change of the stake.
    game.choose(1);
    QVERIFY(game.startButton()->isEnabled());
}

// A line may break only where there is a space: never inside a word such as "50-esével".
void TestHelpDialog::noWordIsSplitOverTwoLines_data()
{
    addLanguages();
}

void TestHelpDialog::noWordIsSplitOverTwoLines()
{
    QFETCH(QStringList, uiLanguages);
    const TranslatedHelp language(uiLanguages);
    const HelpDialog help;
    for (int page = 0; page < PageCount; ++page) {
        const QString text = pageText(help, page);
        // Finds the places where the Unicode rules let a line break, whatever the width of the
        // page. The test therefore holds for each window size and font, and needs no layout.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        // toNextBoundary() returns -1 when there are no more places, which ends the loop. The end
        // of the text is also a boundary and is left out, since the last character need not be a
        // space.
        for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size();
             at = breaks.toNextBoundary()) {
            // Looks at the character before the break. In "50-esével" with a plain hyphen, a line
            // may break at position 3, after the "-", which is no space, so the test fails. Line
            // ends count as space and pass. The message shows up to 12 characters on either side.
            QVERIFY2(text.at(at - 1).isSpace(),
                     qPrintable(QStringLiteral("page %1 breaks in „%2”")
                                    .arg(page)
                                    .arg(text.mid(std::max<qsizetype>(0, at - 12), 24))));
        }
    }
}

void TestHelpDialog::playerTextsNameNoFileOrPackage_data()
{
    addLanguages();
}

void TestHelpDialog::playerTextsNameNoFileOrPackage()
{
    QFETCH(QStringList, uiLanguages);
    const TranslatedHelp language(uiLanguages);
    const HelpDialog help;
    for (int page = 0; page < PageCount; ++page) {
        const QString text = pageText(help, page);
        // These match anywhere in the text, even inside a longer word, and upper and lower case
        // differ. The "/" alone already rules out paths and web addresses.
        for (const char *word :
             { "/", "COPYING", "assets", "tools", "make-pictures", "icc-profiles", "fonts-",
               "Debian", ".jpg", ".svg", "SPDX", "-or-later" })
            QVERIFY2(!text.contains(QLatin1String(word)),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(word)));
    }
}

void TestHelpDialog::aboutNamesVersionCopyrightLicencesFontsAndPictures_data()
{
    addLanguages();
}

void TestHelpDialog::aboutNamesVersionCopyrightLicencesFontsAndPictures()
{
    QFETCH(QStringList, uiLanguages);
    const TranslatedHelp language(uiLanguages);
    const HelpDialog help;
    const QString about = pageText(help, 2);
    QVERIFY(about.contains(QStringLiteral("Futam %1").arg(QStringLiteral(FUTAM_VERSION))));
    QVERIFY(
        about.contains(QStringLiteral("© 2026 %1").arg(QStringLiteral(FUTAM_COPYRIGHT_HOLDER))));
    for (const char *fact : { "GNU General Public License", "GNU LGPL 2.1", "GNU GPL 2", "Wine",
                              "Tahoma", "Mekanus ADF Std", "Hirwen Harendal", "Harrington",
                              "Arkandis Digital Foundry", "sRGB", "zlib" })
        QVERIFY2(about.contains(QString::fromUtf8(fact)), fact);
}

// Built in, so that it is there wherever the game is: the text of the licences as the sources
// carry them.
void TestHelpDialog::aboutShowsTheLicencesWholeTexts()
{
    RaceWindowDriver game;
    HelpDialog help(game.form.get());
    help.showBeside(game.form.get());
    // The licences button is on the about page, and a widget on a tab that is not current counts
    // as not visible.
    help.pages()->setCurrentIndex(2);
    auto *button = help.findChild<QPushButton *>(QStringLiteral("licencesButton"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    // Found among the help's children, so the licences must be opened with the help as their
    // parent, and not the race window.
    auto *licences = help.findChild<LicenceDialog *>();
    QVERIFY(licences);
    QVERIFY(licences->isVisible());

    // In the order of the licence dialog's tabs: the first file is compared with tab 0, the second
    // with tab 1.
    const QStringList files { "COPYING", "assets/fonts/LGPL-2.1" };
    QCOMPARE(licences->texts()->count(), files.size());
    for (int tab = 0; tab < files.size(); ++tab) {
        const auto *text = qobject_cast<QTextEdit *>(licences->texts()->widget(tab));
        QVERIFY(text);
        const QString whole = sourceFile(files[tab]);
        // Without this, a file that could not be read would equal an empty tab, and the comparison
        // would pass with no licence shown.
        QVERIFY(!whole.isEmpty());
        // Only white space at the two ends is forgiven. Any difference within the text fails.
        QCOMPARE(text->toPlainText().trimmed(), whole.trimmed());
    }
    const QRect screen = game.form->screen()->availableGeometry();
    QVERIFY(screen.contains(licences->frameGeometry()));
    // Escape must close the licences alone and leave the help behind them open.
    QTest::keyClick(licences, Qt::Key_Escape);
    QVERIFY(!licences->isVisible());
    QVERIFY(help.isVisible());
}

// Tab goes from the tab bar into the page's text, so that a screen reader reads every page.
void TestHelpDialog::tabReachesEachPagesText()
{
    RaceWindowDriver game;
    HelpDialog help(game.form.get());
    help.showBeside(game.form.get());
    // The window system activates a window in its own time, so this waits. Until then the
    // application has no focus widget to compare on the next line.
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    QCOMPARE(QApplication::focusWidget(), help.pages()->page(0));
    auto *tabs = help.pages()->tabBar();
    for (int page = 0; page < PageCount; ++page) {
        help.pages()->setCurrentIndex(page);
        // Puts the focus back on the tab bar for each page, so that one Tab always starts from the
        // same place.
        tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs, Qt::Key_Tab);
        HelpPage *text = help.pages()->page(page);
        QCOMPARE(QApplication::focusWidget(), text);
        QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(text);
        QVERIFY(readable);
        QVERIFY(readable->state().focusable);
        QVERIFY(readable->state().readOnly);
        // A screen reader announces the page by this name, which must be the label of its tab.
        QCOMPARE(readable->text(QAccessible::Name), help.pages()->tabText(page));
        QVERIFY(readable->textInterface());
        // A table's cells are told apart by marks of their own, where the plain text has lines.
        const QString told
            = readable->textInterface()->text(0, readable->textInterface()->characterCount());
        // The two marks become line ends, and simplified() then turns each run of white space into
        // one space. With both sides treated so, just the words and their order are compared.
        QCOMPARE(QString(told)
                     .replace(QRegularExpression(QStringLiteral("[\\x{fdd0}\\x{fdd1}]")),
                              QStringLiteral("\n"))
                     .simplified(),
                 text->toPlainText().simplified());
        // The arrow keys move through the text, as a reader follows it.
        const int before = text->textCursor().position();
        // In a read-only text that takes no keyboard cursor, Down would at most scroll and the
        // position would stay where it was.
        QTest::keyClick(text, Qt::Key_Down);
        QVERIFY(text->textCursor().position() > before);
    }
}

void TestHelpDialog::f1ClosesAndCtrlQQuitsFromTheHelp_data()
{
    QTest::addColumn<QKeyCombination>("key");
    // Whether the help, and in the next column the race window, is still visible after the key.
    QTest::addColumn<bool>("helpOpen");
    QTest::addColumn<bool>("gameOpen");
    QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << false << true;
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape) << false << true;
    // Ctrl+Q is pressed in the help but must close both windows, unlike the two keys above.
    QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << false << false;
}

void TestHelpDialog::f1ClosesAndCtrlQQuitsFromTheHelp()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, helpOpen);
    QFETCH(bool, gameOpen);
    RaceWindowDriver game;
    game.form->activateWindow();
    // Only an active window gives the application a focus widget, and the F1 below is sent to that
    // widget.
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *help = game.form->findChild<HelpDialog *>();
    QVERIFY(help);
    QTRY_COMPARE(QApplication::activeWindow(), help);

    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    // The pointer is used again after the key, so closing the help must hide the dialog and not
    // delete it.
    QCOMPARE(help->isVisible(), helpOpen);
    QCOMPARE(game.form->isVisible(), gameOpen);
}
void TestHelpDialog::opensWithF1AndLeavesTheRaceWindowAsItWas()
{
    RaceWindowDriver game;
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    // The racers are put at 100, 200 and 300, well before the end, so that the race is still on
    // when the help opens and closes.
    game.betAndStart(1, 2, 100, 200, 300);
    const RaceWindowState before = stateOf(game);
    // Makes sure there is a running race to leave alone. With a stopped one, the comparisons below
    // would say little.
    QVERIFY(before.racing);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *help = game.form->findChild<HelpDialog *>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QVERIFY(!help->isModal());
    // Waits until the help really has the focus, since that is when the race window could have
    // changed.
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(stateOf(game), before);

    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QCOMPARE(stateOf(game), before);
    // The race went on under the help.
    game.tick({ 1, 1, 1 });
    // The racer of lane 3 stood at 300 and the tick moves it by 1. Had the help stopped or reset
    // the race, it would not be at 301.
    QCOMPARE(game.racer(3)->x(), 301);

    // Once more: the same help, not a second one.
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // This is the pointer from the first opening, so the same dialog must have been shown again.
    QVERIFY(help->isVisible());
    QCOMPARE(game.form->findChildren<HelpDialog *>().size(), 1);
}

// Built after the first frame, the pages are what the first F1 shows, not pages built then.
void TestHelpDialog::preparedPagesAreTheOnesShown()
{
    RaceWindowDriver game;
    HelpPages::buildAhead(game.form.get());
    // Only direct children are searched: until F1 is pressed the pages belong to the form itself,
    // not to a dialog.
    const auto *prepared = game.form->findChild<HelpPages *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(prepared);
    // Though the form is their parent, the pages must be a window of their own. As a plain child
    // they would be part of the race window's surface.
    QVERIFY(prepared->isWindow());
    QVERIFY(!prepared->isVisible());
    const QImage before = game.form->grab().toImage();

    // Sent to the form and not to a focus widget, so this test need not wait for the window to
    // become active.
    QTest::keyClick(game.form.get(), Qt::Key_F1);
    auto *help = game.form->findChild<HelpDialog *>();
    QVERIFY(help);
    // The same object has moved into the dialog. There it is an ordinary child widget and no
    // longer a window, as the checks below ask.
    QCOMPARE(help->pages(), prepared);
    QVERIFY(prepared->isVisible());
    QVERIFY(!prepared->isWindow());
    // This search goes through the dialog as well, so it would find a second set of pages wherever
    // it was built.
    QCOMPARE(game.form->findChildren<HelpPages *>().size(), 1);
    QCOMPARE(game.form->grab().toImage(), before);
    // Nothing more to prepare once the help is there.
    HelpPages::buildAhead(game.form.get());
    QCOMPARE(game.form->findChildren<HelpPages *>().size(), 1);
}

// From 640 × 480 to the largest screens, also 1280 × 1024 at scale 2, with or without a frame
// from the desktop: the help stays on the screen, and every page shows its whole text or scrolls
// to its end.
void TestHelpDialog::everyPageCanBeReadWholeOnAnyScreen_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QMargins>("frame");

    // Sizes are in logical pixels, the screen's pixels divided by its scale: 1280 × 800 at 150 %
    // gives 853 × 533, and 1366 × 768 at 125 % gives 1093 × 614, both rounded.
    const QList<std::pair<const char *, QSize>> screens {
        { "640 × 480", { 640, 480 } },     { "1280 × 1024 at scale 2", { 640, 512 } },
        { "800 × 600", { 800, 600 } },     { "1280 × 800 at 150 %", { 853, 533 } },
        { "1024 × 768", { 1024, 768 } },   { "1366 × 768 at 125 %", { 1093, 614 } },
        { "1920 × 1080", { 1920, 1080 } },
    };
    // Left, top, right and bottom: such a frame adds 8 to the width and 28 to the height. Two
    // languages, seven screens and two frames make 28 rows.
    const QMargins framed(4, 24, 4, 4);
    for (const char *language : { "hu-HU", "en-US" }) {
        for (const auto &[name, size] : screens) {
            QTest::addRow("%s, %s", language, name)
                << QStringList { language } << size << QMargins();
            QTest::addRow("%s, %s, framed", language, name)
                << QStringList { language } << size << framed;
        }
    }
}

void TestHelpDialog::everyPageCanBeReadWholeOnAnyScreen()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QSize, screen);
    QFETCH(QMargins, frame);
    const TranslatedHelp language(uiLanguages);
    // The screen exists only as this rectangle. The size and place are worked out for it, whatever
    // screen the test runs on.
    const QRect available(QPoint(), screen);
    HelpDialog help;
    // fit() gives the size without the frame, as resize() needs it. placeBeside() and the check of
    // the screen work with the outer size, so the frame is added there.
    const QSize size = HelpWindows::fit(help.sizeHint(), available, frame);
    const QPoint place = HelpDialog::placeBeside(QRect(0, 0, 702, 431).marginsAdded(frame),
                                                 size.grownBy(frame), available);
    QVERIFY(available.contains(QRect(place, size.grownBy(frame))));
    // Shown small once, as a page may have been laid out before: a page that then needed a
    // scroll bar must lose it where the text fits.
    help.resize(help.minimumSizeHint());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QApplication::processEvents();
    help.resize(size);
    QApplication::processEvents();
    // A layout that needs more room than fit() allowed would hold the window larger than asked.
    QCOMPARE(help.size(), size);

    for (int index = 0; index < PageCount; ++index) {
        // Each page is made current before it is measured, and the events are processed so that
        // its layout and scroll bars are settled.
        help.pages()->setCurrentIndex(index);
        QApplication::processEvents();
        const HelpPage *page = help.pages()->page(index);
        const QSize text = page->document()->size().toSize();
        const QSize shown = page->viewport()->size();
        const QScrollBar *down = page->verticalScrollBar();
        const QScrollBar *across = page->horizontalScrollBar();
        const QString where = QStringLiteral("page %1: text %2 × %3 in %4 × %5")
                                  .arg(index)
                                  .arg(text.width())
                                  .arg(text.height())
                                  .arg(shown.width())
                                  .arg(shown.height());
        QVERIFY2(text.width() <= shown.width() || across->isVisible(), qPrintable(where));
        // Either the text fits or scrolling reaches its end. A text 900 high in a view of 400
        // needs a visible bar with a maximum of at least 500.
        QVERIFY2(text.height() <= shown.height()
                     || (down->isVisible() && down->maximum() + shown.height() >= text.height()),
                 qPrintable(where));
        // A page that can be scrolled but shows a line or two is no use to a reader, so at least
        // four lines must be in view.
        QVERIFY2(shown.height() >= 4 * page->fontMetrics().lineSpacing(), qPrintable(where));
    }
    // Where the screen allows it, nothing needs scrolling.
    if (screen.height() >= 768) {
        for (int index = 0; index < PageCount; ++index)
            QVERIFY2(!help.pages()->page(index)->verticalScrollBar()->isVisible(),
                     qPrintable(QString::number(index)));
    }
}

void TestHelpDialog::opensBesideTheRaceWindow_data()
{
    QTest::addColumn<QRect>("raceWindow");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");

    // The race window's frame as on a desktop that draws no frames; the help's is 310 × 450.
    const QRect topLeft(0, 0, 702, 431);
    // The help stands 8 to the right of the race window, with the tops level: 702 + 8 = 710.
    QTest::newRow("wide screen") << topLeft << QRect(0, 0, 1920, 1080) << QPoint(710, 0);
    // 710 + 310 = 1020, so the help ends exactly at the screen's right edge and still counts as
    // fitting.
    QTest::newRow("just wide enough") << topLeft << QRect(0, 0, 1020, 768) << QPoint(710, 0);
    // From 710 the help would end at 1020, beyond 800, so it moves to the right edge, 800 - 310 =
    // 490, and covers part of the race window.
    QTest::newRow("too narrow") << topLeft << QRect(0, 0, 800, 600) << QPoint(490, 0);
    // The screen is smaller than the help both ways, so the top-left corner wins and the help runs
    // over the right and bottom edges.
    QTest::newRow("too small") << topLeft << QRect(0, 0, 300, 200) << QPoint(0, 0);
    QTest::newRow("window moved down")
        << QRect(100, 500, 702, 431) << QRect(0, 0, 1920, 1080) << QPoint(810, 500);
    // Level with the race window the help would end at 700 + 450 = 1150, so it is moved up to 1080
    // - 450 = 630.
    QTest::newRow("window near the bottom")
        << QRect(0, 700, 702, 431) << QRect(0, 0, 1920, 1080) << QPoint(710, 630);
    // The screen begins at 1920, not at 0, so the place must be reckoned from its own edges: 2000
    // + 702 + 8 = 2710, and the help ends at 3020, before 3200.
    QTest::newRow("second screen")
        << QRect(2000, 0, 702, 431) << QRect(1920, 0, 1280, 1024) << QPoint(2710, 0);
}

void TestHelpDialog::opensBesideTheRaceWindow()
{
    QFETCH(QRect, raceWindow);
    QFETCH(QRect, screen);
    QFETCH(QPoint, place);

    QCOMPARE(HelpDialog::placeBeside(raceWindow, QSize(310, 450), screen), place);
}

void TestHelpDialog::coversTheFewestControlsWhereItCannotStandBeside_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("help");
    QTest::addColumn<QMargins>("frame");

    QTest::newRow("1280 × 800 at 150 %")
        << QSize(853, 533) << QSize(330, 500) << QMargins(4, 24, 4, 4);
    QTest::newRow("1280 × 1024 at scale 2") << QSize(640, 512) << QSize(320, 512) << QMargins();
    QTest::newRow("800 × 600") << QSize(800, 600) << QSize(320, 520) << QMargins(4, 24, 4, 4);
    QTest::newRow("640 × 480") << QSize(640, 480) << QSize(320, 480) << QMargins();
    // The closest miss: a framed race window is 702 + 8 = 710 wide, which leaves 314 beside it for
    // a help of 320. The help is as high as the screen, so it can move only sideways.
    QTest::newRow("1024 × 600") << QSize(1024, 600) << QSize(320, 600) << QMargins(4, 24, 4, 4);
}

void TestHelpDialog::coversTheFewestControlsWhereItCannotStandBeside()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, help);
    QFETCH(QMargins, frame);
    const QRect available(QPoint(), screen);
    const QPoint client(frame.left(), frame.top());
    // The client area begins inside the frame, so adding the margins puts the outer corner back at
    // (0, 0).
    const QRect raceFrame = QRect(client, RaceWindowLayout::WindowSize).marginsAdded(frame);
    const QList<QRect> controls = raceControls(client);
    // Start, New Game, the stake box, its arrows and the choices are what the player presses.
    const QPoint place
        = HelpDialog::placeBeside(raceFrame, help, available, controls, controls.mid(0, 5));
    // The help's size in these rows already includes its frame. The frame column is used for the
    // race window alone.
    const QRect chosen(place, help);
    QVERIFY(available.contains(chosen));

    // Starts at the highest count possible and then tries each place where the help fits wholly on
    // the screen, pixel by pixel. For 640 × 480 that is y = 0 with x from 0 to 320.
    int fewest = int(controls.size());
    for (int y = 0; y + help.height() <= screen.height(); ++y) {
        for (int x = 0; x + help.width() <= screen.width(); ++x)
            fewest = std::min(fewest, coveredBy(QRect(QPoint(x, y), help), controls));
    }
    // Compares the number covered and not the place, since several places may be equally good.
    QCOMPARE(coveredBy(chosen, controls), fewest);
    // Start and New Game stay free where any place leaves them free.
    const QList<QRect> buttons { controls[1], controls[2] };
    bool buttonsCanBeFree = false;
    // The break below leaves only the inner loop, so the flag is tested here to end the outer one
    // too.
    for (int y = 0; y + help.height() <= screen.height() && !buttonsCanBeFree; ++y) {
        for (int x = 0; x + help.width() <= screen.width(); ++x) {
            const QRect other(QPoint(x, y), help);
            // Only places that cover the fewest controls count. A place that frees both buttons
            // but covers more controls in total is not asked for.
            if (coveredBy(other, controls) == fewest && coveredBy(other, buttons) == 0) {
                buttonsCanBeFree = true;
                break;
            }
        }
    }
    // Where no such place frees both buttons, there is nothing to ask of the chosen one.
    if (buttonsCanBeFree)
        QCOMPARE(coveredBy(chosen, buttons), 0);
}

// Makes a main() that creates a QApplication before the tests run, which the widgets here need.
QTEST_MAIN(TestHelpDialog)
#include "tst_helpdialog.moc"
