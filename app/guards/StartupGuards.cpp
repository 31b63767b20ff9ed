// SPDX-License-Identifier: GPL-2.0-or-later
#include "StartupGuards.h"

#include "OutOfMemory.h"
#include "PaintThreadPool.h"
#include "StartupTrace.h"
#include "WaylandConnectionLoss.h"

#ifndef _WIN32
#include "StartupEnvironment.h"
#endif

StartupGuards::StartupGuards()
{
    OutOfMemory::install();
    WaylandConnectionLoss::install();
    StartupTrace::mark("main");
    PaintThreadPool::keepQtPaintingOnOneThread();
    // What the X11 and freedesktop session around the game needs; Windows has none of it.
#ifndef _WIN32
    StartupEnvironment::setRightOrEnd();
    m_runtimeFolder.emplace();
#endif
    m_noDisplay.emplace();
#ifndef _WIN32
    m_silentDisplay.emplace();
#endif
}

StartupGuards::~StartupGuards() = default;
