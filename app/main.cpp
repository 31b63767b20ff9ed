// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"
#include "Exception.h"
#include "StartupTrace.h"

int main()
{
    StartupTrace::mark("main");
    Application application;
    StartupTrace::mark("application");
    try {
        application.createForm();
        StartupTrace::mark("window built");
        application.run();
    } catch (const Exception &exception) {
        Application::showException(exception);
    } catch (...) {
        Application::showException(Exception());
    }
    return 0;
}
