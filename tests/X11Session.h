// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The X display a real-program test runs on (DISPLAY, which the test's own
// XvfbServer sets when it starts): finds windows, takes screenshots and clicks,
// with the same tools a person would use there.
class X11Session
{
public:
    // The id of the visible top-level window with exactly this title, or 0
    // when none appears within the timeout; with a process id, the one that
    // this process owns (_NET_WM_PID), so that two copies of a program can be
    // told apart.
    static quint32 findWindow(const QString &title, int timeoutMs = 30000, qint64 processId = 0);
    // The window's title as the desktop shows it (_NET_WM_NAME, in UTF-8; the
    // title that findWindow() matches is the older WM_NAME, which Qt writes in
    // Latin-1 and so garbles a title outside it).
    static QString title(quint32 window);
    // The window's client area as it is on the screen now.
    static QImage screenshot(quint32 window);
    // Screenshots until one shows what is asked, judging each shot once (the
    // window can change between two looks); that shot, or nothing when the
    // time is up. QTRY_VERIFY counts its 50 ms steps instead of the time, and
    // a screenshot can take a good part of a second, so it would wait many
    // times its timeout.
    static std::optional<QImage> waitForScreenshot(quint32 window,
                                                   const std::function<bool(const QImage &)> &shows,
                                                   int timeoutMs = 10000);
    // The id of the process that owns the window, as it says itself (_NET_WM_PID), or nothing.
    static QByteArray windowProcess(quint32 window);
    static void click(quint32 window, QPoint at);
    // Moves the window's top-left corner to this point of the screen.
    static void move(quint32 window, QPoint to);
    // Gives the window the input focus, as a window manager does when it opens.
    static void focus(quint32 window);
    // Gives the window the input focus and types the keys, named as X names
    // them and separated by spaces, such as "Tab Up space".
    static void key(quint32 window, const QString &keys);
    // Asks the window to close, as a window manager's close button does.
    static void requestClose(quint32 window);
    // Destroys the window outright (XDestroyWindow), as any client may,
    // without asking the game.
    static void destroyWindow(quint32 window);

private:
    static QByteArray run(const QString &program, const QStringList &arguments,
                          int timeoutMs = 10000);
};
