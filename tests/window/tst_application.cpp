// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: the application object ignores the command line, sets up the process, creates the
// race window, and shows every error that reaches it without ending the game.
#include "Application.h"
#include "CrispBevelStyle.h"
#include "DisplayFailure.h"
#include "Exception.h"
#include "GameSetup.h"
#include "HelpDialog.h"
#include "HelpPage.h"
#include "TForm1.h"
#include "WaylandConnectionLoss.h"

#include <QAccessible>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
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
    void applicationTakesTheWindowsFontAndBoxesTheDesktops();
    void windowThatCannotBeBuiltIsShownAndEndsInFailure();
    void waylandLossEndsTheGameOnlyWhereQtWould_data();
    void waylandLossEndsTheGameOnlyWhereQtWould();
    void waylandLossIsSaidAtOnceWhileTheApplicationIsBuilt();
};

namespace {

// Closes every message box that opens while it lives, and keeps what each said.
class MessageBoxCloser
{
public:
    MessageBoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(10);
    }

    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace

void TestApplication::commandLineIsIgnored()
{
    QCOMPARE(QCoreApplication::arguments(), QStringList { QStringLiteral("futam") });
}

// Wayland desktops match the window to its desktop entry by this name alone.
void TestApplication::desktopFileNameIsTheInstalledEntry()
{
    const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
    QVERIFY2(QFile::exists(QStringLiteral(FUTAM_APP_DATA_DIR "/") + entry), qPrintable(entry));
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

// The application sets the process up for the window before it builds it.
void TestApplication::raceWindowHasItsFontsStyleAndScreenReaderRoles()
{
    QVERIFY(Form1);
    // The built-in faces that stand in for Tahoma and Harrington.
    QCOMPARE(QFontInfo(Form1->font()).family(), QStringLiteral("Futam Tahoma"));
    const auto *start = Form1->findChild<QWidget *>(QStringLiteral("BitBtn1"));
    QVERIFY(start);
    QCOMPARE(QFontInfo(start->font()).family(), QStringLiteral("Futam Mekanus"));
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
    QTest::newRow("anything else")
        << std::function<void()>([] { throw 42; })
        << QStringLiteral("An unexpected error stopped what the game was doing.");
}

void TestApplication::handlerErrorIsShownAndTheGameGoesOn()
{
    QFETCH(std::function<void()>, fault);
    QFETCH(QString, shown);

    const MessageBoxCloser closer;
    bool wentOn = false;
    // Qt owns a queued call and deletes it once it has run, which the analyzer cannot see.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QMetaObject::invokeMethod(this, fault, Qt::QueuedConnection);
    const auto goOn = [&wentOn] { wentOn = true; };
    QMetaObject::invokeMethod(this, goOn, Qt::QueuedConnection);
    QTRY_VERIFY(wentOn);
    QCOMPARE(closer.texts, QStringList { shown });
}

// The stake box lays out its text before it takes the window's font: in any other font that
// would load a font the window never shows. The help and the message boxes are the desktop's.
void TestApplication::applicationTakesTheWindowsFontAndBoxesTheDesktops()
{
    QVERIFY(Form1);
    QCOMPARE(QApplication::font().toString(), Form1->font().toString());
    QCOMPARE(GameSetup::desktopFont().toString(),
             QFontDatabase::systemFont(QFontDatabase::GeneralFont).toString());
    QVERIFY(GameSetup::desktopFont().toString() != Form1->font().toString());
    const HelpDialog help(Form1);
    QCOMPARE(help.findChild<HelpPage *>()->font().toString(), GameSetup::desktopFont().toString());

    QFont shownIn;
    QTimer peek;
    connect(&peek, &QTimer::timeout, this, [&shownIn] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownIn = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->font();
            box->done(QMessageBox::Ok);
        }
    });
    peek.start(10);
    Application::showException(Exception(QStringLiteral("Bad picture")));
    QCOMPARE(shownIn.toString(), GameSetup::desktopFont().toString());
}

// A window that never opened is no success: the error is shown and the game ends with a failure.
void TestApplication::windowThatCannotBeBuiltIsShownAndEndsInFailure()
{
    const MessageBoxCloser closer;
    Q_CLEANUP_RESOURCE(pictures);
    const int code = static_cast<Application *>(qApp)->play();
    Q_INIT_RESOURCE(pictures);
    QCOMPARE(code, 1);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(QStringLiteral(":/pictures/")),
             qPrintable(closer.texts.first()));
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
