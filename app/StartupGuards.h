// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "DisplayFailure.h"

#ifndef _WIN32
#include "DisplayTimeout.h"
#include "RuntimeFolderCleanup.h"
#endif

#include <optional>

// What the process needs set right before Qt starts, and the guards that watch Qt while it builds
// the application, made in this order: a failed allocation ends the game with one line
// (OutOfMemory), so does a lost Wayland compositor, once (WaylandConnectionLoss), Qt paints on the
// game's own thread (PaintThreadPool), X11: the environment the desktop hands the game is set right
// (StartupEnvironment); then, while this lives, X11: RuntimeFolderCleanup, DisplayFailure and X11:
// DisplayTimeout. Made just before the application and ended as soon as it is built.
class StartupGuards
{
public:
    StartupGuards();
    ~StartupGuards();
    StartupGuards(const StartupGuards &) = delete;
    StartupGuards &operator=(const StartupGuards &) = delete;

private:
    // Ended in the opposite order.
#ifndef _WIN32
    std::optional<RuntimeFolderCleanup> m_runtimeFolder;
#endif
    std::optional<DisplayFailure> m_noDisplay;
#ifndef _WIN32
    std::optional<DisplayTimeout> m_silentDisplay;
#endif
};
