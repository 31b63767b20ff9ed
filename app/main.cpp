// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"
#include "Exception.h"

int main()
{
    Application application;
    try {
        application.createForm();
        application.run();
    } catch (const Exception &exception) {
        Application::showException(exception);
    } catch (...) {
        Application::showException(Exception());
    }
    return 0;
}
