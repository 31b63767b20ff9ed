// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"
#include "DisplayFailure.h"
#include "DisplayTimeout.h"
#include "Exception.h"
#include "OutOfMemory.h"
#include "PaintThreadPool.h"
#include "RuntimeFolderCleanup.h"
#include "StartupEnvironment.h"
#include "StartupTrace.h"

#include <new>
#include <optional>

int main()
{
    OutOfMemory::install();
    StartupTrace::mark("main");
    StartupEnvironment::prepare();
    std::optional<Application> application;
    {
        const RuntimeFolderCleanup runtimeFolder;
        const DisplayFailure noDisplay;
        const DisplayTimeout silentDisplay;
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
