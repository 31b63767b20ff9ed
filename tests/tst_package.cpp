// SPDX-License-Identifier: GPL-2.0-or-later
// The install rules and the Debian package that a packager builds: the files
// laid out, the package's fields, what lintian and hardening-check say of it,
// and the game installed with apt, started from /usr/games as the menu starts
// it, on an X server of its own, and removed again.
#include "ChildProcess.h"
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cstdio>

namespace {

const QString BuildDir = QStringLiteral(FUTAM_BUILD_DIR);
const QString SourceDir = QStringLiteral(FUTAM_SOURCE_DIR);
const QString PackageDir = QStringLiteral(FUTAM_PACKAGE_DIR);
const QString Package = QStringLiteral("futam");
const int SkipReturnCode = 77;

using Run = ChildProcess::Result;

// Standard output and error together; exit code -1 when the program could
// not start, crashed or took too long.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 180000)
{
    return ChildProcess::run(program, arguments, { .withErrors = true, .timeoutMs = timeoutMs });
}

// "installed", "config-files", "half-installed"...; empty when dpkg does not know it.
QString dpkgStatus(const QString &package)
{
    const QByteArray status = run("dpkg-query", { "-W", "-f=${db:Status-Status}", package }).output;
    return status == "not-installed" || status.startsWith("dpkg-query:") ? QString()
                                                                         : QString(status);
}

// This machine's Debian architecture, which the package is built for.
QString architecture()
{
    return QString::fromUtf8(run("dpkg", { "--print-architecture" }).output).trimmed();
}

bool isInstalled(const QString &package)
{
    return dpkgStatus(package) == QStringLiteral("installed");
}

// Every package on the machine with its version and state, one a line.
QStringList machinePackages()
{
    const QByteArray list
        = run("dpkg-query", { "-W", "-f=${binary:Package} ${Version} ${db:Status-Abbrev}\n" })
              .output;
    return QString::fromUtf8(list).split('\n', Qt::SkipEmptyParts);
}

QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The package is installed under /usr, with the game where Debian puts games.
const QString PackagedProgram = QStringLiteral("/usr/games/futam");
const QString DesktopEntry = QStringLiteral("/usr/share/applications/hu.futam.Futam.desktop");
// The PATH of a desktop session when /etc/login.defs does not say.
const QString DebianLoginPath
    = QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games");

// A protection that the linker marks a program with only when every object it links is marked:
// what -fcf-protection gives on x86 and -mbranch-protection on AArch64, as hardening-check
// looks for it in the program's notes, with its option to let a program without it pass.
struct ControlFlowNote
{
    QByteArray flag;
    QByteArray property;
    QString skipOption;
};

const QList<ControlFlowNote> &controlFlowNotes()
{
    static const QList<ControlFlowNote> notes {
        { "-fcf-protection", "Properties: x86 feature: IBT, SHSTK", "--nocfprotection" },
        { "-mbranch-protection", "Properties: AArch64 feature: BTI, PAC", "--nobranchprotection" },
    };
    return notes;
}

// The compiler flags dpkg-buildflags gives a package that asks for hardening=+all, as the
// package preset asks.
QByteArray packageCompilerFlags()
{
    ChildProcess::Options options;
    options.environment.insert("DEB_BUILD_MAINT_OPTIONS", "hardening=+all");
    return ChildProcess::run("dpkg-buildflags", { "--get", "CXXFLAGS" }, options).output;
}

// Whether every object in the file (the one of an object file, each member of an archive)
// carries the property in its notes.
bool everyObjectCarries(const QString &path, const QByteArray &property)
{
    const Run readelf = run("readelf", { "--notes", "--wide", path });
    const qsizetype objects = path.endsWith(".a") ? readelf.output.count("\nFile: ") : 1;
    return readelf.exitCode == 0 && objects > 0 && readelf.output.count(property) == objects;
}

// The C runtime's and the compiler's start files, which the compiler links into every
// position-independent program, among them those without the property.
QStringList startFilesWithout(const QByteArray &property)
{
    QStringList without;
    for (const char *name : { "Scrt1.o", "crti.o", "crtbeginS.o", "crtendS.o", "crtn.o" }) {
        const QString path
            = QString::fromUtf8(
                  run("c++", { QStringLiteral("-print-file-name=%1").arg(name) }).output)
                  .trimmed();
        if (!everyObjectCarries(path, property))
            without << path;
    }
    return without;
}

// The objects and static libraries of ours that the package's program is linked from, as the
// package build's link command names them.
QStringList packagedProgramInputs()
{
    const QString appDir = PackageDir + "/one/futam/build-package/app";
    const QString command
        = QString::fromUtf8(contents(appDir + "/CMakeFiles/futam.dir/link.txt")).simplified();
    QStringList inputs;
    for (const QString &word : command.split(' ')) {
        if (word.endsWith(".o") || word.endsWith(".a"))
            inputs << QDir(appDir).absoluteFilePath(word);
    }
    return inputs;
}

struct InstalledFile
{
    // Relative to the prefix, as the plain build's install rules lay it out.
    QString path;
    // The file it is a copy of; none for what is built.
    QString source;
    // A full licence text, which the package leaves to /usr/share/common-licenses.
    bool licenceText = false;
};

const QList<InstalledFile> &expectedFiles()
{
    static const QList<InstalledFile> files {
        { "bin/futam", {} },
        { "share/man/man6/futam.6.gz", {} },
        { "share/applications/hu.futam.Futam.desktop", "app/hu.futam.Futam.desktop" },
        { "share/metainfo/hu.futam.Futam.metainfo.xml", {} },
        { "share/icons/hicolor/32x32/apps/hu.futam.Futam.png", "assets/icon/futam-32.png" },
        { "share/icons/hicolor/48x48/apps/hu.futam.Futam.png", "assets/icon/futam-48.png" },
        { "share/icons/hicolor/scalable/apps/hu.futam.Futam.svg", "assets/icon/futam.svg" },
        { "share/doc/futam/COPYING", "COPYING", true },
        { "share/doc/futam/copyright", "packaging/copyright" },
        { "share/doc/futam/changelog.gz", {} },
        { "share/doc/futam/fonts/README.md", "assets/fonts/README.md" },
        { "share/doc/futam/fonts/WineTahoma-COPYRIGHT", "assets/fonts/WineTahoma-COPYRIGHT" },
        { "share/doc/futam/fonts/Mekanus-COPYRIGHT", "assets/fonts/Mekanus-COPYRIGHT" },
        { "share/doc/futam/fonts/GPL-2", "assets/fonts/GPL-2", true },
        { "share/doc/futam/fonts/LGPL-2.1", "assets/fonts/LGPL-2.1", true },
    };
    return files;
}

enum class Layout { Installed, Packaged };

// Where a file of the list lies in the package, relative to /usr.
QString packagedPath(const QString &path)
{
    return path == QStringLiteral("bin/futam") ? QStringLiteral("games/futam") : path;
}

QStringList expectedPaths(Layout layout)
{
    QStringList paths;
    for (const InstalledFile &file : expectedFiles()) {
        if (layout == Layout::Installed)
            paths << file.path;
        else if (!file.licenceText)
            paths << packagedPath(file.path);
    }
    paths.sort();
    return paths;
}

// The contents, unpacked if it is gzipped, as a reader of the file sees it.
QByteArray readableContents(const QString &path)
{
    if (!path.endsWith(QStringLiteral(".gz")))
        return contents(path);
    return ChildProcess::output("gzip", { "-dc", path });
}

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

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void installLaysOutExactlyTheseFiles();
    void installedFileIsItsSource_data();
    void installedFileIsItsSource();
    void packageHoldsTheSameFilesUnderUsrGames();
    void lintianFindsNothing();
    void packagedProgramIsHardened();
    void packagedProgramsObjectsCarryTheControlFlowProtectionAskedFor();
    void programHasNoLibrarySearchPath_data();
    void programHasNoLibrarySearchPath();
    void noAddressOfADomainWeDoNotOwn_data();
    void noAddressOfADomainWeDoNotOwn();
    void packageField_data();
    void packageField();
    void aptInstallsThePackage();
    void aptInstalledFileIsItsSource_data();
    void aptInstalledFileIsItsSource();
    void installedMetadataValidates_data();
    void installedMetadataValidates();
    void manualPageOpensWithMan();
    void menuEntryStartsTheGameInUsrGames();
    void installedProgramShowsItsWindowAndExitsWithZero();

private:
    void fileRows(Layout layout);

