// SPDX-License-Identifier: GPL-2.0-or-later
#include "PackageTest.h"

#include "Version.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QTest>

#include <unistd.h>

#include <cstdio>

namespace {

// Runs the Debian tools, reads files and holds the one table of expected files for the install and
// package tests. The dpkg queries are built on run, and their text is cut down to what a test can
// compare. expectedPaths and fileRows both derive from expectedFiles, so a file is entered there
// once for both layouts. exec stands before the tests themselves: it checks for root, takes the
// machine-wide lock and looks for an installed futam, in that order, before Qt Test starts.
const int SkipReturnCode = 77;

} // namespace

namespace PackageTest {

// The header's extern declarations give these constants external linkage; a const at namespace
// scope would otherwise be visible in this file only.
const QString BuildDir = QStringLiteral(FUTAM_BUILD_DIR);
const QString SourceDir = QStringLiteral(FUTAM_SOURCE_DIR);
const QString PackageDir = QStringLiteral(FUTAM_PACKAGE_DIR);
const QString Package = QStringLiteral("futam");
const QString PackagedProgram = QStringLiteral("/usr/games/futam");
const QString DesktopEntry = QStringLiteral("/usr/share/applications/hu.futam.Futam.desktop");

Run run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    return ChildProcess::run(program, arguments, { .withErrors = true, .timeoutMs = timeoutMs });
}

QString dpkgStatus(const QString &package)
{
    // The format has no newline, so the output can be compared whole. For a package it does not
    // know, dpkg-query prints an error that starts with its own name, and run returns that with
    // the output; both this and "not-installed" become an empty string.
    const QByteArray status = run("dpkg-query", { "-W", "-f=${db:Status-Status}", package }).output;
    return status == "not-installed" || status.startsWith("dpkg-query:") ? QString()
                                                                         : QString(status);
}

QString architecture()
{
    // The output ends in a newline, which would otherwise end up in the file name that packagePath
    // builds.
    return QString::fromUtf8(run("dpkg", { "--print-architecture" }).output).trimmed();
}

bool isInstalled(const QString &package)
{
    // A package that was removed but left its settings has the status "config-files" and does not
    // count as installed.
    return dpkgStatus(package) == QStringLiteral("installed");
}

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
    // Hidden and System also bring in dot files and entries such as broken links, so that nothing
    // unexpected in the tree goes unlisted.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order; sorted, the list can be compared directly with
    // expectedPaths.
    files.sort();
    return files;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers have to
// check for emptiness before they compare.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray readableContents(const QString &path)
{
    if (!path.endsWith(QStringLiteral(".gz")))
        return contents(path);
    return ChildProcess::output("gzip", { "-dc", path });
}

QString packagePath()
{
    // Version 1.0.0 on amd64 gives futam_1.0.0_amd64.deb. One arg call fills all three places at
    // once, so a percent sign in the folder's name is not taken for a place marker.
    return QStringLiteral("%1/futam_%2_%3.deb")
        .arg(PackageDir, QStringLiteral(FUTAM_VERSION), architecture());
}

const QList<InstalledFile> &expectedFiles()
{
    // Built on the first call and kept to the end of the program, so the returned reference stays
    // valid. Of the 15 entries, 4 have no source and 3 are licence texts.
    static const QList<InstalledFile> files {
        { "bin/futam", {} },
        { "share/man/man6/futam.6.gz", {} },
        { "share/applications/hu.futam.Futam.desktop", "app/data/hu.futam.Futam.desktop" },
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

QString packagedPath(const QString &path)
{
    // Only the program moves; the other paths are the same in both layouts.
    return path == QStringLiteral("bin/futam") ? QStringLiteral("games/futam") : path;
}

// Gives all 15 paths for the installed layout and 12 for the package, which goes without the 3
// licence texts.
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

void fileRows(Layout layout)
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");
    for (const InstalledFile &file : expectedFiles()) {
        // Files without a source have nothing to be compared with, which leaves 11 rows for the
        // installed layout and 8 for the package.
        if (!file.source.isEmpty() && (layout == Layout::Installed || !file.licenceText))
            QTest::newRow(qPrintable(file.path)) << file.path << file.source;
    }
}

int exec(QObject &test, int argc, char *argv[])
{
    if (geteuid() != 0) {
        std::puts("SKIP: installing the package needs root");
        return SkipReturnCode;
    }
    // Test runs from other build folders on this machine install the same package.
    QLockFile lock(QDir::temp().filePath("futam-package-test.lock"));
    // By default a lock older than 30 seconds may be taken for stale and removed by another
    // process; a package test can hold it for longer.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(15 * 60 * 1000)) {
        std::puts("FAIL: another package test held its lock for 15 minutes");
        return 1;
    }
    // Asked only once the lock is held: before that, a futam installed by another test run could
    // be mistaken for the machine's own.
    if (isInstalled(Package)) {
        std::puts("SKIP: futam is installed on this machine, and the test would remove it");
        return SkipReturnCode;
    }
    // The lock is a local object, so it is held until all tests have run and is released on
    // return.
    return QTest::qExec(&test, argc, argv);
}

} // namespace PackageTest
