// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameLauncher.h"

#include "ChildProcess.h"
#include "DisplayServer.h"

#include <QDeadlineTimer>

namespace {

// Runs one game at a time on the given display. launch() starts the process, waitForWindow() polls
// until the titled window appears or the process ends, and close() uses the window found there to
// ask for an orderly exit. The window and the process it must belong to are kept between these
// calls, so they have to run in that order. Each of them returns false on failure and leaves the
// reason in m_error.
const QString WindowTitle = QStringLiteral("Form1");

} // namespace

GameLauncher::GameLauncher(DisplayServer &display) : m_display(display) { }

GameLauncher::~GameLauncher()
{
    kill();
}

bool GameLauncher::start(const Options &options)
{
    return launch(options) && waitForWindow(options.startTimeoutMs);
}

bool GameLauncher::launch(const Options &options)
{
    // The old game must be gone before m_game can start again, and its window is forgotten so that
    // it cannot be mistaken for the new one.
    kill();
    m_window = {};
    if (!m_display.isRunning() && !m_display.start()) {
        m_error = m_display.error();
        return false;
    }
    QProcessEnvironment environment = m_display.clientEnvironment();
    // Inserted last, so these values replace the display's own for the same name.
    for (const auto &[name, value] : options.environment)
        environment.insert(name, value);
    m_game.setProcessEnvironment(environment);
    // A sanitizer's or memcheck's report goes to stderr.
    if (options.keepErrors)
        m_game.setProcessChannelMode(options.forwardOutput ? QProcess::ForwardedOutputChannel
                                                           : QProcess::SeparateChannels);
    else
        m_game.setProcessChannelMode(options.forwardOutput ? QProcess::ForwardedChannels
                                                           : QProcess::ForwardedErrorChannel);
    ChildProcess::endWithTest(m_game);

    const QString game = options.program.isEmpty() ? QStringLiteral(FUTAM_BINARY) : options.program;
    // With wrapper {valgrind, -q}, game g and argument a, the list is valgrind, -q, g, a; its
    // first entry is started and the rest become its arguments.
    QStringList command = options.wrapper + QStringList { game } + options.arguments;
    const QString program = command.takeFirst();
    m_game.start(program, command);
    if (!m_game.waitForStarted()) {
        m_error = QStringLiteral("cannot start %1: %2").arg(program, m_game.errorString());
        return false;
    }
    // Under a wrapper the started process may not be the one that owns the window, so 0 accepts
    // any owner.
    m_windowProcess = options.wrapper.isEmpty() ? m_game.processId() : 0;
    return true;
}

bool GameLauncher::waitForWindow(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        // This is the pause between two looks, and it also lets QProcess notice an exit without an
        // event loop.
        m_game.waitForFinished(50);
        if (!isRunning()) {
            m_error = QStringLiteral("the game ended before its window appeared (%1, exit code %2)")
                          .arg(m_game.exitStatus() == QProcess::NormalExit ? "exited" : "crashed")
                          .arg(m_game.exitCode());
            return false;
        }
        // The loop does the waiting, so each search looks once; even a time-out of 0 gets one
        // look.
        m_window = m_display.findWindow(WindowTitle, m_windowProcess, 0);
    } while (!m_window && !deadline.hasExpired());
    if (!m_window) {
        m_error = QStringLiteral("no window called %1 appeared").arg(WindowTitle);
        kill();
        return false;
    }
    return true;
}

bool GameLauncher::close(int timeoutMs)
{
    requestClose();
    if (!waitForExit(timeoutMs))
        return false;
    if (m_game.exitStatus() != QProcess::NormalExit) {
        m_error = QStringLiteral("the game crashed after its window was asked to close");
        return false;
    }
    if (m_game.exitCode() != 0) {
        m_error = QStringLiteral("the game exited with code %1").arg(m_game.exitCode());
        return false;
    }
    return true;
}

void GameLauncher::requestClose()
{
    m_display.requestClose(m_window);
}

bool GameLauncher::waitForExit(int timeoutMs)
{
    // waitForFinished() is also false for a process that had already ended, hence the second test.
    if (m_game.waitForFinished(timeoutMs) || !isRunning())
        return true;
    m_error = QStringLiteral("the game did not exit within %1 ms").arg(timeoutMs);
    return false;
}

void GameLauncher::kill()
{
    if (isRunning()) {
        m_game.kill();
        // Waits until the process is really gone, so that m_game can be started again at once.
        m_game.waitForFinished();
    }
}
