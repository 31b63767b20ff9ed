// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows installer and uninstaller under Wine with the game installed already, each case in
// a Wine prefix of its own, the dialogs driven with the keys a player would press: an upgrade
// over a running game waits until the player closes it and then replaces every file in the same
// folder; a silent one waits a while for the game to end, and otherwise ends with an error having
// changed nothing; cancelling a reinstall on any page leaves the game as it was, and it still
// starts; an uninstall while the game runs removes nothing.
#include "ChildProcess.h"
#include "WindowsInstall.h"
#include "WinePrefix.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

using WindowsInstall::InstallDir;
using WindowsInstall::Shortcut;
using WindowsInstall::UninstallKey;
const QString Uninstaller = QStringLiteral("C:\\Program Files\\Futam\\Uninstall.exe");
// Put at the end of every installed file, so that a file the installer wrote is told from the
// one it found; Windows and the game read nothing there.
const QByteArray Marker = QByteArrayLiteral("futam-test-marker");
// NSIS's exit code when the player cancels; ours when a silent run finds the game running.
const int Cancelled = 1;
const int GameStillRunning = 2;

// The dialogs of the installer and the uninstaller, and their message boxes, all titled so.
QList<WindowId> setupWindows()
{
    QList<WindowId> windows;
    const QByteArray ids = ChildProcess::output(
        QStringLiteral("xdotool"),
        { "search", "--all", "--onlyvisible", "--name", "^Futam (Setup|Uninstall)" });
    for (const QByteArray &id : ids.split('\n'))
        if (!id.isEmpty())
            windows.append(WindowId(id.toUInt()));
    return windows;
}

// A window of those that is not one of `known`, as soon as one appears.
WindowId newSetupWindow(const QList<WindowId> &known, int timeoutMs = 60000)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        for (const WindowId window : setupWindows())
            if (!known.contains(window))
                return window;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return {};
}

// The Welcome and Finish pages have the tall blue picture at their left, the other pages not.
bool showsWizardPicture(const QImage &page)
{
    const QPoint inPicture(40, 200);
    if (!page.rect().contains(inPicture))
        return false;
    const QColor colour = page.pixelColor(inPicture);
    return colour.blue() > 100 && colour.red() < 60;
}

// The processes whose command line holds this text, by their ids.
QStringList processesWith(const QByteArray &text)
{
    QStringList found;
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &id : ids) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(id));
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(text))
            found.append(id);
    }
    return found;
}

// The lines of one registry export that the other does not have, to show what changed.
QString registryChanges(const QStringList &before, const QStringList &after)
{
    const QSet<QString> old(before.begin(), before.end());
    const QSet<QString> now(after.begin(), after.end());
    const QSet<QString> added = now - old;
    const QSet<QString> removed = old - now;
    return QStringLiteral("added: %1; removed: %2")
        .arg(QStringList(added.begin(), added.end()).join(QLatin1String(" | ")),
             QStringList(removed.begin(), removed.end()).join(QLatin1String(" | ")));
}

} // namespace

class TestWindowsReinstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void upgradesOverRunningGameOnceClosed();
    void silentUpgradeOverRunningGame_data();
    void silentUpgradeOverRunningGame();
    void cancelledReinstallKeepsGame_data();
    void cancelledReinstallKeepsGame();
    void uninstallWhileRunningRemovesNothing_data();
    void uninstallWhileRunningRemovesNothing();

private:
    // A Wine prefix of the test's own with the game installed anew, silently, every file marked.
    bool installGame(const QString &name);
    void markInstalledFiles();
    // How many of the installed files carry the marker, and how many there are.
    QPair<int, int> markedFiles() const;
    // The game, started from its shortcut; its process id, or 0 when no window came.
    qint64 startGame(WindowId *window);
    static bool closeGame(WindowId window, qint64 processId);
    // The installer, not silent, running on its own.
    void startInstaller(QProcess &installer, const QStringList &arguments = {});
    bool entryAndShortcutThere();
    int wine(const QStringList &arguments);

    XvfbServer display;
    std::unique_ptr<WinePrefix> prefix;
};

void TestWindowsReinstall::initTestCase()
{
    QVERIFY2(display.start(), qPrintable(display.error()));
}

