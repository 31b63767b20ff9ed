// SPDX-License-Identifier: GPL-2.0-or-later
// The Debian package installed on this machine with apt, as root: its files in place, its
// metadata valid, its manual page and menu entry found, and the game started from /usr/games as
// the menu starts it, on an X server of its own; removed again at the end, leaving every other
// package as it was.
#include "GameLauncher.h"
#include "PackageTest.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

using namespace PackageTest;

// The PATH of a desktop session when /etc/login.defs does not say.
const QString DebianLoginPath
    = QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games");

// The command that a desktop's menu runs for the game: the program named by
// the desktop entry's Exec line, found in the PATH of a Debian login.
QString menuCommand()
{
    const QRegularExpression exec("^Exec=(\\S+)", QRegularExpression::MultilineOption);
    const QString command = exec.match(QString::fromUtf8(contents(DesktopEntry))).captured(1);
    const QRegularExpression envPath("^ENV_PATH\\s+PATH=(\\S+)",
                                     QRegularExpression::MultilineOption);
    QString path = envPath.match(QString::fromUtf8(contents("/etc/login.defs"))).captured(1);
    if (path.isEmpty())
        path = DebianLoginPath;
    return command.isEmpty() ? QString() : QStandardPaths::findExecutable(command, path.split(':'));
}

} // namespace

class TestPackageInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void aptInstallsThePackage();
    void aptInstalledFileIsItsSource_data();
    void aptInstalledFileIsItsSource();
    void installedMetadataValidates_data();
    void installedMetadataValidates();
    void manualPageOpensWithMan();
    void menuEntryStartsTheGameInUsrGames();
    void installedProgramShowsItsWindowAndExitsWithZero();

private:
    QString packagePath;
    QStringList packagesBefore;
    QStringList installedByTest;
    XvfbServer display;
    GameLauncher game { display };
};

void TestPackageInstall::initTestCase()
{
    packagesBefore = machinePackages();
    QVERIFY(!packagesBefore.isEmpty());
    packagePath = PackageTest::packagePath();
    QVERIFY2(QFile::exists(packagePath), qPrintable(packagePath));
}

void TestPackageInstall::cleanupTestCase()
{
    QStringList left;
    for (const QString &package : std::as_const(installedByTest)) {
        if (!dpkgStatus(package).isEmpty())
            left << package;
    }
    if (!left.isEmpty()) {
        const Run purge = run(
            "apt-get", QStringList { "purge", "-y", "-q", "-o", "DPkg::Lock::Timeout=120" } + left);
        QVERIFY2(purge.exitCode == 0, purge.output.constData());
    }
    // Others may install packages meanwhile; the test's own must be gone, and
    // every package that was there must be there as it was.
    const QStringList after = machinePackages();
    for (const QString &package : std::as_const(installedByTest))
        QVERIFY2(dpkgStatus(package).isEmpty(), qPrintable(package));
    for (const QString &line : std::as_const(packagesBefore))
        QVERIFY2(after.contains(line), qPrintable(line));
}

void TestPackageInstall::cleanup()
{
    game.kill();
    display.stop();
}

void TestPackageInstall::aptInstallsThePackage()
{
    const QStringList install { "install",  "-y",
                                "-q",       "--no-install-recommends",
                                "-o",       "DPkg::Lock::Timeout=120",
                                packagePath };
    const Run plan = run("apt-get", QStringList { "--simulate" } + install);
    QVERIFY2(plan.exitCode == 0, plan.output.constData());
    // Packages that were there must stay as they are, as removing the game
    // could not bring an older version back.
    QStringList newPackages;
    const QRegularExpression installLine("^Inst (\\S+)", QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : installLine.globalMatch(plan.output)) {
        const QString package = match.captured(1);
        QVERIFY2(!isInstalled(package), qPrintable("installing would upgrade " + package));
        newPackages << package;
    }
    QVERIFY2(newPackages.contains(Package), plan.output.constData());

    installedByTest = newPackages;
    const Run installation = run("apt-get", install);
    QVERIFY2(installation.exitCode == 0, installation.output.constData());
    QVERIFY(isInstalled(Package));
}

void TestPackageInstall::aptInstalledFileIsItsSource_data()
{
    fileRows(Layout::Packaged);
}

void TestPackageInstall::aptInstalledFileIsItsSource()
{
    QFETCH(QString, path);
    QFETCH(QString, source);
    QVERIFY(contents("/usr/" + packagedPath(path)) == contents(SourceDir + '/' + source));
}

void TestPackageInstall::installedMetadataValidates_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry")
        << "desktop-file-validate"
        << QStringList { "/usr/share/applications/hu.futam.Futam.desktop" };
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList { "validate", "--no-net",
                                               "/usr/share/metainfo/hu.futam.Futam.metainfo.xml" };
}

void TestPackageInstall::installedMetadataValidates()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const Run validation = run(program, arguments);
    QVERIFY2(validation.exitCode == 0, validation.output.constData());
    // Both print a line for each warning, starting "W:" or naming the file.
    QVERIFY2(!QRegularExpression("(^|\\n)(W:|E:|/)").match(validation.output).hasMatch(),
             validation.output.constData());
}

void TestPackageInstall::manualPageOpensWithMan()
{
    const Run man = run("man", { "--where", "futam" });
    QVERIFY2(man.exitCode == 0, man.output.constData());
    QCOMPARE(man.output.trimmed(), QByteArray("/usr/share/man/man6/futam.6.gz"));
}

void TestPackageInstall::menuEntryStartsTheGameInUsrGames()
{
    QCOMPARE(menuCommand(), PackagedProgram);
}

void TestPackageInstall::installedProgramShowsItsWindowAndExitsWithZero()
{
    GameLauncher::Options options;
    options.program = menuCommand();
    QVERIFY2(game.start(options), qPrintable(game.error()));
    const WindowId window = game.window();

    QImage shot;
    // The first frame may still be on its way when the window is mapped.
    const auto drawn = [&] {
        shot = X11Session::screenshot(window);
        return shot.size() == RaceWindowLayout::WindowSize
            && shot.pixelColor(RaceWindowLayout::LaneLeft + 300,
                               RaceWindowLayout::StripTops[0] + 24)
            == RaceWindowLayout::Black;
    };
    QTRY_VERIFY(drawn());
    QCOMPARE(shot.pixelColor(2, 200), RaceWindowLayout::Desktop);
    QCOMPARE(shot.pixelColor(300, 2), RaceWindowLayout::Desktop);

    QVERIFY2(game.close(), qPrintable(game.error()));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestPackageInstall test;
    return PackageTest::exec(test, argc, argv);
}

#include "tst_packageinstall.moc"
