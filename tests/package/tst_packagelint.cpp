// SPDX-License-Identifier: GPL-2.0-or-later
// The Debian package as Debian's tools judge it: lintian finds nothing, and hardening-check finds
// the program hardened as dpkg-buildflags asks, down to each object it is linked from.
#include "PackageTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace PackageTest;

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

} // namespace

class TestPackageLint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lintianFindsNothing();
    void packagedProgramIsHardened();
    void packagedProgramsObjectsCarryTheControlFlowProtectionAskedFor();

private:
    QTemporaryDir work;
    QString unpacked;
};

void TestPackageLint::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY2(QFile::exists(packagePath()), qPrintable(packagePath()));
    unpacked = work.filePath("unpacked");
    const Run unpack = run("dpkg-deb", { "--extract", packagePath(), unpacked });
    QVERIFY2(unpack.exitCode == 0, unpack.output.constData());
}

// Not a tag at any level, experimental ones included.
void TestPackageLint::lintianFindsNothing()
{
    const Run lintian
        = run("lintian",
              { "--no-cfg", "--display-info", "--pedantic", "--display-experimental", "--fail-on",
                "error,warning,info,pedantic,experimental,override", packagePath() });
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
void TestPackageLint::packagedProgramIsHardened()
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
void TestPackageLint::packagedProgramsObjectsCarryTheControlFlowProtectionAskedFor()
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

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestPackageLint test;
    return PackageTest::exec(test, argc, argv);
}

#include "tst_packagelint.moc"
