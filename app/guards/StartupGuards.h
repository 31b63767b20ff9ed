// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "DisplayFailure.h"

#ifndef _WIN32
#include "DisplayTimeout.h"
#include "RuntimeFolderCleanup.h"
#endif

#include <optional>

// What the process needs set right before Qt starts, and the guards that watch Qt while it builds
// the application, in the order of the constructor. Made just before the application and ended as
// soon as it is built.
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
