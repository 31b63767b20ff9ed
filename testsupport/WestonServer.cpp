// SPDX-License-Identifier: GPL-2.0-or-later
#include "WestonServer.h"

#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

// A bare name, which Wayland resolves inside XDG_RUNTIME_DIR. The server's --socket, the clients'
// WAYLAND_DISPLAY and socketPath() must agree on it, and since each server has a runtime folder of
// its own, two tests can use it at the same time.
const QString SocketName = QStringLiteral("futam");
const int StartTimeoutMs = 30000;
const int ClientTimeoutMs = 10000;

// Reads four captures in a row, from number `first` on, as the left, top, right and bottom of a
// box. The second corner is taken as lying just outside the box, while QRect counts its bottom
// right point as inside, hence the - 1: "(10, 20) -> (110, 70)" becomes 100 by 50 at (10, 20).
QRect boxFrom(const QRegularExpressionMatch &match, int first)
{
    const auto at = [&match, first](int index) { return match.captured(first + index).toInt(); };
    return QRect(QPoint(at(0), at(1)), QPoint(at(2) - 1, at(3) - 1));
}

} // namespace

WestonServer::WestonServer(QSize screen) : m_screen(screen) { }

// Stopping here gives weston the chance to end on SIGTERM. The members then go in reverse order of
// declaration, so the process object is gone before the runtime folder is deleted.
WestonServer::~WestonServer()
{
    stop();
}

