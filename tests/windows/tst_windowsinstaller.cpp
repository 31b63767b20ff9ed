// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows installer under Wine, in a Wine prefix of the test's own: a silent install puts
// the game under Program Files with its licences, as text files, and nothing that only Linux
// uses, an entry in Installed apps with what Windows reads there and one Start menu shortcut,
// which starts the game; and a silent uninstall leaves no file, shortcut or registry key that
// was not there before.
#include "WindowsInstall.h"
#include "WinePrefix.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

using WindowsInstall::InstallDir;
using WindowsInstall::Shortcut;
using WindowsInstall::UninstallKey;

} // namespace

class TestWindowsInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsStartsAndUninstalls();

private:
    // The values of the entry that Installed apps shows, each with the type Windows reads.
    void checkUninstallEntry();
    // Every file and folder on drive C:, with its path there.
    QSet<QString> filesOnDriveC() const;
    // The registry of the machine and of the user, as "wine reg export" writes them.
    QStringList registry();
    int wine(const QStringList &arguments, QByteArray *output = nullptr);

    XvfbServer display;
    WinePrefix prefix { QStringLiteral(FUTAM_WINE_PREFIX) };
};

void TestWindowsInstaller::initTestCase()
{
    QVERIFY2(display.start(), qPrintable(display.error()));
    QVERIFY2(prefix.prepare(display.clientEnvironment()), qPrintable(prefix.error()));
    // A run that failed half way may have left the game installed.
    if (QFile::exists(prefix.driveC(InstallDir + "/Uninstall.exe"))) {
        wine({ QStringLiteral("C:\\Program Files\\Futam\\Uninstall.exe"), QStringLiteral("/S") });
        prefix.waitForIdle();
    }
}

void TestWindowsInstaller::installsStartsAndUninstalls()
{
    const QSet<QString> filesBefore = filesOnDriveC();
    const QStringList registryBefore = registry();
    QVERIFY(!registryBefore.isEmpty());

    QCOMPARE(wine({ QStringLiteral(FUTAM_WINDOWS_INSTALLER), QStringLiteral("/S") }), 0);
    prefix.waitForIdle();
    for (const QString file :
         { "futam.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libjpeg-62.dll",
           "libstdc++-6.dll", "platforms/qwindows.dll", "Uninstall.exe", "licences/COPYING.txt",
           "licences/fonts/LGPL-2.1.txt", "licences/fonts/GPL-2.txt",
           "licences/qt/LICENSES/LGPL-3.0-only.txt", "licences/qt/SOURCE.txt",
           "licences/libjpeg/README.ijg.txt", "licences/libjpeg/SOURCE.txt" })
        QVERIFY2(QFile::exists(prefix.driveC(InstallDir + '/' + file)), qPrintable(file));
    // Every licence opens on a double-click; the compiler's runtime libraries carry GCC's
    // runtime library exception and winpthreads' own notice.
    QDirIterator licences(prefix.driveC(InstallDir + "/licences"), QDir::Files,
                          QDirIterator::Subdirectories);
    QByteArray runtimeNotices;
    while (licences.hasNext()) {
        const QString file = licences.next();
        QVERIFY2(file.endsWith(QLatin1String(".txt")), qPrintable(file));
        if (file.contains(QLatin1String("/licences/mingw-runtime/"))) {
            QFile notice(file);
            QVERIFY(notice.open(QIODevice::ReadOnly));
            runtimeNotices += notice.readAll();
        }
    }
    QVERIFY(runtimeNotices.contains("GCC RUNTIME LIBRARY EXCEPTION"));
    QVERIFY(runtimeNotices.contains("Files: mingw-w64-libraries/winpthreads/*"));
    for (const QString dll : { "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll" })
        QVERIFY2(runtimeNotices.contains(dll.toLatin1()), qPrintable(dll));
    // One shortcut: Installed apps uninstalls the game.
    QCOMPARE(QDir(QFileInfo(prefix.driveC(Shortcut)).path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("Futam.lnk") });
    checkUninstallEntry();
    // Nothing that only a Linux desktop uses.
    QDirIterator installed(prefix.driveC(InstallDir), QDir::Files, QDirIterator::Subdirectories);
    while (installed.hasNext()) {
        const QString file = installed.next();
        for (const char *linuxOnly :
             { ".desktop", ".metainfo.xml", ".6.gz", "hicolor", ".png", ".svg" })
            QVERIFY2(!file.contains(QLatin1String(linuxOnly)), qPrintable(file));
    }

    // The shortcut starts the installed game, which closes as it is asked to. Wine's "start"
    // does not wait for a shortcut's program, so the game is known by its window's process.
    QCOMPARE(wine({ QStringLiteral("start"), QStringLiteral("/unix"), prefix.driveC(Shortcut) }),
             0);
    const WindowId window = X11Session::findWindow(QStringLiteral("Form1"), 120000);
    QVERIFY2(window, "the shortcut started no game");
    const QByteArray pid = X11Session::windowProcess(window);
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(pid)));
    QVERIFY2(!pid.isEmpty() && commandLine.open(QIODevice::ReadOnly), pid.constData());
    QVERIFY2(commandLine.readAll().contains("C:\\Program Files\\Futam\\futam.exe"),
             pid.constData());
    X11Session::requestClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(commandLine.fileName()), 30000);
    prefix.waitForIdle();

    QCOMPARE(
        wine({ QStringLiteral("C:\\Program Files\\Futam\\Uninstall.exe"), QStringLiteral("/S") }),
        0);
    prefix.waitForIdle();
    // The uninstaller runs from a copy of itself in the user's temporary folder, which Windows
    // deletes when it next starts, as Wine's wineboot -r does; the empty folder that held it
    // stays there.
    QCOMPARE(wine({ QStringLiteral("wineboot"), QStringLiteral("-r") }), 0);
    prefix.waitForIdle();
    QSet<QString> left = filesOnDriveC() - filesBefore;
    left.removeIf([this](const QString &entry) {
        return entry.contains(QLatin1String("/Temp/~nsu"))
            && QDir(prefix.driveC(entry)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
    });
    QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.begin(), left.end()).join(", ")));
    const QStringList registryAfter = registry();
    QVERIFY(!registryAfter.isEmpty());
    const QSet<QString> before(registryBefore.begin(), registryBefore.end());
    const QSet<QString> after(registryAfter.begin(), registryAfter.end());
    const QSet<QString> added = after - before;
    const QSet<QString> removed = before - after;
    QVERIFY2(added.isEmpty() && removed.isEmpty(),
             qPrintable(
                 QStringLiteral("added: %1; removed: %2")
                     .arg(QStringList(added.begin(), added.end()).join(QLatin1String(" | ")),
                          QStringList(removed.begin(), removed.end()).join(QLatin1String(" | ")))));
}

