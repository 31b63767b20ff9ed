// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"
#include "DisplayFailure.h"
#include "Exception.h"
#include "SessionBus.h"
#include "StartupTrace.h"

#include <optional>

int main()
{
    StartupTrace::mark("main");
    SessionBus::forbidAutolaunch();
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
