// SPDX-License-Identifier: GPL-2.0-or-later
// The real game on a Wayland desktop with no X server at all: a headless
// weston of the test's own, which places the window where it likes. The game
// must use Qt's Wayland platform, show its window there as it does on X, play
// a whole game over the accessibility bus, and exit with 0 when the
// compositor asks its window to close; when the compositor dies under it, it
// ends with one line and exit code 1.
#include "AccessibleRaceWindow.h"
#include "AtSpiClient.h"
#include "GameLauncher.h"
#include "RaceWindowLayout.h"
#include "WestonServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <optional>

using namespace RaceWindowLayout;

namespace {

constexpr QSize Screen(1024, 768);
constexpr QSize ClientArea(702, 431);

// The names of each lane's strip and racer on the accessibility bus, in lane order.
struct LaneNames
{
    const char *strip;
    const char *racer;
};
constexpr LaneNames Lanes[] = {
    { "Első pálya", "Polip" },
    { "Második pálya", "Csiga" },
    { "Harmadik pálya", "Jaguár" },
};

// The racers are black drawings on white; JPEG leaves the white a little off.
bool isLight(QColor colour)
{
    return colour.red() > 200 && colour.green() > 200 && colour.blue() > 200;
}

int countLight(const QImage &image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isLight(image.pixelColor(x, y));
    return count;
}

// The paths of the sockets that the process is connected to, as ss reports
// the peers of its Unix sockets.
QStringList connectedSocketPaths(qint64 processId)
{
    QProcess ss;
    ss.start(QStringLiteral("ss"), { "--unix", "--all", "--processes", "--no-header" });
    if (!ss.waitForFinished(10000) || ss.exitCode() != 0)
        return {};
    // Netid State Recv-Q Send-Q Local-Address Inode Peer-Address Peer-Inode [users:(...)]
    QHash<QString, QString> pathOfInode;
    QStringList peerInodes;
    const QString owner = QStringLiteral(",pid=%1,").arg(processId);
    const QStringList lines = QString::fromLocal8Bit(ss.readAllStandardOutput()).split('\n');
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 8)
            continue;
        pathOfInode.insert(fields.at(5), fields.at(4));
        if (fields.size() > 8 && fields.at(8).contains(owner))
            peerInodes << fields.at(7);
    }
    QStringList paths;
    for (const QString &inode : peerInodes)
        paths << pathOfInode.value(inode, QStringLiteral("?"));
    return paths;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void gameUsesQtsWaylandPlatform();
    void gameIsConnectedToTheCompositorAndToNoXServer();
    void compositorShowsTheWindowAsTheGames();
    void windowShowsTheLanesAndRacersInPlace();
    void playsAWholeGameThroughTheBus();
    void closingTheWindowFromTheCompositorExitsWithZero();
    void compositorDyingEndsTheGameWithOneLine_data();
    void compositorDyingEndsTheGameWithOneLine();

private:
    std::optional<WestonServer::Toplevel> gameWindow() const;
    // The window's client area in a screenshot of the whole screen, cut out
    // where the compositor says it is.
    QImage clientArea(const QImage &screen) const;
    // Screenshots until one shows what is asked; the last one taken either way.
    QImage waitForClientArea(const std::function<bool(const QImage &)> &shows) const;
    void checkRacers(const QImage &window) const;
    void save(const QImage &image, const QString &name) const;

    WestonServer display { Screen };
    GameLauncher game { display };
    std::unique_ptr<AtSpiClient> atspi;
    std::unique_ptr<AccessibleRaceWindow> raceWindow;
};

