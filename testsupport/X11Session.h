// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "WindowId.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

// The X display that a real-program test or a benchmark runs on (DISPLAY, which
// an XvfbServer of the test's own sets when it starts): finds windows and clicks
// with the tools a person would use there (xdotool, xprop); keys, screenshots and
// the close request go through the X connection that DisplayWatcher uses too.
namespace X11Session {

// The visible top-level window with exactly this title, or the null one when
// none appears within the timeout; with a process id, the one that this
// process owns (_NET_WM_PID), so that two copies of a program can be told
// apart.
WindowId findWindow(const QString &title, int timeoutMs = 30000, qint64 processId = 0);
// The window's title as the desktop shows it (_NET_WM_NAME, in UTF-8; the
// title that findWindow() matches is the older WM_NAME, which Qt writes in
// Latin-1 and so garbles a title outside it).
QString title(WindowId window);
// The window's client area as it is on the screen now, or a null image when
// there is no such window.
QImage screenshot(WindowId window);
// Screenshots until one shows what is asked, judging each shot once (the
// window can change between two looks); that shot, or nothing when the
// time is up. QTRY_VERIFY counts its 50 ms steps instead of the time, and
// a screenshot can take a good part of a second, so it would wait many
// times its timeout.
std::optional<QImage> waitForScreenshot(WindowId window,
                                        const std::function<bool(const QImage &)> &shows,
                                        int timeoutMs = 10000);
// The colour of the result the race window shows once its race has ended, or none when it shows
// none within the timeout.
QColor waitForResult(WindowId window, int timeoutMs);
// The id of the process that owns the window, as it says itself (_NET_WM_PID), or nothing.
QByteArray windowProcess(WindowId window);
// Clicks at a point of the window, and returns once the server has the click.
void click(WindowId window, QPoint at);
// Moves the window's top-left corner to this point of the screen.
void move(WindowId window, QPoint to);
// A player's bet in the race window at this scale: the stake up one step, on the snail.
void chooseBet(WindowId window, int scale = 1);
// The bet chosen and the race started, as a player plays a game.
void placeBet(WindowId window);
// Gives the window the input focus, as a window manager does when it opens.
void focus(WindowId window);
// Gives the window the input focus and types the keys, named as X names
// them and separated by spaces, such as "Tab Up space".
void key(WindowId window, const QString &keys);
// Asks the window to close, as a window manager's close button does.
void requestClose(WindowId window);
// Destroys the window outright (XDestroyWindow), as any client may,
// without asking the game.
void destroyWindow(WindowId window);
// Sets the display's X resources as a desktop does with xrdb (RESOURCE_MANAGER on the root
// window), such as "Xft.dpi:\t192\n"; empty removes them all.
void setResources(const QByteArray &resources);

} // namespace X11Session
