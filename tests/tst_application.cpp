// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: the application object ignores the command line, creates the
// race window, and shows every error that reaches it without ending the game.
#include "Application.h"
#include "CrispBevelStyle.h"
#include "DisplayFailure.h"
#include "Exception.h"
#include "TForm1.h"
#include "WaylandConnectionLoss.h"

#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void commandLineIsIgnored();
    void desktopFileNameIsTheInstalledEntry();
    void createFormMakesTheOneRaceWindow();
    void raceWindowHasItsFontsStyleAndScreenReaderRoles();
    void runReturnsTheEventLoopsCode();
    void handlerErrorIsShownAndTheGameGoesOn_data();
    void handlerErrorIsShownAndTheGameGoesOn();
    void waylandLossEndsTheGameOnlyWhereQtWould_data();
    void waylandLossEndsTheGameOnlyWhereQtWould();
    void waylandLossIsSaidAtOnceWhileTheApplicationIsBuilt();
};

void TestApplication::commandLineIsIgnored()
{
    QCOMPARE(QCoreApplication::arguments(), QStringList { QStringLiteral("futam") });
}

// Wayland desktops match the window to its desktop entry by this name alone.
void TestApplication::desktopFileNameIsTheInstalledEntry()
{
    const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    QVERIFY2(QFile::exists(QStringLiteral(FUTAM_APP_DIR "/") + entry), qPrintable(entry));
}

void TestApplication::createFormMakesTheOneRaceWindow()
{
    QVERIFY(!Form1);
    static_cast<Application *>(qApp)->createForm();
    QVERIFY(Form1);
    QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
    QVERIFY(!Form1->isVisible());
    QCOMPARE(Form1->balance(), TForm1::StartingBalance);
}

// Building the window sets up the application for it, in the game as in the tests.
void TestApplication::raceWindowHasItsFontsStyleAndScreenReaderRoles()
{
    QVERIFY(Form1);
    QCOMPARE(QFontInfo(Form1->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Harrington"))).family(),
             QStringLiteral("Mekanus ADF Std"));
    QVERIFY(qobject_cast<const CrispBevelStyle *>(QApplication::style()));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form1);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
}

// A loop that ends in failure, as when the display goes away, must not end
// the program with success.
void TestApplication::runReturnsTheEventLoopsCode()
{
    QTimer failure;
    failure.setSingleShot(true);
    connect(&failure, &QTimer::timeout, qApp, [] { QCoreApplication::exit(3); });
    failure.start(0);
    QCOMPARE(static_cast<Application *>(qApp)->run(), 3);
    QVERIFY(Form1->isVisible());
}

void TestApplication::handlerErrorIsShownAndTheGameGoesOn_data()
{
    QTest::addColumn<std::function<void()>>("fault");
    QTest::addColumn<QString>("shown");

    QTest::newRow("the game's exception")
        << std::function<void()>([] { throw Exception(QStringLiteral("Bad picture")); })
        << QStringLiteral("Bad picture");
    QTest::newRow("anything else") << std::function<void()>([] { throw 42; }) << QString();
}

void TestApplication::handlerErrorIsShownAndTheGameGoesOn()
{
    QFETCH(std::function<void()>, fault);
    QFETCH(QString, shown);

    QStringList boxes;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(10);

    bool wentOn = false;
    // Qt owns a queued call and deletes it once it has run, which the analyzer cannot see.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QMetaObject::invokeMethod(this, fault, Qt::QueuedConnection);
    const auto goOn = [&wentOn] { wentOn = true; };
    QMetaObject::invokeMethod(this, goOn, Qt::QueuedConnection);
    QTRY_VERIFY(wentOn);
    QCOMPARE(boxes, QStringList { shown });
}

void TestApplication::waylandLossEndsTheGameOnlyWhereQtWould_data()
{
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("reconnects");
    QTest::addColumn<bool>("ends");

    const QString broke
        = QStringLiteral("The Wayland connection broke. Did the Wayland compositor die?");
    const QString fatal
        = QStringLiteral("The Wayland connection experienced a fatal error: Bad file descriptor");
    const QString blockingRead = QStringLiteral(
        "The Wayland connection broke during blocking read event. Did the Wayland compositor die?");
    QTest::newRow("broken") << broke << false << true;
    QTest::newRow("broken, Qt reconnects") << broke << true << false;
    QTest::newRow("fatal error") << fatal << false << true;
    QTest::newRow("fatal error, Qt would reconnect") << fatal << true << true;
    QTest::newRow("broken in a blocking read, Qt would reconnect") << blockingRead << true << true;
    QTest::newRow("another warning")
        << QStringLiteral("The Wayland connection is slow") << false << false;
}

// Where Qt goes on, connecting again, the game must go on too.
void TestApplication::waylandLossEndsTheGameOnlyWhereQtWould()
{
    QFETCH(QString, warning);
    QFETCH(bool, reconnects);
    QFETCH(bool, ends);
    QCOMPARE(WaylandConnectionLoss::endsTheProgram(warning, reconnects), ends);
}

namespace {

QStringList passedOn;

void keep(QtMsgType, const QMessageLogContext &, const QString &text)
{
    passedOn << text;
}

} // namespace

// Qt ends the program right after this warning, so a warning held until the application is built
// would never be seen: a compositor that died during start-up ended the game without a word.
void TestApplication::waylandLossIsSaidAtOnceWhileTheApplicationIsBuilt()
{
    passedOn.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep);
    QStringList whileBuilding;
    {
        const DisplayFailure building;
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        qWarning("Another warning");
        whileBuilding = passedOn;
    }
    qInstallMessageHandler(previous);
    QCOMPARE(whileBuilding,
             QStringList {
                 QStringLiteral("The Wayland connection broke. Did the Wayland compositor die?") });
    QCOMPARE(passedOn.size(), 2);
}

int main(int argc, char *argv[])
{
    Application application;
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
