// SPDX-License-Identifier: GPL-2.0-or-later
// The real game started where no display can be opened: it says so in one line
// that names the display, and ends with a failure code, not with a signal.
#include <QFile>
#include <QProcess>
#include <QTest>

class TestNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void saysWhichDisplayAndFails_data();
    void saysWhichDisplayAndFails();
};

namespace {

// A display number with no X server on this machine, near the one the game was
// first seen failing on.
QString displayWithoutServer()
{
    for (int number = 97; number > 0; --number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return {};
}

} // namespace

void TestNoDisplay::saysWhichDisplayAndFails_data()
{
    QTest::addColumn<bool>("displaySet");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("named");

    QTest::newRow("DISPLAY unset") << false << QString() << QStringLiteral("DISPLAY");
    QTest::newRow("DISPLAY empty") << true << QString() << QStringLiteral("DISPLAY");
    const QString noServer = displayWithoutServer();
    QTest::newRow("no server at the display")
        << true << noServer << QLatin1Char('"') + noServer + QLatin1Char('"');
    QTest::newRow("unknown host") << true << QStringLiteral("nohost:0")
                                  << QStringLiteral("\"nohost:0\"");
}

void TestNoDisplay::saysWhichDisplayAndFails()
{
    QFETCH(bool, displaySet);
    QFETCH(QString, display);
    QFETCH(QString, named);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    if (displaySet)
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(FUTAM_BINARY), {});
    QVERIFY(game.waitForFinished(30000));

    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
    QCOMPARE(errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(errors.endsWith(QLatin1Char('\n')), qPrintable(errors));
    QVERIFY2(errors.contains(named), qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("needs an X11 or Wayland desktop")),
             qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("einstall")), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
