// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"
#include "DisplayFailure.h"
#include "Exception.h"
#include "StartupTrace.h"

#ifndef _WIN32
#include "SessionBus.h"
#endif

#include <optional>

// The command line is not the game's; the arguments are there because Qt's entry point on
// Windows calls main with them.
int main(int, char *[])
{
    StartupTrace::mark("main");
#ifndef _WIN32
    SessionBus::forbidAutolaunch();
#endif
    std::optional<Application> application;
    {
        const DisplayFailure noDisplay;
        application.emplace();
    }
    StartupTrace::mark("application");
    try {
        application->createForm();
        StartupTrace::mark("window built");
        return application->run();
    } catch (const Exception &exception) {
        Application::showException(exception);
    } catch (...) {
        Application::showException(Exception());
    }
    return 0;
}