    QTemporaryDir work;
    QString prefix;
    QString packagePath;
    QString unpacked;
    QStringList packagesBefore;
    QStringList installedByTest;
    XvfbServer display;
    GameLauncher game { display };
};

void TestPackage::initTestCase()
{
    QVERIFY(work.isValid());
    packagesBefore = machinePackages();
    QVERIFY(!packagesBefore.isEmpty());

    prefix = work.filePath("prefix");
    const Run install = run("cmake", { "--install", BuildDir, "--prefix", prefix });
    QVERIFY2(install.exitCode == 0, install.output.constData());

    // Built by the test package_reproducible, as a packager builds it.
    packagePath = QStringLiteral("%1/futam_1.0.0_%2.deb").arg(PackageDir, architecture());
    QVERIFY2(QFile::exists(packagePath), qPrintable(packagePath));
    unpacked = work.filePath("unpacked");
    const Run unpack = run("dpkg-deb", { "--extract", packagePath, unpacked });
    QVERIFY2(unpack.exitCode == 0, unpack.output.constData());
}

void TestPackage::cleanupTestCase()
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

void TestPackage::cleanup()
{
    game.kill();
    display.stop();
}

void TestPackage::installLaysOutExactlyTheseFiles()
{
    QCOMPARE(filesUnder(prefix), expectedPaths(Layout::Installed));
    QVERIFY(QFileInfo(prefix + "/bin/futam").isExecutable());
}

