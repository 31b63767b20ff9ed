// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QString;

// When the Wayland compositor dies, Qt says so and ends the program; but each of its threads that
// reads from the compositor can find the connection gone, and two of them could both say it
// before either ended the program. From install() on, the first one says it, once, and ends the
// program with exit code 1, Qt's own code for it on Qt 6.4; any other waits for that end.
namespace WaylandConnectionLoss {

// Whether Qt ends the program after this warning of its: it goes on after a broken connection
// only when it has been told to connect again (QT_WAYLAND_RECONNECT, Qt 6.6 and later).
bool endsTheProgram(const QString &text, bool reconnects);
// The same, with QT_WAYLAND_RECONNECT as install() found it.
bool endsTheProgram(const QString &text);
// Call it after OutOfMemory::install() and before the application is built.
void install();

} // namespace WaylandConnectionLoss