void TestWayland::initTestCase()
{
    // The compositor first, as on a desktop, where the accessibility bus
    // starts with the display already there.
    QVERIFY2(display.start(), qPrintable(display.error() + '\n' + display.log()));
    atspi = std::make_unique<AtSpiClient>();
    QVERIFY2(atspi->isConnected(), qPrintable(atspi->error()));
    GameLauncher::Options options;
    options.environment
        = { { QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1") } };
    QVERIFY2(game.start(options), qPrintable(game.error() + '\n' + display.log()));
    raceWindow = std::make_unique<AccessibleRaceWindow>(*atspi);
    QTRY_VERIFY_WITH_TIMEOUT(raceWindow->find(), 30000);
}

void TestWayland::cleanupTestCase()
{
    game.kill();
}

void TestWayland::gameUsesQtsWaylandPlatform()
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(game.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    // One plugin per shell integration up to Qt 6.10 (libqwayland-egl.so and so on), one for
    // all since.
    static const QRegularExpression wayland(QStringLiteral(R"(/platforms/libqwayland(-\w+)?\.so$)"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression xcb(QStringLiteral(R"(/platforms/libqxcb\.so$)"),
                                        QRegularExpression::MultilineOption);
    QVERIFY2(mapped.contains(wayland), "Qt's Wayland platform plugin is not loaded");
    QVERIFY2(!mapped.contains(xcb), "Qt's X platform plugin is loaded");
}

void TestWayland::gameIsConnectedToTheCompositorAndToNoXServer()
{
    const QStringList paths = connectedSocketPaths(game.processId());
    QVERIFY2(paths.contains(display.socketPath()), qPrintable(paths.join(", ")));
    for (const QString &path : paths)
        QVERIFY2(!path.contains(QStringLiteral(".X11-unix")), qPrintable(path));
}

void TestWayland::compositorShowsTheWindowAsTheGames()
{
    const std::optional<WestonServer::Toplevel> window = gameWindow();
    if (!window)
        QFAIL("weston shows no window of the game");
    QCOMPARE(window->processId, quint32(game.processId()));
    // The name of the desktop entry, by which a desktop finds the icon.
    QCOMPARE(window->appId, QStringLiteral("hu.futam.Futam"));
    QCOMPARE(window->content.size(), ClientArea);
    // Qt draws the title bar and the border itself: weston draws none.
    QVERIFY(window->frame.contains(window->content));
    QVERIFY(window->frame.top() < window->content.top());
    QVERIFY(QRect(QPoint(0, 0), Screen).contains(window->frame));
}

void TestWayland::windowShowsTheLanesAndRacersInPlace()
{
    const QImage window = waitForClientArea(
        [](const QImage &shot) { return shot.pixelColor(FinishLine) == White; });
    save(window, QStringLiteral("start"));
    QCOMPARE(window.size(), ClientArea);
    const QString fault = laneFault(window);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(countColour(window, BalanceLabel, White) > 10, "no white balance text");
    checkRacers(window);
}

void TestWayland::playsAWholeGameThroughTheBus()
{
    QString result;
    raceWindow->betAndRace(&result);
    if (QTest::currentTestFailed())
        return;

    const QColor colour = result == QStringLiteral("Nyertél") ? Won : Lost;
    const QImage window = waitForClientArea(
        [colour](const QImage &shot) { return countColour(shot, ResultArea, colour) > 20; });
    save(window, QStringLiteral("result"));
    QVERIFY2(countColour(window, ResultArea, colour) > 20, qPrintable(result));
    QVERIFY(countColour(window, BalanceArea, colour) > 10);
    checkRacers(window);
    if (QTest::currentTestFailed())
        return;

    // The first lane, in lane order, whose racer is past its finish line won.
    int winner = 0;
    for (int lane = 3; lane >= 1; --lane) {
        const QString strip = QString::fromUtf8(Lanes[lane - 1].strip);
        const QRect racer = atspi->extentsInWindow(
            raceWindow->control(strip, QString::fromUtf8(Lanes[lane - 1].racer)));
        const QRect finish
            = atspi->extentsInWindow(raceWindow->control(strip, QStringLiteral("Célvonal")));
        if (racer.left() > finish.left())
            winner = lane;
    }
    QVERIFY(winner != 0);
    QCOMPARE(winner == 2, result == QStringLiteral("Nyertél"));

    raceWindow->startNewGame();
}

void TestWayland::closingTheWindowFromTheCompositorExitsWithZero()
{
    QVERIFY2(game.close(), qPrintable(game.error()));
    QVERIFY(!gameWindow());
    QTRY_VERIFY(!raceWindow->isOnTheBus());
}

void TestWayland::compositorDyingEndsTheGameWithOneLine_data()
{
    QTest::addColumn<int>("restMs");
    QTest::newRow("as its window appears") << 0;
    QTest::newRow("at rest") << 1000;
}

// Qt's threads that read from the compositor each find the connection broken, and two of them
// said so in about one try of three; several tries, so that a second line would show.
void TestWayland::compositorDyingEndsTheGameWithOneLine()
{
    QFETCH(int, restMs);
    constexpr int Tries = 8;
    const QByteArray line("The Wayland connection broke. Did the Wayland compositor die?\n");
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        WestonServer compositor { Screen };
        GameLauncher dying { compositor };
        GameLauncher::Options options;
        options.keepErrors = true;
        QVERIFY2(dying.start(options), qPrintable(dying.error() + '\n' + compositor.log()));
        QTest::qWait(restMs);
        compositor.stop();
        QVERIFY2(dying.waitForExit(10000), qPrintable(dying.error()));
        const QByteArray errors = dying.errors();
        const QByteArray tried = QByteArray("try ") + QByteArray::number(attempt) + ": " + errors;
        QVERIFY2(dying.process().exitStatus() == QProcess::NormalExit, tried.constData());
        QCOMPARE(dying.process().exitCode(), 1);
        QVERIFY2(errors == line, tried.constData());
    }
}

std::optional<WestonServer::Toplevel> TestWayland::gameWindow() const
{
    for (const WestonServer::Toplevel &toplevel : display.toplevels()) {
        if (toplevel.title == QStringLiteral("Form1"))
            return toplevel;
    }
    return std::nullopt;
}

QImage TestWayland::clientArea(const QImage &screen) const
{
    const std::optional<WestonServer::Toplevel> window = gameWindow();
    return window ? screen.copy(window->content) : QImage();
}

QImage TestWayland::waitForClientArea(const std::function<bool(const QImage &)> &shows) const
{
    const QDeadlineTimer deadline(10000);
    QImage shot;
    do {
        shot = clientArea(display.screenshot());
        if (!shot.isNull() && shows(shot))
            break;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return shot;
}

// Each racer is drawn where the accessibility bus says its picture box is: a
// light picture on its black strip.
void TestWayland::checkRacers(const QImage &window) const
{
    for (int lane = 0; lane < 3; ++lane) {
        const QString stripName = QString::fromUtf8(Lanes[lane].strip);
        const QString racerName = QString::fromUtf8(Lanes[lane].racer);
        const QRect strip
            = atspi->extentsInWindow(raceWindow->control(QStringLiteral("Form1"), stripName));
        const QRect racer = atspi->extentsInWindow(raceWindow->control(stripName, racerName));
        QCOMPARE(strip.top(), StripTops[lane]);
        QCOMPARE(racer.top(), strip.top());
        QCOMPARE(racer.size(), QSize(73, 48));
        // Half of each picture is its white ground, and the strip is black just left of it.
        QVERIFY2(countLight(window, racer) > racer.width() * racer.height() / 2,
                 qPrintable(racerName));
        const QPoint beside(racer.left() - 2, racer.center().y());
        if (beside.x() > strip.left() + 1 && beside.x() < strip.left() + 536)
            QVERIFY2(window.pixelColor(beside) == Black, qPrintable(racerName));
    }
}

void TestWayland::save(const QImage &image, const QString &name) const
{
    image.save(QDir(QStringLiteral(FUTAM_SCREENSHOT_DIR))
                   .filePath(QStringLiteral("tst_wayland-%1.png").arg(name)));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
