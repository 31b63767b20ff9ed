// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// A connection to the X display named by DISPLAY, for watching and steering
// the game from outside as a window manager would.
class XcbConnection
{
public:
    // A reply or event of the server's, freed when it goes.
    template<typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
    template<typename T> static Reply<T> reply(T *value) { return Reply<T>(value, &std::free); }

    XcbConnection();
    ~XcbConnection();
    XcbConnection(const XcbConnection &) = delete;
    XcbConnection &operator=(const XcbConnection &) = delete;

    bool hasError() const;
    xcb_connection_t *get() const { return m_connection; }
    xcb_atom_t atom(const char *name) const;
    // The window's size without its border, or an empty size when there is no such window.
    QSize size(xcb_window_t window) const;
    // What this area of the window shows now, its top-left at (0, 0) of the image, or a null
    // image when the server has no picture of it (no such window, or the area off the screen).
    QImage image(xcb_window_t window, QRect area) const;
    // Asks the window to close, as a window manager's close button does, and
    // returns once the server has taken the request.
    void requestClose(xcb_window_t window) const;
    // Types a key as the keyboard does (XTEST), for the window with the input focus: the keys
    // with these X keysyms pressed in order, held this long and released in reverse, such as
    // Control_L and q, each found where the keyboard gives it without Shift or any other level key.
    void typeChord(const std::vector<std::uint32_t> &keysyms,
                   std::chrono::milliseconds held = std::chrono::milliseconds(0)) const;

private:
    xcb_connection_t *m_connection = nullptr;
};
