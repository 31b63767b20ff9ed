// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "ChildProcess.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// What the tests of the install rules and of the Debian package share: the
// files the install lays out, where the package puts them, the built package,
// and the tools that read them.
namespace PackageTest {

extern const QString BuildDir;
extern const QString SourceDir;
extern const QString PackageDir;
extern const QString Package;
// The package is installed under /usr, with the game where Debian puts games.
extern const QString PackagedProgram;
extern const QString DesktopEntry;

using Run = ChildProcess::Result;

// Standard output and error together; exit code -1 when the program could
// not start, crashed or took too long.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 180000);
// "installed", "config-files", "half-installed"...; empty when dpkg does not know it.
QString dpkgStatus(const QString &package);
// This machine's Debian architecture, which the package is built for.
QString architecture();
bool isInstalled(const QString &package);
// Every package on the machine with its version and state, one a line.
QStringList machinePackages();
QStringList filesUnder(const QString &root);
QByteArray contents(const QString &path);
// The contents, unpacked if it is gzipped, as a reader of the file sees it.
QByteArray readableContents(const QString &path);
// The package that the test package_reproducible built, as a packager builds it.
QString packagePath();

struct InstalledFile
{
    // Relative to the prefix, as the plain build's install rules lay it out.
    QString path;
    // The file it is a copy of; none for what is built.
    QString source;
    // A full licence text, which the package leaves to /usr/share/common-licenses.
    bool licenceText = false;
};

const QList<InstalledFile> &expectedFiles();

enum class Layout { Installed, Packaged };

// Where a file of the list lies in the package, relative to /usr.
QString packagedPath(const QString &path);
QStringList expectedPaths(Layout layout);
// A test's rows of the files that are copies of a source, with their paths and sources.
void fileRows(Layout layout);

// Runs the test as root only, one package test on this machine at a time (test runs from other
// build folders install the same package), and not where futam is installed, which the test
// would remove; else the test is skipped with ctest's code for it.
int exec(QObject &test, int argc, char *argv[]);

} // namespace PackageTest