bool WestonServer::start()
{
    // Wayland wants the runtime folder to be the user's own, mode 0700, as
    // QTemporaryDir makes it.
    m_runtimeDir = std::make_unique<QTemporaryDir>();
    if (!m_runtimeDir->isValid()) {
        m_error = QStringLiteral("no runtime folder: ") + m_runtimeDir->errorString();
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    environment.remove(QStringLiteral("DISPLAY"));
    // After an earlier start() this process's own environment names our socket too, so this has to
    // go on a restart as well.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_server.setProcessEnvironment(environment);
    // weston logs to its standard error.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // A file rather than a pipe: log() can read it while weston runs and also after it has ended,
    // as long as the runtime folder is kept.
    m_server.setStandardOutputFile(m_runtimeDir->filePath(QStringLiteral("weston.log")));
    ChildProcess::endWithTest(m_server);
    // --no-config: no weston.ini of the user's; --idle-time=0: the screen
    // never fades out on a slow run.
    m_server.start(
        QStringLiteral("weston"),
        { "--backend=headless-backend.so", "--use-pixman",
          QStringLiteral("--width=%1").arg(m_screen.width()),
          QStringLiteral("--height=%1").arg(m_screen.height()), "--socket=" + SocketName,
          "--no-config", "--idle-time=0", "--debug",
          QStringLiteral("--modules=%1").arg(QStringLiteral(FUTAM_WESTON_CLOSE_MODULE)) });
    // This tells only that the program was launched; its socket may not be there yet, which is why
    // the loop below asks weston itself.
    if (!m_server.waitForStarted()) {
        m_error = QStringLiteral("cannot start weston: ") + m_server.errorString();
        return false;
    }
    // Ready once its desktop shell has put up the background, so that every
    // screenshot shows the same desktop.
    const QDeadlineTimer deadline(StartTimeoutMs);
    // Each round runs weston-debug once. Until weston answers, the output lacks the text and the
    // loop goes on. The deadline is looked at only between rounds, so a slow client can carry the
    // wait past it.
    while (!debugStream(QStringLiteral("scene-graph")).contains("background for output")) {
        if (m_server.state() != QProcess::Running || deadline.hasExpired()) {
            m_error = QStringLiteral("weston did not start:\n") + log();
            stop();
            return false;
        }
        QThread::msleep(50);
    }
    // Clients that this process starts without clientEnvironment() find it here.
    qputenv("XDG_RUNTIME_DIR", m_runtimeDir->path().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", SocketName.toLocal8Bit());
    return true;
}

bool WestonServer::isRunning() const
{
    return m_server.state() == QProcess::Running;
}

// Does nothing when weston is not running, so it can be called twice, as by a test and then the
// destructor. The runtime folder stays, which keeps log() readable.
void WestonServer::stop()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
}

// Built afresh from this process's environment at each call. Before start() has made the runtime
// folder, XDG_RUNTIME_DIR is left as inherited.
QProcessEnvironment WestonServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (m_runtimeDir)
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Nothing that would lead the client to an X server, or to another shell.
    environment.remove(QStringLiteral("DISPLAY"));
    // libwayland prefers this inherited descriptor to WAYLAND_DISPLAY, so a leftover one would
    // override the socket name set above.
    environment.remove(QStringLiteral("WAYLAND_SOCKET"));
    environment.remove(QStringLiteral("QT_WAYLAND_SHELL_INTEGRATION"));
    // Without the client's own decorations, a window's frame and content would no longer differ.
    environment.remove(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
    return environment;
}

WindowId WestonServer::findWindow(const QString &title, qint64 processId, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // The scene is read at least once, even with a timeout of 0. A processId of 0 accepts any
    // process; the first match wins, and since the result is a process id, two windows of one
    // process give equal results.
    do {
        for (const Toplevel &toplevel : toplevels()) {
            if (toplevel.title == title && (processId == 0 || toplevel.processId == processId))
                return WindowId(toplevel.processId);
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return {};
}

// The window does not choose what gets closed; it only serves to check the reply, and a mismatch
// is warned about rather than returned.
void WestonServer::requestClose(WindowId window) const
{
    const QByteArray closed = debugStream(QStringLiteral("close-toplevels"));
    // The text before the number and the line end after it make the match exact: process 12 is not
    // found in a line that ends in ", PID 123" or ", PID 112".
    if (!closed.contains(QByteArrayLiteral(", PID ") + QByteArray::number(window.value()) + '\n'))
        qWarning("weston did not close the window of process %u: %s", window.value(),
                 closed.constData());
}

// Parses weston's scene graph as text. Both heading patterns capture the process id, title and app
// id as 1, 2 and 3, so one piece of code serves both; a missing title or app id comes out empty.
QList<WestonServer::Toplevel> WestonServer::toplevels() const
{
    // A view's heading as weston 10 to 14 write it, and as weston 16 does.
    static const QRegularExpression views[] = {
        QRegularExpression(QStringLiteral(
            R"(^\tView \d+ \(role xdg_toplevel, PID (\d+), surface ID \d+, top-level window)"
            R"((?: '(.*)')?(?: of (\S+))?, 0x[0-9a-f]+\):$)")),
        QRegularExpression(
            QStringLiteral(R"(^\tView [\d-]+ \(role xdg_toplevel, PID (\d+), 'top-level window)"
                           R"((?: '(.*)')?(?: of (\S+))?'\):$)")),
    };
    static const QRegularExpression position(
        QStringLiteral(R"(^\t\tposition: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)$)"));
    static const QRegularExpression opaque(
        QStringLiteral(R"(^\t\t\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]$)"));

    QList<Toplevel> found;
    // The lines after a view's heading describe that view, until the next one.
    Toplevel *current = nullptr;
    const QStringList lines
        = QString::fromUtf8(debugStream(QStringLiteral("scene-graph"))).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("\tView "))) {
            // Forgets the last window at every heading, so that the lines of a view that is no
            // top-level window, such as the background, do not overwrite its boxes.
            current = nullptr;
            QRegularExpressionMatch match;
            for (const QRegularExpression &view : views) {
                match = view.match(line);
                if (match.hasMatch())
                    break;
            }
            if (match.hasMatch()) {
                found.append(
                    { match.captured(2), match.captured(3), match.captured(1).toUInt(), {}, {} });
                // Points into the list, whose elements may move when it grows; it is set again
                // after each append and so never outlives one.
                current = &found.last();
            }
        } else if (!current) {
            continue;
        } else if (const QRegularExpressionMatch match = position.match(line); match.hasMatch()) {
            current->frame = boxFrom(match, 1);
        } else if (const QRegularExpressionMatch match = opaque.match(line); match.hasMatch()) {
            current->content = boxFrom(match, 1);
        } else if (line == QStringLiteral("\t\t[fully opaque]")) {
            // This line carries no box of its own, so the frame must have been read from the
            // position line before it.
            current->content = current->frame;
        }
    }
    return found;
}

QImage WestonServer::screenshot() const
{
    // The picture is found by being the only PNG in a folder made for this one call. The image is
    // loaded into memory before the folder is deleted on return.
    QTemporaryDir pictures;
    QProcessEnvironment environment = clientEnvironment();
    environment.insert(QStringLiteral("XDG_PICTURES_DIR"), pictures.path());
    ChildProcess::output(QStringLiteral("weston-screenshooter"), {},
                         { .environment = environment, .timeoutMs = ClientTimeoutMs });
    const QStringList files = QDir(pictures.path()).entryList({ QStringLiteral("*.png") });
    if (files.size() != 1)
        return {};
    return QImage(pictures.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
}

QString WestonServer::socketPath() const
{
    return m_runtimeDir ? m_runtimeDir->filePath(SocketName) : QString();
}

QString WestonServer::log() const
{
    if (!m_runtimeDir)
        return {};
    QFile file(m_runtimeDir->filePath(QStringLiteral("weston.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// Each call runs the tool anew, so callers that wait for a change have to call again.
QByteArray WestonServer::debugStream(const QString &scope) const
{
    return ChildProcess::output(
        QStringLiteral("weston-debug"), { scope },
        { .environment = clientEnvironment(), .timeoutMs = ClientTimeoutMs });
}