void TestWindowsReinstall::cleanup()
{
    // Its destructor ends every program of the prefix, a game left running by a failure too;
    // the next case installs the game anew.
    prefix.reset();
}

bool TestWindowsReinstall::installGame(const QString &name)
{
    prefix = std::make_unique<WinePrefix>(QStringLiteral(FUTAM_WINE_PREFIX "-") + name);
    if (!prefix->prepare(display.clientEnvironment())) {
        qWarning("%s", qPrintable(prefix->error()));
        return false;
    }
    if (QFile::exists(prefix->driveC(InstallDir + "/Uninstall.exe"))) {
        wine({ Uninstaller, QStringLiteral("/S") });
        prefix->waitForIdle();
    }
    if (wine({ QStringLiteral(FUTAM_WINDOWS_INSTALLER), QStringLiteral("/S") }) != 0)
        return false;
    prefix->waitForIdle();
    markInstalledFiles();
    return markedFiles().first > 10;
}

void TestWindowsReinstall::markInstalledFiles()
{
    QDirIterator installed(prefix->driveC(InstallDir), QDir::Files, QDirIterator::Subdirectories);
    while (installed.hasNext()) {
        QFile file(installed.next());
        if (file.open(QIODevice::ReadOnly) && !file.readAll().endsWith(Marker)) {
            file.close();
            if (file.open(QIODevice::Append))
                file.write(Marker);
        }
    }
}

QPair<int, int> TestWindowsReinstall::markedFiles() const
{
    int marked = 0;
    int all = 0;
    QDirIterator installed(prefix->driveC(InstallDir), QDir::Files, QDirIterator::Subdirectories);
    while (installed.hasNext()) {
        QFile file(installed.next());
        ++all;
        if (file.open(QIODevice::ReadOnly) && file.readAll().endsWith(Marker))
            ++marked;
    }
    return { marked, all };
}

qint64 TestWindowsReinstall::startGame(WindowId *window)
{
    if (wine({ QStringLiteral("start"), QStringLiteral("/unix"), prefix->driveC(Shortcut) }) != 0)
        return 0;
    *window = X11Session::findWindow(QStringLiteral("Form1"), 120000);
    if (!*window)
        return 0;
    const QByteArray id = X11Session::windowProcess(*window);
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(id)));
    if (!commandLine.open(QIODevice::ReadOnly)
        || !commandLine.readAll().contains("C:\\Program Files\\Futam\\futam.exe"))
        return 0;
    return id.toLongLong();
}

bool TestWindowsReinstall::closeGame(WindowId window, qint64 processId)
{
    X11Session::requestClose(window);
    const QString process = QStringLiteral("/proc/%1").arg(processId);
    const QDeadlineTimer deadline(30000);
    while (QFile::exists(process) && !deadline.hasExpired())
        QThread::msleep(100);
    return !QFile::exists(process);
}

void TestWindowsReinstall::startInstaller(QProcess &installer, const QStringList &arguments)
{
    installer.setProcessEnvironment(prefix->environment(display.clientEnvironment()));
    installer.setProcessChannelMode(QProcess::ForwardedChannels);
    installer.start(QStringLiteral("wine"),
                    QStringList { QStringLiteral(FUTAM_WINDOWS_INSTALLER) } + arguments);
    ChildProcess::endWithTest(installer);
}

bool TestWindowsReinstall::entryAndShortcutThere()
{
    return wine({ QStringLiteral("reg"), QStringLiteral("query"), UninstallKey,
                  QStringLiteral("/v"), QStringLiteral("InstallLocation") })
        == 0
        && QFile::exists(prefix->driveC(Shortcut));
}

int TestWindowsReinstall::wine(const QStringList &arguments)
{
    return prefix->run(display.clientEnvironment(), arguments, 300000);
}

