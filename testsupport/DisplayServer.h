// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "WindowId.h"

#include <QProcessEnvironment>
#include <QString>

// A display server of a test's own, on a display that no other server can
// take, with what a test needs to find and close the game's window on it.
// Each kind of server (an X server, a Wayland compositor) is a subclass.
class DisplayServer
{
public:
    virtual ~DisplayServer() = default;

    // Starts the server and points this process's own clients at it; false,
    // with error() saying why, when it cannot.
    virtual bool start() = 0;
    virtual bool isRunning() const = 0;
    // Ends the server at once; a server not running is left as it is.
    virtual void stop() = 0;
    // The environment of a client started now: this process's, with what it
    // needs to reach this server and nothing that would send it elsewhere.
    virtual QProcessEnvironment clientEnvironment() const = 0;
    // The visible top-level window with exactly this title that the process
    // owns (any process's with 0), or the null one when none appears within
    // the timeout. A timeout of 0 looks once.
    virtual WindowId findWindow(const QString &title, qint64 processId, int timeoutMs) const = 0;
    // Asks the window to close, as a window manager's close button does.
    virtual void requestClose(WindowId window) const = 0;

    QString error() const { return m_error; }

protected:
    QString m_error;
};