void TestPackage::fileRows(Layout layout)
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");
    for (const InstalledFile &file : expectedFiles()) {
        if (!file.source.isEmpty() && (layout == Layout::Installed || !file.licenceText))
            QTest::newRow(qPrintable(file.path)) << file.path << file.source;
    }
}

void TestPackage::installedFileIsItsSource_data()
{
    fileRows(Layout::Installed);
}

void TestPackage::installedFileIsItsSource()
{
    QFETCH(QString, path);
    QFETCH(QString, source);
    const QByteArray original = contents(SourceDir + '/' + source);
    QVERIFY(!original.isEmpty());
    QVERIFY(contents(prefix + '/' + path) == original);
}

void TestPackage::packageHoldsTheSameFilesUnderUsrGames()
{
    const Run list = run("dpkg-deb", { "--contents", packagePath });
    QCOMPARE(list.exitCode, 0);
    QStringList files;
    for (const QString &line : QString::fromUtf8(list.output).split('\n', Qt::SkipEmptyParts)) {
        // A line is "mode owner size date time path"; folders end in a slash.
        const QString path = line.section(' ', -1);
        if (!line.startsWith('d'))
            files << path.mid(QStringLiteral("./usr/").size());
    }
    files.sort();
    QCOMPARE(files, expectedPaths(Layout::Packaged));
}

// Not a tag at any level, experimental ones included.
void TestPackage::lintianFindsNothing()
{
    const Run lintian
        = run("lintian",
              { "--no-cfg", "--display-info", "--pedantic", "--display-experimental", "--fail-on",
                "error,warning,info,pedantic,experimental,override", packagePath });
    QVERIFY2(lintian.exitCode == 0, lintian.output.constData());
    QVERIFY2(!QRegularExpression("(^|\\n)[EWIPXO]: ").match(lintian.output).hasMatch(),
             lintian.output.constData());
}

