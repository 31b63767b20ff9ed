// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "WindowId.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

class DisplayServer;

// Starts the real game on a display server of the test's own, finds its
// window "Form1", and closes it as a person would. Whatever it started is
// killed when it is destroyed, and with the test if the test dies.
class GameLauncher
{
public:
    struct Options
    {
        // The program to start; the game built with these tests when empty.
        QString program;
        QStringList arguments;
        // A command to run the game under, such as valgrind with its options.
        QStringList wrapper;
        // Variables set in the game's environment, such as QT_SCALE_FACTOR.
        QList<std::pair<QString, QString>> environment;
        // Forward the game's standard output too, not only its errors.
        bool forwardOutput = false;
        // Keep the game's errors for errors() instead of forwarding them.
        bool keepErrors = false;
        int startTimeoutMs = 30000;
    };

    explicit GameLauncher(DisplayServer &display);
    ~GameLauncher();
    GameLauncher(const GameLauncher &) = delete;
    GameLauncher &operator=(const GameLauncher &) = delete;

    // Starts the display server if it is not running, then the game (ending
    // one started before), and waits for its window; false, with error()
    // saying why, when the game cannot start, ends early or shows no window
    // in time. The window is the game's own, told by its process, so that
    // several games can share a display; under a wrapper, which may start
    // the game as a process of its own, the first window of the game's title.
    bool start(const Options &options);
    bool start() { return start(Options {}); }
    // start() in its two halves, for a test that starts several games at once.
    bool launch(const Options &options);
    bool waitForWindow(int timeoutMs);
    // Asks the window to close, waits for the game to end, and tells whether
    // it ended by itself with exit code 0.
    bool close(int timeoutMs = 10000);
    // The first half of close(), for a test that judges the exit itself.
    void requestClose();
    bool waitForExit(int timeoutMs);
    // Ends the game at once if it is still running.
    void kill();

    bool isRunning() const { return m_game.state() != QProcess::NotRunning; }
    WindowId window() const { return m_window; }
    qint64 processId() const { return m_game.processId(); }
    const QProcess &process() const { return m_game; }
    DisplayServer &display() const { return m_display; }
    QString error() const { return m_error; }
    // What the game has written on stderr since the last call, with keepErrors.
    QByteArray errors() { return m_game.readAllStandardError(); }

private:
    DisplayServer &m_display;
    QProcess m_game;
    WindowId m_window;
    qint64 m_windowProcess = 0;
    QString m_error;
};
