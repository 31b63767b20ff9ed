// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"
#include "DisplayFailure.h"
#include "Exception.h"
#include "SessionBus.h"

#include <optional>

int main()
{
    SessionBus::forbidAutolaunch();
    std::optional<Application> application;
    {
        const DisplayFailure noDisplay;
        application.emplace();
    }
    try {
        application->createForm();
        application->run();
    } catch (const Exception &exception) {
        Application::showException(exception);
    } catch (...) {
        Application::showException(Exception());
    }
    return 0;
}
