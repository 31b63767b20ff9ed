// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows program's file, futam.exe, as Windows sees it before it runs: a program of the GUI
// subsystem, which opens no console window, carrying the game's icon and its version; and the
// installer's, with its version and a manifest that tells Windows how to run it.
#include "Version.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QByteArray output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

const int GroupIcon = 14;
const int Version = 16;
const int Manifest = 24;

// A resource of a file, the program's unless told, by its type's number, as wrestool extracts
// it: an icon as an .ico file, anything else as it is stored.
QByteArray resource(int type, const QString &file = QStringLiteral(FUTAM_WINDOWS_PROGRAM))
{
    QStringList arguments { QStringLiteral("--extract"), QStringLiteral("--type=%1").arg(type),
                            file };
    if (type != GroupIcon)
        arguments.prepend(QStringLiteral("--raw"));
    return output(QStringLiteral("wrestool"), arguments);
}

QByteArray utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The value of a string of a version resource: in its String block, the key in UTF-16 ends in a
// zero, and the value follows it after the zeros that align it.
QString versionString(const QByteArray &version, const QString &key)
{
    qsizetype at = version.indexOf(utf16(key) + QByteArray(2, '\0'));
    if (at < 0)
        return {};
    at += (key.size() + 1) * 2;
    while (at + 1 < version.size() && version[at] == '\0' && version[at + 1] == '\0')
        at += 2;
    QString value;
    for (; at + 1 < version.size() && (version[at] != '\0' || version[at + 1] != '\0'); at += 2)
        value.append(QChar(static_cast<char16_t>(static_cast<uchar>(version[at])
                                                 | static_cast<uchar>(version[at + 1]) << 8)));
    return value;
}

} // namespace

class TestWindowsExe : public QObject
{
    Q_OBJECT

private slots:
    void opensNoConsole();
    void carriesTheGamesIcon_data();
    void carriesTheGamesIcon();
    void carriesItsVersion_data();
    void carriesItsVersion();
    void installerDeclaresItsWindows();
};

void TestWindowsExe::opensNoConsole()
{
    const QByteArray headers
        = output(QStringLiteral("x86_64-w64-mingw32-objdump"),
                 { QStringLiteral("-p"), QStringLiteral(FUTAM_WINDOWS_PROGRAM) });
    QVERIFY(headers.contains("Subsystem\t\t00000002\t(Windows GUI)"));
    // Nothing of X11 or D-Bus.
    QVERIFY(!headers.contains("xcb"));
    QVERIFY(!headers.contains("dbus"));
}

void TestWindowsExe::carriesTheGamesIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32") << 32;
    QTest::newRow("48") << 48;
}

// Each picture of the icon is the window's icon picture of that size: three blue buildings.
void TestWindowsExe::carriesTheGamesIcon()
{
    QFETCH(int, size);
    QByteArray icon = resource(GroupIcon);
    QBuffer buffer(&icon);
    QImageReader reader(&buffer, "ico");
    QImage found;
    for (int index = 0; index < reader.imageCount() && found.isNull(); ++index) {
        reader.jumpToImage(index);
        const QImage image = reader.read();
        if (image.size() == QSize(size, size))
            found = image;
    }
    QVERIFY2(!found.isNull(), qPrintable(QStringLiteral("no %1 x %1 picture").arg(size)));
    const QImage expected(QStringLiteral(FUTAM_ICON_DIR "/futam-%1.png").arg(size));
    QVERIFY(!expected.isNull());
    QCOMPARE(found.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

void TestWindowsExe::carriesItsVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("program") << QStringLiteral(FUTAM_WINDOWS_PROGRAM);
    QTest::newRow("installer") << QStringLiteral(FUTAM_WINDOWS_INSTALLER);
}

// What Windows shows in the file's properties, and what it tells the player's security software.
void TestWindowsExe::carriesItsVersion()
{
    QFETCH(QString, file);
    const QByteArray version = resource(Version, file);
    QCOMPARE(versionString(version, QStringLiteral("ProductName")), QStringLiteral("Futam"));
    QCOMPARE(versionString(version, QStringLiteral("ProductVersion")),
             QStringLiteral(FUTAM_VERSION));
    QCOMPARE(versionString(version, QStringLiteral("FileVersion")), QStringLiteral(FUTAM_VERSION));
    QCOMPARE(versionString(version, QStringLiteral("CompanyName")),
             QStringLiteral("Futam developers"));
}

// The installer asks for an administrator, as it installs for every user; it draws itself at the
// screen's scale rather than blurred by Windows' stretching; and it names the Windows versions
// it was made for, Windows 10 and 11 among them, so that none runs it in an old one's
// compatibility mode.
void TestWindowsExe::installerDeclaresItsWindows()
{
    QXmlStreamReader manifest(resource(Manifest, QStringLiteral(FUTAM_WINDOWS_INSTALLER)));
    QString level;
    QString dpiAware;
    QStringList supported;
    while (!manifest.atEnd()) {
        if (manifest.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (manifest.name() == QLatin1String("requestedExecutionLevel"))
            level = manifest.attributes().value(QLatin1String("level")).toString();
        else if (manifest.name() == QLatin1String("supportedOS"))
            supported.append(manifest.attributes().value(QLatin1String("Id")).toString());
        else if (manifest.name() == QLatin1String("dpiAware"))
            dpiAware = manifest.readElementText().trimmed();
    }
    QVERIFY2(!manifest.hasError(), qPrintable(manifest.errorString()));
    QCOMPARE(level, QStringLiteral("requireAdministrator"));
    QCOMPARE(dpiAware, QStringLiteral("true"));
    QVERIFY2(supported.contains(QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")),
             qPrintable(supported.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(TestWindowsExe)
#include "tst_windowsexe.moc"
