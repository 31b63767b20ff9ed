// SPDX-License-Identifier: GPL-2.0-or-later
// The help: opened with F1 beside the race window, which it leaves as it was,
// closed with Escape, and spoken in Hungarian or English by the locale, while
// the race window's own texts stay the same in every language.
#include "HelpDialog.h"
#include "RaceWindowDriver.h"
#include "Translation.h"
#include "Version.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

namespace {

QString pageText(const HelpDialog &help, int page)
{
    return qobject_cast<const QLabel *>(help.pages()->widget(page))->text();
}

// What the player sees of the race window: its pixels and its state.
struct RaceWindowState
{
    QImage pixels;
    QString balance;
    QString stake;
    QString focused;
    bool racing;

    bool operator==(const RaceWindowState &) const = default;
};

RaceWindowState stateOf(const RaceWindowDriver &game)
{
    const QWidget *focused = game.form->focusWidget();
    return { game.form->grab().toImage(), game.balanceLabel()->text(), game.stakeEdit()->text(),
             focused ? focused->objectName() : QString(), game.form->timer().isActive() };
}

} // namespace

class TestHelpDialog : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheLanguageByTheLocale_data();
    void choosesTheLanguageByTheLocale();
    void speaksTheChosenLanguage_data();
    void speaksTheChosenLanguage();
    void aboutNamesVersionLicencesFontsAndPictures();
    void opensWithF1AndLeavesTheRaceWindowAsItWas();
    void opensBesideTheRaceWindow_data();
    void opensBesideTheRaceWindow();
};

void TestHelpDialog::choosesTheLanguageByTheLocale_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("file");

    const QString english = QStringLiteral(":/i18n/futam_en.qm");
    QTest::newRow("Hungarian") << QStringList { "hu-HU" } << QString();
    QTest::newRow("Hungarian, then English") << QStringList { "hu-HU", "en-US" } << QString();
    QTest::newRow("British English") << QStringList { "en-GB" } << english;
    QTest::newRow("English, then Hungarian") << QStringList { "en-US", "hu-HU" } << english;
    // Who reads no Hungarian gets on better with English.
    QTest::newRow("German") << QStringList { "de-DE" } << english;
    QTest::newRow("German, then Hungarian") << QStringList { "de-DE", "hu-HU" } << QString();
    // The C locale, as gettext has it, asks for the program's own texts.
    QTest::newRow("C locale") << QStringList { "C" } << QString();
    QTest::newRow("no preference") << QStringList() << QString();
}

void TestHelpDialog::choosesTheLanguageByTheLocale()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, file);

    QCOMPARE(Translation::fileFor(uiLanguages), file);
    QTranslator translator;
    QCOMPARE(Translation::load(translator, uiLanguages), !file.isEmpty());
    QCOMPARE(translator.isEmpty(), file.isEmpty());
}

void TestHelpDialog::speaksTheChosenLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QStringList>("rules");

    QTest::newRow("Hungarian")
        << QStringList { "hu-HU" } << "Futam – súgó"
        << QStringList { "Szabályok", "Billentyűk", "Névjegy" } << "Bezárás"
        << QStringList { "„1000”, az egyenleged", "„0” a téted", "Előbb a tétet",
                         "egyszer megnyered",     "nulla alá",   "amíg az ablak nyitva van" };
    QTest::newRow("English") << QStringList { "en-US" } << "Futam – Help"
                             << QStringList { "Rules", "Keys", "About" } << "Close"
                             << QStringList { "“1000”, is your balance", "“0”",
                                              "is your stake",           "Set the stake first",
                                              "win your stake once",     "below zero",
                                              "until the window closes" };
}

void TestHelpDialog::speaksTheChosenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, title);
    QFETCH(QStringList, tabs);
    QFETCH(QString, close);
    QFETCH(QStringList, rules);

    QTranslator translator;
    if (Translation::load(translator, uiLanguages))
        QVERIFY(QApplication::installTranslator(&translator));
    RaceWindowDriver game;
    HelpDialog help(game.form.get());

    QCOMPARE(help.windowTitle(), title);
    QStringList shownTabs;
    for (int tab = 0; tab < help.pages()->count(); ++tab)
        shownTabs << help.pages()->tabText(tab);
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
    game.betAndStart(1, 2, 0, 536, 0);
    game.tick({ 0, 1, 0 });
    QCOMPARE(game.resultLabel()->text(), QStringLiteral("Nyertél"));
    QCOMPARE(game.balanceLabel()->text(), QStringLiteral("1050 Forintod maradt"));
    QApplication::removeTranslator(&translator);
}

void TestHelpDialog::aboutNamesVersionLicencesFontsAndPictures()
{
    const HelpDialog help;
    const QString about = pageText(help, 2);
    const QString version = QStringLiteral("Futam %1").arg(QStringLiteral(FUTAM_VERSION));
    QVERIFY(about.contains(version));
    for (const char *fact : { "GPL-2.0-or-later", "COPYING", "Wine Tahoma", "LGPL-2.1-or-later",
                              "Mekanus ADF", "tools/make-pictures", "assets/", "zlib" })
        QVERIFY2(about.contains(QString::fromUtf8(fact)), fact);
}

void TestHelpDialog::opensWithF1AndLeavesTheRaceWindowAsItWas()
{
    RaceWindowDriver game;
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    game.betAndStart(1, 2, 100, 200, 300);
    const RaceWindowState before = stateOf(game);
    QVERIFY(before.racing);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *help = game.form->findChild<HelpDialog *>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QVERIFY(!help->isModal());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(stateOf(game), before);

    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QCOMPARE(stateOf(game), before);
    // The race went on under the help.
    game.tick({ 1, 1, 1 });
    QCOMPARE(game.racer(3)->x(), 301);

    // Once more: the same help, not a second one.
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(help->isVisible());
    QCOMPARE(game.form->findChildren<HelpDialog *>().size(), 1);
}

void TestHelpDialog::opensBesideTheRaceWindow_data()
{
    QTest::addColumn<QRect>("raceWindow");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");

    // The race window's frame as on a desktop that draws no frames; the help's is 310 × 450.
    const QRect topLeft(0, 0, 702, 431);
    QTest::newRow("wide screen") << topLeft << QRect(0, 0, 1920, 1080) << QPoint(710, 0);
    QTest::newRow("just wide enough") << topLeft << QRect(0, 0, 1020, 768) << QPoint(710, 0);
    QTest::newRow("too narrow") << topLeft << QRect(0, 0, 800, 600) << QPoint(490, 0);
    QTest::newRow("too small") << topLeft << QRect(0, 0, 300, 200) << QPoint(0, 0);
    QTest::newRow("window moved down")
        << QRect(100, 500, 702, 431) << QRect(0, 0, 1920, 1080) << QPoint(810, 500);
    QTest::newRow("window near the bottom")
        << QRect(0, 700, 702, 431) << QRect(0, 0, 1920, 1080) << QPoint(710, 630);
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

QTEST_MAIN(TestHelpDialog)
#include "tst_helpdialog.moc"
