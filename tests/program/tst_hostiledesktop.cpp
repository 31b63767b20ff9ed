// SPDX-License-Identifier: GPL-2.0-or-later
// The real game on a desktop that gets in its way: a bus that is not one, a
// session manager or a bus that takes the connection and never answers, a
// wrong platform, a scale from any setting that leaves no sensible window, a
// display of 8 bits a pixel, too few file descriptors, too little memory, an X
// server that never answers. Each time it either plays and closes with 0, or
// ends at once with one line that names the cause and a failure code; and it
// leaves nothing behind, neither a process nor a file in the home, the
// runtime or the temporary folder.
#include "GameLauncher.h"
#include "LeftBehind.h"
#include "RaceWindowLayout.h"
#include "X11Session.h"
#include "XvfbServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>
#include <utility>

using namespace LeftBehind;
using namespace RaceWindowLayout;

namespace {

enum class Outcome { Plays, Fails, PlaysOrFails };

// A socket that takes connections into its queue and never answers one.
class SilentListener
{
public:
    SilentListener() = default;
    ~SilentListener()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;

    bool listenLocal(const QString &path)
    {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        return m_socket >= 0
            && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_socket, 8) == 0;
    }

    // On the loopback at this port, or at one the system picks for 0.
    bool listenTcp(quint16 port = 0)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        socklen_t length = sizeof address;
        if (m_socket < 0
            || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_socket, 8) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            ::close(m_socket);
            m_socket = -1;
            return false;
        }
        m_port = ntohs(address.sin_port);
        return true;
    }

    quint16 port() const { return m_port; }

    // Whether anybody has connected since it began to listen.
    bool wasContacted() const
    {
        const int flags = ::fcntl(m_socket, F_GETFL);
        ::fcntl(m_socket, F_SETFL, flags | O_NONBLOCK);
        const int accepted = ::accept(m_socket, nullptr, nullptr);
        if (accepted < 0)
            return false;
        ::close(accepted);
        return true;
    }

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

// Runs its action when it goes, however the row ends.
class AtEnd
{
public:
    explicit AtEnd(std::function<void()> action) : m_action(std::move(action)) { }
    ~AtEnd() { m_action(); }
    AtEnd(const AtEnd &) = delete;
    AtEnd &operator=(const AtEnd &) = delete;

private:
    std::function<void()> m_action;
};

// Without a runtime folder, or with one it cannot make, Qt 6.4 says so in one
// line as the application is built; Qt 6.8 says nothing.
QString qtRuntimeFolderLine(const QString &what)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return QStringLiteral("QStandardPaths: ") + what;
#else
    Q_UNUSED(what);
    return {};
#endif
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestHostileDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void playsOrNamesTheCause_data();
    void playsOrNamesTheCause();
    void silentXServerIsNamedWithinTheTimeOut();

private:
    XvfbServer display;
    GameLauncher game { display };
};

