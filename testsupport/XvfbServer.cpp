// SPDX-License-Identifier: GPL-2.0-or-later
#include "XvfbServer.h"

#include "ChildProcess.h"
#include "X11Session.h"

#include <QDeadlineTimer>

namespace {

const int StartTimeoutMs = 30000;

} // namespace

XvfbServer::XvfbServer(QSize screen, int depth, const QStringList &options)
    : m_screen(screen),
      m_depth(depth),
      m_options(options)
{
}

XvfbServer::~XvfbServer()
{
    kill();
}

bool XvfbServer::start()
{
    ChildProcess::endWithTest(m_server);
    // -noreset: by default the server resets each time its last client
    // leaves, and refuses a client that connects just then, which a loaded
    // machine makes likely.
    m_server.start(
        QStringLiteral("Xvfb"),
        QStringList {
            "-displayfd", "1", "-screen", "0",
            QStringLiteral("%1x%2x%3").arg(m_screen.width()).arg(m_screen.height()).arg(m_depth),
            "-nolisten", "tcp", "-noreset" }
            + m_options);
    if (!m_server.waitForStarted()) {
        m_error = QStringLiteral("cannot start Xvfb: ") + m_server.errorString();
        return false;
    }
    // Xvfb writes the display's number once it takes clients.
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!m_server.canReadLine() && m_server.state() == QProcess::Running
           && !deadline.hasExpired())
        m_server.waitForReadyRead(100);
    const QByteArray number = m_server.readLine().trimmed();
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb did not start: ")
            + QString::fromLocal8Bit(m_server.readAllStandardError());
        kill();
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number);
    // xdotool, import and xcb_connect in this process find the server here.
    qputenv("DISPLAY", m_display.toLatin1());
    return true;
}

bool XvfbServer::isRunning() const
{
    return !m_display.isEmpty() && m_server.state() == QProcess::Running;
}

void XvfbServer::stop()
{
    kill();
}

void XvfbServer::kill()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished();
    }
    m_display.clear();
}

QProcessEnvironment XvfbServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // Qt would take these over DISPLAY.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

WindowId XvfbServer::findWindow(const QString &title, qint64 processId, int timeoutMs) const
{
    return X11Session::findWindow(title, timeoutMs, processId);
}

void XvfbServer::requestClose(WindowId window) const
{
    X11Session::requestClose(window);
}
