// SPDX-License-Identifier: GPL-2.0-or-later
// The files that the plain build's install rules lay out and that the Debian package a packager
// builds holds: each where it belongs, a copy of its source where it has one, the program with no
// library search path, no address of a domain that is not ours, and the package's fields.
#include "PackageTest.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace PackageTest;

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installLaysOutExactlyTheseFiles();
    void installedFileIsItsSource_data();
    void installedFileIsItsSource();
    void packageHoldsTheSameFilesUnderUsrGames();
    void programHasNoLibrarySearchPath_data();
    void programHasNoLibrarySearchPath();
    void noAddressOfADomainWeDoNotOwn_data();
    void noAddressOfADomainWeDoNotOwn();
    void packageField_data();
    void packageField();

private:
    QTemporaryDir work;
    QString prefix;
    QString packagePath;
    QString unpacked;
};

void TestPackage::initTestCase()
{
    QVERIFY(work.isValid());
    prefix = work.filePath("prefix");
    const Run install = run("cmake", { "--install", BuildDir, "--prefix", prefix });
    QVERIFY2(install.exitCode == 0, install.output.constData());

    // Built by the test package_reproducible, as a packager builds it.
    packagePath = PackageTest::packagePath();
    QVERIFY2(QFile::exists(packagePath), qPrintable(packagePath));
    unpacked = work.filePath("unpacked");
    const Run unpack = run("dpkg-deb", { "--extract", packagePath, unpacked });
    QVERIFY2(unpack.exitCode == 0, unpack.output.constData());
}

void TestPackage::installLaysOutExactlyTheseFiles()
{
    QCOMPARE(filesUnder(prefix), expectedPaths(Layout::Installed));
    QVERIFY(QFileInfo(prefix + "/bin/futam").isExecutable());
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

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestPackage test;
    return PackageTest::exec(test, argc, argv);
}

#include "tst_package.moc"