void TestHostileDesktop::initTestCase()
{
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void TestHostileDesktop::cleanup()
{
    game.kill();
    endLivingChildren();
}

void TestHostileDesktop::playsOrNamesTheCause_data()
{
    // What the fixture puts in place: "bus file", "foreign bus socket", "silent bus",
    // "silent session manager", "Xft.dpi <n>" in the display's X resources, an "8-bit display"
    // or "8-bit grey display" of the row's own instead of the 24-bit one, or nothing. In the
    // environment, {silent} is the silent socket's path, {port} the silent session manager's
    // port and {temporary} the game's temporary folder.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("environment");
    // A limit put on the game with ulimit, such as "-n 10"; none if empty.
    QTest::addColumn<QString>("limit");
    QTest::addColumn<Outcome>("outcome");
    // What the one line on stderr must hold, or empty when stderr must be.
    QTest::addColumn<QString>("line");

    const QString noBus = QStringLiteral("DBUS_SESSION_BUS_ADDRESS=");
    const QString oneLineOff = QStringLiteral("futam: the %1 does not answer; the screen reader "
                                              "link is off");
    QTest::newRow("runtime bus is a regular file")
        << "bus file" << QStringList { noBus } << QString() << Outcome::Plays << QString();
    QTest::newRow("runtime bus is a socket of another user")
        << "foreign bus socket" << QStringList { noBus } << QString() << Outcome::Plays
        << QString();
    QTest::newRow("session manager that never answers")
        << "silent session manager"
        << QStringList { noBus, QStringLiteral("SESSION_MANAGER=tcp/127.0.0.1:{port}") }
        << QString() << Outcome::Plays << QString();
    QTest::newRow("session manager that refuses")
        << "" << QStringList { noBus, QStringLiteral("SESSION_MANAGER=local/nohost:/nonexistent") }
        << QString() << Outcome::Plays << QString();
    QTest::newRow("session manager out of reach")
        << "" << QStringList { noBus, QStringLiteral("SESSION_MANAGER=tcp/192.0.2.1:7") }
        << QString() << Outcome::Plays << QString();
    QTest::newRow("session bus that never answers")
        << "silent bus"
        << QStringList { QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path={silent}") }
        << QString() << Outcome::Plays << oneLineOff.arg(QStringLiteral("session bus"));
    QTest::newRow("accessibility bus that never answers")
        << "silent bus"
        << QStringList { noBus, QStringLiteral("AT_SPI_BUS_ADDRESS=unix:path={silent}") }
        << QString() << Outcome::Plays << oneLineOff.arg(QStringLiteral("accessibility bus"));
    QTest::newRow("no runtime folder")
        << "" << QStringList { noBus, QStringLiteral("XDG_RUNTIME_DIR=") } << QString()
        << Outcome::Plays << qtRuntimeFolderLine(QStringLiteral("XDG_RUNTIME_DIR not set"));
    QTest::newRow("runtime folder missing")
        << "" << QStringList { noBus, QStringLiteral("XDG_RUNTIME_DIR={temporary}/runtime") }
        << QString() << Outcome::Plays << QString();
    QTest::newRow("runtime folder that cannot be made")
        << ""
        << QStringList { noBus, QStringLiteral("XDG_RUNTIME_DIR={temporary}/missing/runtime") }
        << QString() << Outcome::Plays
        << qtRuntimeFolderLine(QStringLiteral("error creating runtime directory"));
    QTest::newRow("platform Qt has not got")
        << "" << QStringList { noBus, QStringLiteral("QT_QPA_PLATFORM=nonesuch") } << QString()
        << Outcome::Fails << QStringLiteral("Qt has no platform \"nonesuch\" (QT_QPA_PLATFORM)");
    QTest::newRow("scale 0") << "" << QStringList { noBus, QStringLiteral("QT_SCALE_FACTOR=0") }
                             << QString() << Outcome::Fails
                             << QStringLiteral("QT_SCALE_FACTOR is \"0\"");
    QTest::newRow("scale -2") << "" << QStringList { noBus, QStringLiteral("QT_SCALE_FACTOR=-2") }
                              << QString() << Outcome::Fails
                              << QStringLiteral("QT_SCALE_FACTOR is \"-2\"");
    // The window is 702 x 431 pixels at scale 1; Qt draws it whole from a scale of 1, and on the
    // 1024 x 768 screen it may be twice the screen's width at most: a scale of 2.91.
    const QString tooSmall = QStringLiteral("futam: the scale of %1 (%2) is too small: the game "
                                            "needs a scale of at least 1\n");
    const QString tooLarge = QStringLiteral("futam: the scale of %1 (%2) is too large: ");
    for (const char *factor : { "0.0001", "1e-10", "1e-300", "0.5" }) {
        const QString setting = QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(factor);
        QTest::addRow("scale %s", factor)
            << "" << QStringList { noBus, setting } << QString() << Outcome::Fails
            << tooSmall.arg(QLatin1String(factor), setting);
    }
    QTest::newRow("scale 2.92") << ""
                                << QStringList { noBus, QStringLiteral("QT_SCALE_FACTOR=2.92") }
                                << QString() << Outcome::Fails
                                << tooLarge.arg(QStringLiteral("2.92"),
                                                QStringLiteral("QT_SCALE_FACTOR=2.92"))
            + QStringLiteral("the game's window would be 2050 x 1259 pixels, and on this "
                             "1024 x 768 screen the game takes a scale of at most 2.91\n");
    for (const char *factor : { "1000", "1e6" }) {
        const QString setting = QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(factor);
        QTest::addRow("scale %s", factor)
            << "" << QStringList { noBus, setting } << QString() << Outcome::Fails
            << tooLarge.arg(QString::number(QByteArray(factor).toDouble()), setting);
    }
    // Qt 6.8 and later pass over a screen factor this small: the window then shows at a scale
    // the game takes, and plays.
    QTest::newRow("screen scale 0.0001")
        << "" << QStringList { noBus, QStringLiteral("QT_SCREEN_SCALE_FACTORS=0.0001") }
        << QString() << Outcome::PlaysOrFails
        << tooSmall.arg(QStringLiteral("0.0001"), QStringLiteral("QT_SCREEN_SCALE_FACTORS=0.0001"));
    QTest::newRow("screen scale 50")
        << "" << QStringList { noBus, QStringLiteral("QT_SCREEN_SCALE_FACTORS=50") } << QString()
        << Outcome::Fails
        << tooLarge.arg(QStringLiteral("50"), QStringLiteral("QT_SCREEN_SCALE_FACTORS=50"));
    // Qt takes the scale from the font's DPI: 96 is scale 1.
    QTest::newRow("font DPI 100000")
        << "" << QStringList { noBus, QStringLiteral("QT_FONT_DPI=100000") } << QString()
        << Outcome::Fails
        << tooLarge.arg(QStringLiteral("1041.67"), QStringLiteral("QT_FONT_DPI=100000"));
    for (const int dpi : { 9600, 2880 }) {
        QTest::addRow("Xft.dpi %d", dpi)
            << QStringLiteral("Xft.dpi %1").arg(dpi) << QStringList { noBus } << QString()
            << Outcome::Fails
            << tooLarge.arg(QString::number(dpi / 96), QStringLiteral("Xft.dpi: %1").arg(dpi));
    }
    // Qt rounds a scale below 1 from the DPI up to 1.
    QTest::newRow("Xft.dpi 72") << "Xft.dpi 72" << QStringList { noBus } << QString()
                                << Outcome::Plays << QString();
    const QString eightBits = QStringLiteral("futam: the display has 8 bits a pixel, on which "
                                             "Qt cannot draw; the game needs a display of 16 or "
                                             "24 bits a pixel\n");
    QTest::newRow("8-bit display")
        << "8-bit display" << QStringList { noBus } << QString() << Outcome::Fails << eightBits;
    QTest::newRow("8-bit grey display") << "8-bit grey display" << QStringList { noBus }
                                        << QString() << Outcome::Fails << eightBits;
    QTest::newRow("ten file descriptors")
        << "" << QStringList { noBus } << QStringLiteral("-n 10") << Outcome::Fails
        << QStringLiteral("only 10 files may be open (ulimit -n)");
    QTest::newRow("file descriptors enough for the game")
        << "" << QStringList { noBus } << QStringLiteral("-n 40") << Outcome::Plays << QString();
#ifndef FUTAM_SANITIZE
    // The sanitizers reserve more address space than any of these limits.
    for (const int megabytes : { 100, 150, 250, 300, 350, 500 }) {
        QTest::addRow("address space %d MB", megabytes)
            << "" << QStringList { noBus } << QStringLiteral("-v %1").arg(megabytes * 1024)
            << Outcome::PlaysOrFails
            << QStringLiteral("futam: out of memory; the game cannot go on");
    }
#endif
}

void TestHostileDesktop::playsOrNamesTheCause()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, environment);
    QFETCH(QString, limit);
    QFETCH(Outcome, outcome);
    QFETCH(QString, line);

    const QTemporaryDir home;
    const QTemporaryDir runtime;
    const QTemporaryDir temporary;
    const QTemporaryDir fixtures;
    QVERIFY(home.isValid() && runtime.isValid() && temporary.isValid() && fixtures.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    SilentListener silent;
    const QString silentPath = fixtures.filePath(QStringLiteral("silent"));
    const QString runtimeBus = runtime.filePath(QStringLiteral("bus"));
    if (fixture == QLatin1String("bus file")) {
        QFile bus(runtimeBus);
        QVERIFY(bus.open(QIODevice::WriteOnly));
    } else if (fixture == QLatin1String("foreign bus socket")) {
        if (getuid() != 0)
            QSKIP("Only root can give a socket to another user");
        QVERIFY(silent.listenLocal(runtimeBus));
        constexpr uid_t Nobody = 65534;
        QCOMPARE(::chown(QFile::encodeName(runtimeBus).constData(), Nobody, Nobody), 0);
    } else if (fixture == QLatin1String("silent bus")) {
        QVERIFY(silent.listenLocal(silentPath));
    } else if (fixture == QLatin1String("silent session manager")) {
        QVERIFY(silent.listenTcp());
    }
    // X11Session's tools and the fixtures find the display through DISPLAY, which a display
    // of the row's own takes over while it lives.
    const AtEnd backToTheSharedDisplay([this] {
        if (display.isRunning())
            qputenv("DISPLAY", display.display().toLatin1());
    });
    std::optional<XvfbServer> ownDisplay;
    std::optional<GameLauncher> ownGame;
    GameLauncher *launcher = &game;
    if (fixture.startsWith(QLatin1String("8-bit"))) {
        const bool grey = fixture.contains(QLatin1String("grey"));
        // Xvfb's class 1, GrayScale: the one 8-bit visual Qt 6 has a pixel format for.
        const QStringList greyVisual { QStringLiteral("-cc"), QStringLiteral("1") };
        constexpr int FewBits = 8;
        ownDisplay.emplace(QSize(1280, 1024), FewBits, grey ? greyVisual : QStringList());
        ownGame.emplace(*ownDisplay);
        launcher = &*ownGame;
    }
    const AtEnd noResources([this, fixture] {
        if (fixture.startsWith(QLatin1String("Xft.dpi")) && display.isRunning())
            X11Session::setResources({});
    });
    if (fixture.startsWith(QLatin1String("Xft.dpi"))) {
        QVERIFY2(display.isRunning() || display.start(), qPrintable(display.error()));
        X11Session::setResources(
            QStringLiteral("Xft.dpi:\t%1\n").arg(fixture.section(QLatin1Char(' '), 1)).toLatin1());
    }
    const QStringList fixtureFiles = filesUnder(runtime.path());

    GameLauncher::Options options;
    options.keepErrors = true;
    options.startTimeoutMs = 20000;
    options.environment = { { QStringLiteral("XDG_RUNTIME_DIR"), runtime.path() },
                            { QStringLiteral("HOME"), home.path() },
                            { QStringLiteral("TMPDIR"), temporary.path() } };
    for (QString variable : std::as_const(environment)) {
        variable.replace(QStringLiteral("{silent}"), silentPath);
        variable.replace(QStringLiteral("{port}"), QString::number(silent.port()));
        variable.replace(QStringLiteral("{temporary}"), temporary.path());
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        options.environment.append({ variable.left(equals), variable.mid(equals + 1) });
    }
    if (!limit.isEmpty())
        options.wrapper = { QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("ulimit %1 && exec \"$0\"").arg(limit) };

    // Under a memory limit the game may also end with its line once its window is up.
    bool played = false;
    if (launcher->start(options)) {
        QVERIFY2(outcome != Outcome::Fails, "the game showed its window");
        const WindowId window = launcher->window();
        X11Session::placeBet(window);
        played = X11Session::waitForScreenshot(window, resultShown, 15000).has_value();
        if (played)
            QVERIFY2(launcher->close(), qPrintable(launcher->error()));
        else
            QVERIFY2(launcher->waitForExit(5000), "the window hangs");
    }
    QVERIFY2(!launcher->isRunning(), qPrintable(launcher->error()));
    const QString errors = QString::fromLocal8Bit(launcher->errors());
    if (played) {
        QVERIFY2(outcome != Outcome::Fails, "the game played");
        if (outcome == Outcome::PlaysOrFails || line.isEmpty()) {
            QCOMPARE(errors, QString());
        } else {
            QCOMPARE(errors.count(QLatin1Char('\n')), 1);
            QVERIFY2(errors.contains(line) && errors.endsWith(QLatin1Char('\n')),
                     qPrintable(errors));
        }
    } else {
        QVERIFY2(outcome != Outcome::Plays,
                 qPrintable(launcher->error() + QLatin1Char(' ') + errors));
        QCOMPARE(launcher->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher->process().exitCode(), 1);
        QCOMPARE(errors.count(QLatin1Char('\n')), 1);
        QVERIFY2(errors.endsWith(QLatin1Char('\n')), qPrintable(errors));
        QVERIFY2(errors.contains(line), qPrintable(errors));
    }
    if (fixture == QLatin1String("silent session manager"))
        QVERIFY2(!silent.wasContacted(), "the game connected to the session manager");
    QCOMPARE(livingChildren(), QStringList());
    QCOMPARE(filesUnder(home.path()), QStringList());
    QCOMPARE(filesUnder(temporary.path()), QStringList());
    QCOMPARE(filesUnder(runtime.path()), fixtureFiles);
}

// A stopped X server takes the connection and never answers it; the game
// once waited for it for good. A socket that listens and never answers is one.
void TestHostileDesktop::silentXServerIsNamedWithinTheTimeOut()
{
    SilentListener server;
    constexpr quint16 X11Port = 6000;
    int number = 0;
    while (number < 50 && !server.listenTcp(X11Port + 50 + number))
        ++number;
    QVERIFY2(number < 50, "no free X display port");
    const QString silentDisplay = QStringLiteral("127.0.0.1:%1").arg(50 + number);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), silentDisplay);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString());
    QProcess silentGame;
    silentGame.setProcessEnvironment(environment);
    silentGame.start(QStringLiteral(FUTAM_BINARY), {});
    QVERIFY(silentGame.waitForFinished(60000));

    const QString errors = QString::fromLocal8Bit(silentGame.readAllStandardError());
    QCOMPARE(silentGame.exitStatus(), QProcess::NormalExit);
    QCOMPARE(silentGame.exitCode(), 1);
    QCOMPARE(errors,
             QStringLiteral("futam: the display \"%1\" did not answer within 15 seconds\n")
                 .arg(silentDisplay));
}

QTEST_GUILESS_MAIN(TestHostileDesktop)
#include "tst_hostiledesktop.moc"