// The player runs the installer of the same version while playing: it goes Welcome, Licence, and
// then, with no page to choose a folder, says that Futam must be closed; nothing is written
// before the game is closed and Retry chosen. The last page's "Run Futam" starts the new game.
void TestWindowsReinstall::upgradesOverRunningGameOnceClosed()
{
    QVERIFY(installGame(QStringLiteral("upgrade")));
    WindowId game;
    const qint64 gameProcess = startGame(&game);
    QVERIFY(gameProcess);

    QProcess installer;
    startInstaller(installer);
    const WindowId wizard = newSetupWindow({});
    QVERIFY2(wizard, "no installer window");
    QVERIFY(X11Session::waitForScreenshot(wizard, showsWizardPicture, 30000));
    X11Session::key(wizard, QStringLiteral("Return"));
    QVERIFY(X11Session::waitForScreenshot(
        wizard, [](const QImage &page) { return !showsWizardPicture(page); }, 30000));
    X11Session::key(wizard, QStringLiteral("Return"));
    const WindowId message = newSetupWindow({ wizard });
    QVERIFY2(message, "the installer did not say that Futam runs");
    QCOMPARE(markedFiles().first, markedFiles().second);

    QVERIFY(closeGame(game, gameProcess));
    X11Session::key(message, QStringLiteral("Return"));
    QVERIFY(X11Session::waitForScreenshot(wizard, showsWizardPicture, 120000));
    QCOMPARE(markedFiles().first, 0);
    QVERIFY(entryAndShortcutThere());

    X11Session::key(wizard, QStringLiteral("Return"));
    QVERIFY(installer.waitForFinished(60000));
    QCOMPARE(installer.exitCode(), 0);
    const WindowId newGame = X11Session::findWindow(QStringLiteral("Form1"), 120000);
    QVERIFY2(newGame, "Run Futam started no game");
    const QByteArray newProcess = X11Session::windowProcess(newGame);
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(newProcess)));
    QVERIFY(commandLine.open(QIODevice::ReadOnly));
    QVERIFY(commandLine.readAll().contains("C:\\Program Files\\Futam\\futam.exe"));
    QVERIFY(closeGame(newGame, newProcess.toLongLong()));
}

void TestWindowsReinstall::silentUpgradeOverRunningGame_data()
{
    QTest::addColumn<int>("gameEndsAfterMs");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("game ends while the installer waits") << 3000 << 0;
    QTest::newRow("game keeps running") << -1 << GameStillRunning;
}

// A silent install reports success only for files it wrote: it waits for a running game to end,
// and when it does not, ends with an error, every file as it was.
void TestWindowsReinstall::silentUpgradeOverRunningGame()
{
    QFETCH(int, gameEndsAfterMs);
    QFETCH(int, exitCode);
    QVERIFY(installGame(QStringLiteral("silent")));
    markInstalledFiles();
    WindowId game;
    const qint64 gameProcess = startGame(&game);
    QVERIFY(gameProcess);

    QProcess installer;
    startInstaller(installer, { QStringLiteral("/S") });
    if (gameEndsAfterMs >= 0) {
        QThread::msleep(gameEndsAfterMs);
        QVERIFY(closeGame(game, gameProcess));
    }
    QVERIFY(installer.waitForFinished(120000));
    QCOMPARE(installer.exitCode(), exitCode);
    const QPair<int, int> marked = markedFiles();
    QCOMPARE(marked.first, exitCode == 0 ? 0 : marked.second);
    QVERIFY(entryAndShortcutThere());
    if (gameEndsAfterMs < 0) {
        QVERIFY2(QFile::exists(QStringLiteral("/proc/%1").arg(gameProcess)),
                 "the installer ended the game");
        QVERIFY(closeGame(game, gameProcess));
    }
}

void TestWindowsReinstall::cancelledReinstallKeepsGame_data()
{
    // Enter on each page but the last, where Escape cancels; a page's Cancel asks whether to
    // quit, which Enter answers Yes, the message that Futam runs does not.
    QTest::addColumn<int>("pagesPassed");
    QTest::addColumn<bool>("gameRunning");
    QTest::newRow("Welcome") << 0 << false;
    QTest::newRow("Licence") << 1 << false;
    QTest::newRow("Futam is running") << 2 << true;
}

