// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "WindowId.h"
#include "XcbConnection.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <xcb/damage.h>

#include <chrono>
#include <cstdint>
#include <functional>

using Clock = std::chrono::steady_clock;

// Watches the X display from outside the measured programs as it happens, which X11Session's
// tools and its connection for each call are too slow for: which top-level window a process
// maps, what parts of it are redrawn (DAMAGE), and what it shows; and it types a key at the
// moment asked.
class DisplayWatcher
{
public:
    struct Damage
    {
        Clock::time_point seen;
        QRect area;
    };

    DisplayWatcher();
    DisplayWatcher(const DisplayWatcher &) = delete;
    DisplayWatcher &operator=(const DisplayWatcher &) = delete;

    // The first top-level window mapped by this process, the null one if none by the deadline.
    // Call it before the process can map anything: maps seen earlier are forgotten.
    WindowId waitForMappedWindow(std::uint32_t pid, Clock::time_point deadline);

    // Reports every rectangle drawn on the window from now on.
    void watchDamage(WindowId window);
    void stopWatchingDamage();

    // Hands each batch of damage that arrives to the handler, until it returns true; false if
    // the deadline passes first. The handler is also called once at the start with no damage.
    bool waitUntil(const std::function<bool(const QList<Damage> &)> &handler,
                   Clock::time_point deadline);

    // What the window shows in this area, its top-left at (0, 0) of the image; black where the
    // server has no picture of it.
    QImage grab(WindowId window, QRect area);
    // The same area at its place in a black image of this size, for the checks that look at a
    // picture of the whole window, at the cost of grabbing only the area.
    QImage grab(WindowId window, QRect area, QSize size);
    // Asks the window to close, as a window manager's close button does.
    void requestClose(WindowId window);
    // Presses and releases the key with this X keysym at once, as typed on the keyboard (XTEST),
    // for the window with the input focus.
    void typeKey(std::uint32_t keysym);

private:
    bool waitForEvent(Clock::time_point deadline);
    std::uint32_t windowPid(xcb_window_t window);

    XcbConnection m_x;
    xcb_connection_t *m_connection = m_x.get();
    xcb_window_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
    xcb_damage_damage_t m_damage = 0;
};