// Fortify, stack protector, PIE, relro and bindnow, as dpkg-buildflags gives them; control-flow
// and branch protection where dpkg-buildflags asks for them (Debian 12's asks for neither, 13's
// for control-flow protection on amd64 and branch protection on arm64), and where the start
// files that every program is linked with carry them too: the linker marks a program only when
// every object it links is marked, and Debian 13's Scrt1.o, crti.o and crtn.o are not, so no
// program linked there is. Our own objects are checked for the flags in the next test.
void TestPackage::packagedProgramIsHardened()
{
    const QByteArray flags = packageCompilerFlags();
    QVERIFY2(flags.contains("-fstack-protector-strong"), flags.constData());
    const QByteArray usage = run("hardening-check", { "--help" }).output;
    QStringList arguments;
    for (const ControlFlowNote &note : controlFlowNotes()) {
        // hardening-check before devscripts 2.23.5 has no branch-protection check to skip.
        if (!usage.contains(note.skipOption.toUtf8()))
            continue;
        if (!flags.contains(note.flag)) {
            arguments << note.skipOption;
            continue;
        }
        const QStringList without = startFilesWithout(note.property);
        if (!without.isEmpty()) {
            qInfo("%s is asked for, but not checked in the program: the linker marks none with "
                  "it here, as these start files lack it: %s",
                  note.flag.constData(), qPrintable(without.join(", ")));
            arguments << note.skipOption;
        }
    }
    const Run check = run("hardening-check", arguments << unpacked + PackagedProgram);
    QVERIFY2(check.exitCode == 0, check.output.constData());
    QVERIFY2(check.output.contains("Immediate binding: yes"), check.output.constData());
}

// Each object of ours that the program is made of carries the control-flow or branch
// protection that dpkg-buildflags asks for, whatever the start files of the release lack.
void TestPackage::packagedProgramsObjectsCarryTheControlFlowProtectionAskedFor()
{
    const QByteArray flags = packageCompilerFlags();
    QVERIFY2(flags.contains("-fstack-protector-strong"), flags.constData());
    const QStringList inputs = packagedProgramInputs();
    QVERIFY2(inputs.size() >= 4, qPrintable(inputs.join(", ")));
    int asked = 0;
    for (const ControlFlowNote &note : controlFlowNotes()) {
        if (!flags.contains(note.flag))
            continue;
        ++asked;
        for (const QString &input : inputs)
            QVERIFY2(everyObjectCarries(input, note.property),
                     qPrintable(QStringLiteral("%1 lacks %2").arg(input, note.property)));
        qInfo("%s: all %d objects and libraries of the program carry \"%s\"", note.flag.constData(),
              int(inputs.size()), note.property.constData());
    }
    if (asked == 0)
        qInfo("dpkg-buildflags asks for no control-flow or branch protection here");
}

void TestPackage::programHasNoLibrarySearchPath_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("installed") << prefix + "/bin/futam";
    QTest::newRow("packaged") << unpacked + PackagedProgram;
}

void TestPackage::programHasNoLibrarySearchPath()
{
    QFETCH(QString, program);
    const Run dynamic = run("readelf", { "--dynamic", program });
    QCOMPARE(dynamic.exitCode, 0);
    QVERIFY2(dynamic.output.contains("(NEEDED)"), dynamic.output.constData());
    QVERIFY2(!dynamic.output.contains("(RPATH)"), dynamic.output.constData());
    QVERIFY2(!dynamic.output.contains("(RUNPATH)"), dynamic.output.constData());
}

void TestPackage::noAddressOfADomainWeDoNotOwn_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("packaged");
    QTest::newRow("installed files") << prefix << false;
    QTest::newRow("packaged files and fields") << unpacked << true;
}

// The game's application id is hu.futam.Futam, but futam.hu is not ours:
// neither the files nor the package's fields may send anyone there.
void TestPackage::noAddressOfADomainWeDoNotOwn()
{
    QFETCH(QString, root);
    QFETCH(bool, packaged);
    const QByteArray domain("futam.hu");
    const QStringList files = filesUnder(root);
    QVERIFY(files.contains(QStringLiteral("share/doc/futam/copyright"))
            || files.contains(QStringLiteral("usr/share/doc/futam/copyright")));
    for (const QString &file : files) {
        const QByteArray text = readableContents(root + '/' + file).toLower();
        QVERIFY2(!text.isEmpty(), qPrintable(file));
        QVERIFY2(!text.contains(domain), qPrintable(file));
    }
    if (!packaged)
        return;
    const Run fields = run("dpkg-deb", { "--info", packagePath });
    QCOMPARE(fields.exitCode, 0);
    QVERIFY2(fields.output.contains("Maintainer: "), fields.output.constData());
    QVERIFY2(!fields.output.toLower().contains(domain), fields.output.constData());
}