void TestWindowsInstaller::checkUninstallEntry()
{
    QByteArray output;
    QCOMPARE(wine({ QStringLiteral("reg"), QStringLiteral("query"), UninstallKey }, &output), 0);
    // reg query writes each value as "    name    type    data".
    QHash<QString, QStringList> values;
    for (const QString &line :
         QString::fromLocal8Bit(output).split(QRegularExpression("[\\r\\n]+"))) {
        const QStringList fields = line.trimmed().split(QStringLiteral("    "));
        if (fields.size() == 3)
            values.insert(fields[0], { fields[1], fields[2] });
    }
    const struct
    {
        const char *name;
        const char *type;
        const char *data;
    } expected[] = {
        { "DisplayName", "REG_SZ", "Futam" },
        { "DisplayVersion", "REG_SZ", FUTAM_VERSION },
        { "Publisher", "REG_SZ", "Futam developers" },
        { "DisplayIcon", "REG_SZ", "C:\\Program Files\\Futam\\futam.exe" },
        { "InstallLocation", "REG_SZ", "C:\\Program Files\\Futam" },
        { "UninstallString", "REG_SZ", "\"C:\\Program Files\\Futam\\Uninstall.exe\"" },
        { "NoModify", "REG_DWORD", "0x1" },
        { "NoRepair", "REG_DWORD", "0x1" },
    };
    for (const auto &value : expected)
        QCOMPARE(values.value(QLatin1String(value.name)),
                 (QStringList { QLatin1String(value.type), QString::fromUtf8(value.data) }));
    // The size of the installed files, in KB.
    const QStringList size = values.value(QStringLiteral("EstimatedSize"));
    QCOMPARE(size.value(0), QStringLiteral("REG_DWORD"));
    qint64 bytes = 0;
    QDirIterator installed(prefix.driveC(InstallDir), QDir::Files, QDirIterator::Subdirectories);
    while (installed.hasNext())
        bytes += QFileInfo(installed.next()).size();
    bool isNumber = false;
    const qint64 kilobytes = size.value(1).toLongLong(&isNumber, 0);
    QVERIFY2(isNumber && qAbs(kilobytes - bytes / 1024) <= bytes / 1024 / 20,
             qPrintable(QStringLiteral("%1 KB for %2 bytes").arg(size.value(1)).arg(bytes)));
}

QSet<QString> TestWindowsInstaller::filesOnDriveC() const
{
    QSet<QString> files;
    const QString root = prefix.driveC();
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        files.insert(entries.next().mid(root.size()));
    return files;
}

QStringList TestWindowsInstaller::registry()
{
    return prefix.registry(display.clientEnvironment());
}

int TestWindowsInstaller::wine(const QStringList &arguments, QByteArray *output)
{
    return prefix.run(display.clientEnvironment(), arguments, 300000, output);
}

QTEST_GUILESS_MAIN(TestWindowsInstaller)
#include "tst_windowsinstaller.moc"
