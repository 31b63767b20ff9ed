// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The game talks on the session bus only to screen readers, which live on the
// desktop's own bus. Asked for a session bus where there is none (a bare X
// server, ssh -X, a kiosk), libdbus would start one of its own through the X
// server: dbus-launch and a dbus-daemon that outlive the game, and a file
// under ~/.dbus.
namespace SessionBus {

// When neither the environment nor the user's runtime folder has a bus,
// points libdbus at none, so that it starts nothing and writes nothing.
// Call it before the application is built.
void forbidAutolaunch();

} // namespace SessionBus