void TestPackage::packageField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("name") << "Package"
                          << "^futam$";
    QTest::newRow("version") << "Version"
                             << "^1\\.0\\.0$";
    QTest::newRow("architecture") << "Architecture"
                                  << "^" + QRegularExpression::escape(architecture()) + "$";
    QTest::newRow("section") << "Section"
                             << "^games$";
    // Left out, as no packager gave one.
    QTest::newRow("homepage") << "Homepage"
                              << "^$";
    // Whoever the packager names, but never at a domain that is not ours.
    QTest::newRow("maintainer") << "Maintainer"
                                << "^[^<]+ <[^@>]+@(?!(.+\\.)?futam\\.hu>)[^>]+>$";
    QTest::newRow("Qt's Wayland plugin") << "Recommends"
                                         << "(^|, )qt6-wayland($|,)";
    QTest::newRow("summary") << "Description"
                             << "^\\S[^\\n]+\\n \\S";
    // Found by dpkg-shlibdeps in the program itself, with versions.
    QTest::newRow("needs Qt Widgets") << "Depends"
                                      << "(^|, )libqt6widgets6 \\(>= [^)]+\\)";
    QTest::newRow("needs libjpeg") << "Depends"
                                   << "(^|, )libjpeg62-turbo \\(>= [^)]+\\)";
    QTest::newRow("needs the C library") << "Depends"
                                         << "(^|, )libc6 \\(>= [^)]+\\)";
}

void TestPackage::packageField()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    const Run value = run("dpkg-deb", { "--field", packagePath, field });
    QCOMPARE(value.exitCode, 0);
    const QString text = QString::fromUtf8(value.output).trimmed();
    QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(field + ": " + text));
}

void TestPackage::aptInstallsThePackage()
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

void TestPackage::aptInstalledFileIsItsSource_data()
{
    fileRows(Layout::Packaged);
}

void TestPackage::aptInstalledFileIsItsSource()
{
    QFETCH(QString, path);
    QFETCH(QString, source);
    QVERIFY(contents("/usr/" + packagedPath(path)) == contents(SourceDir + '/' + source));
}

void TestPackage::installedMetadataValidates_data()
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

void TestPackage::installedMetadataValidates()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const Run validation = run(program, arguments);
    QVERIFY2(validation.exitCode == 0, validation.output.constData());
    // Both print a line for each warning, starting "W:" or naming the file.
    QVERIFY2(!QRegularExpression("(^|\\n)(W:|E:|/)").match(validation.output).hasMatch(),
             validation.output.constData());
}

void TestPackage::manualPageOpensWithMan()
{
    const Run man = run("man", { "--where", "futam" });
    QVERIFY2(man.exitCode == 0, man.output.constData());
    QCOMPARE(man.output.trimmed(), QByteArray("/usr/share/man/man6/futam.6.gz"));
}

void TestPackage::menuEntryStartsTheGameInUsrGames()
{
    QCOMPARE(menuCommand(), PackagedProgram);
}

void TestPackage::installedProgramShowsItsWindowAndExitsWithZero()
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
            && shot.pixelColor(RaceWindowLayout::LaneLeft + 300, RaceWindowLayout::StripTops[0] + 24)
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
    if (geteuid() != 0) {
        std::puts("SKIP: installing the package needs root");
        return SkipReturnCode;
    }
    // Test runs from other build folders on this machine install the same package.
    QLockFile lock(QDir::temp().filePath("futam-package-test.lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(15 * 60 * 1000)) {
        std::puts("FAIL: another package test held its lock for 15 minutes");
        return 1;
    }
    if (isInstalled(Package)) {
        std::puts("SKIP: futam is installed on this machine, and the test would remove it");
        return SkipReturnCode;
    }
    TestPackage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_package.moc"
