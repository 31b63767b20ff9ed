// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"
#include "DisplayFailure.h"
#include "Exception.h"
#include "OutOfMemory.h"
#include "PaintThreadPool.h"
#include "StartupTrace.h"
#include "WaylandConnectionLoss.h"

#ifndef _WIN32
#include "DisplayTimeout.h"
#include "RuntimeFolderCleanup.h"
#include "StartupEnvironment.h"
#endif

#include <new>
#include <optional>

// The command line is not the game's; the arguments are there because Qt's entry point on
// Windows calls main with them.
int main(int, char *[])
{
    OutOfMemory::install();
    WaylandConnectionLoss::install();
    StartupTrace::mark("main");
    PaintThreadPool::keepQtPaintingOnOneThread();
    // What the X11 and freedesktop session around the game needs; Windows has none of it.
#ifndef _WIN32
    StartupEnvironment::prepare();
#endif
    std::optional<Application> application;
    {
#ifndef _WIN32
        const RuntimeFolderCleanup runtimeFolder;
#endif
        const DisplayFailure noDisplay;
#ifndef _WIN32
        const DisplayTimeout silentDisplay;
#endif
        application.emplace();
    }
    StartupTrace::mark("application");
    if (!PaintThreadPool::prepare())
        return PaintThreadPool::ExitCode;
    try {
        application->createForm();
        StartupTrace::mark("window built");
        return application->run();
    } catch (const Exception &exception) {
        Application::showException(exception);
    } catch (const std::bad_alloc &) {
        OutOfMemory::exit();
    } catch (...) {
        Application::showException(Exception());
    }
    return 0;
}
