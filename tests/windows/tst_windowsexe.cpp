// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows program's file, futam.exe, as Windows sees it before it runs: a program of the GUI
// subsystem, which opens no console window, carrying the game's icon and its version.
#include "Version.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTest>

namespace {

QByteArray output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// A resource of the program, by its type's number, as wrestool extracts it: an icon as an .ico
// file, anything else as it is stored.
QByteArray resource(int type)
{
    const int GroupIcon = 14;
    QStringList arguments { QStringLiteral("--extract"), QStringLiteral("--type=%1").arg(type),
                            QStringLiteral(FUTAM_WINDOWS_PROGRAM) };
    if (type != GroupIcon)
        arguments.prepend(QStringLiteral("--raw"));
    return output(QStringLiteral("wrestool"), arguments);
}

QByteArray utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

class TestWindowsExe : public QObject
{
    Q_OBJECT

private slots:
    void opensNoConsole();
    void carriesTheGamesIcon_data();
    void carriesTheGamesIcon();
    void carriesItsVersion();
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
    QByteArray icon = resource(14);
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

void TestWindowsExe::carriesItsVersion()
{
    const QByteArray version = resource(16);
    QVERIFY(version.contains(utf16(QStringLiteral("ProductVersion"))));
    QVERIFY(version.contains(utf16(QStringLiteral("Futam"))));
    QVERIFY(version.contains(utf16(QStringLiteral(FUTAM_VERSION))));
}

QTEST_GUILESS_MAIN(TestWindowsExe)
#include "tst_windowsexe.moc"
