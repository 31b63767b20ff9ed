// SPDX-License-Identifier: GPL-2.0-or-later
// The real game where there is no session bus, as on a bare X server, over
// ssh -X or in a kiosk, with dbus-launch installed: it plays and closes, and
// leaves nothing behind, neither a process nor a file in the home.
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>
#include <unistd.h>

using namespace RaceWindowLayout;

class TestNoSessionBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsNothingAndWritesNothing();

private:
    XvfbServer display;
    GameLauncher game { display };
};

namespace {

// This process's children that are still alive, with their names, but for the
// X server: with this process a subreaper, that holds every orphan of the game.
QStringList livingChildren()
{
    QStringList children;
    const QByteArray self = QByteArray::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold spaces, the rest may not.
        const QByteArray line = stat.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        const QByteArray name = line.mid(line.indexOf('(') + 1, nameEnd - line.indexOf('(') - 1);
        if (fields.size() > 1 && fields[1] == self && fields[0] != "Z" && name != "Xvfb")
            children << QString::fromLocal8Bit(name);
    }
    return children;
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << entries.next();
    return files;
}

} // namespace

void TestNoSessionBus::initTestCase()
{
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void TestNoSessionBus::startsNothingAndWritesNothing()
{
    const QTemporaryDir home;
    const QTemporaryDir runtime;
    QVERIFY(home.isValid() && runtime.isValid());
    GameLauncher::Options options;
    options.environment = { { QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString() },
                            { QStringLiteral("XDG_RUNTIME_DIR"), runtime.path() },
                            { QStringLiteral("HOME"), home.path() } };
    QVERIFY2(game.start(options), qPrintable(game.error()));
    const quint32 window = game.window();
    X11Session::click(window, UpArrow);
    X11Session::click(window, Csiga);
    X11Session::click(window, Start);
    QVERIFY(X11Session::waitForScreenshot(
        window,
        [](const QImage &shot) {
            return countColour(shot, ResultArea, Won) + countColour(shot, ResultArea, Lost) > 20;
        },
        15000));
    QVERIFY2(game.close(), qPrintable(game.error()));

    QCOMPARE(livingChildren(), QStringList());
    QCOMPARE(filesUnder(home.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestNoSessionBus)
#include "tst_nosessionbus.moc"
