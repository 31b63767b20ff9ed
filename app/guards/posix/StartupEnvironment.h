// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What the desktop hands the game before Qt is started, set right: a session
// bus libdbus would start for nothing, a session manager the game has nothing
// for, a bus that never answers, too few file descriptors and a scale that
// leaves no window. Call setRightOrEnd() first thing; it ends the program, with
// one line, when the game cannot start.
namespace StartupEnvironment {

// Twice what the game holds open on X11 with both buses (some 14), GLib's pipes included.
constexpr int FileDescriptorsNeeded = 32;

void setRightOrEnd();

} // namespace StartupEnvironment