void TestWindowsReinstall::cancelledReinstallKeepsGame()
{
    QFETCH(int, pagesPassed);
    QFETCH(bool, gameRunning);
    QVERIFY(installGame(QStringLiteral("cancel")));
    const QStringList registryBefore = prefix->registry(display.clientEnvironment());
    QVERIFY(!registryBefore.isEmpty());
    WindowId game;
    qint64 gameProcess = 0;
    if (gameRunning) {
        gameProcess = startGame(&game);
        QVERIFY(gameProcess);
    }

    QProcess installer;
    startInstaller(installer);
    const WindowId wizard = newSetupWindow({});
    QVERIFY2(wizard, "no installer window");
    QVERIFY(X11Session::waitForScreenshot(wizard, showsWizardPicture, 30000));
    for (int page = 0; page < pagesPassed && page < 2; ++page) {
        X11Session::key(wizard, QStringLiteral("Return"));
        if (page == 0)
            QVERIFY(X11Session::waitForScreenshot(
                wizard, [](const QImage &shown) { return !showsWizardPicture(shown); }, 30000));
    }
    if (gameRunning) {
        const WindowId message = newSetupWindow({ wizard });
        QVERIFY2(message, "the installer did not say that Futam runs");
        X11Session::key(message, QStringLiteral("Escape"));
    } else {
        X11Session::key(wizard, QStringLiteral("Escape"));
        const WindowId question = newSetupWindow({ wizard });
        QVERIFY2(question, "Cancel did not ask whether to quit");
        X11Session::key(question, QStringLiteral("Return"));
    }
    QVERIFY(installer.waitForFinished(60000));
    QCOMPARE(installer.exitCode(), Cancelled);
    if (gameRunning)
        QVERIFY(closeGame(game, gameProcess));
    prefix->waitForIdle();

    const QPair<int, int> marked = markedFiles();
    QCOMPARE(marked.first, marked.second);
    const QStringList registryAfter = prefix->registry(display.clientEnvironment());
    QVERIFY2(registryAfter == registryBefore,
             qPrintable(registryChanges(registryBefore, registryAfter)));
    QVERIFY(entryAndShortcutThere());
    WindowId restarted;
    const qint64 restartedProcess = startGame(&restarted);
    QVERIFY2(restartedProcess, "the game does not start after the cancelled reinstall");
    QVERIFY(closeGame(restarted, restartedProcess));
}

void TestWindowsReinstall::uninstallWhileRunningRemovesNothing_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("told, and cancelled") << false;
    QTest::newRow("silent") << true;
}

// The uninstaller, as Installed apps starts it, runs from a copy of itself; the copy says that
// Futam runs, or, silent, waits for it a while, and removes nothing.
void TestWindowsReinstall::uninstallWhileRunningRemovesNothing()
{
    QFETCH(bool, silent);
    QVERIFY(installGame(QStringLiteral("uninstall")));
    const QStringList registryBefore = prefix->registry(display.clientEnvironment());
    QVERIFY(!registryBefore.isEmpty());
    const QPair<int, int> filesBefore = markedFiles();
    WindowId game;
    const qint64 gameProcess = startGame(&game);
    QVERIFY(gameProcess);

    QStringList arguments { Uninstaller };
    if (silent)
        arguments.append(QStringLiteral("/S"));
    QCOMPARE(wine(arguments), 0);
    if (!silent) {
        const WindowId confirm = newSetupWindow({});
        QVERIFY2(confirm, "no uninstaller window");
        X11Session::key(confirm, QStringLiteral("Return"));
        const WindowId message = newSetupWindow({ confirm });
        QVERIFY2(message, "the uninstaller did not say that Futam runs");
        X11Session::key(message, QStringLiteral("Escape"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(processesWith("\\Un.exe").isEmpty(), 60000);

    QCOMPARE(markedFiles(), filesBefore);
    const QStringList registryAfter = prefix->registry(display.clientEnvironment());
    QVERIFY2(registryAfter == registryBefore,
             qPrintable(registryChanges(registryBefore, registryAfter)));
    QVERIFY(entryAndShortcutThere());
    QVERIFY2(QFile::exists(QStringLiteral("/proc/%1").arg(gameProcess)),
             "the uninstaller ended the game");
    QVERIFY(closeGame(game, gameProcess));
}

QTEST_GUILESS_MAIN(TestWindowsReinstall)
#include "tst_windowsreinstall.moc"
