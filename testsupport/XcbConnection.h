// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <xcb/xcb.h>

// A connection to the X display named by DISPLAY, for watching and steering
// the game from outside as a window manager would.
class XcbConnection
{
public:
    XcbConnection();
    ~XcbConnection();
    XcbConnection(const XcbConnection &) = delete;
    XcbConnection &operator=(const XcbConnection &) = delete;

    bool hasError() const;
    xcb_connection_t *get() const { return m_connection; }
    xcb_atom_t atom(const char *name) const;
    // Asks the window to close, as a window manager's close button does, and
    // returns once the server has taken the request.
    void requestClose(xcb_window_t window) const;

private:
    xcb_connection_t *m_connection = nullptr;
};
