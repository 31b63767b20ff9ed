// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// What the desktop hands the game before Qt is started, set right: a session
// bus libdbus would start for nothing, a session manager the game has nothing
// for, a bus that never answers, too few file descriptors and a scale that
// leaves no window. Call prepare() first thing; it ends the program, with
// one line, when the game cannot start.
namespace StartupEnvironment {

constexpr int ExitCode = 1;
// Twice what the game holds open on X11 with both buses (some 14), GLib's pipes included.
constexpr int FileDescriptorsNeeded = 32;

void prepare();

// Why the game cannot start, or empty when it can; the descriptor limit may be raised.
QString scaleFactorProblem(const QString &scaleFactor);
QString fileDescriptorProblem();

} // namespace StartupEnvironment
