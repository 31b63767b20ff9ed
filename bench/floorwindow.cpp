// SPDX-License-Identifier: GPL-2.0-or-later
// The floor under the game's start: the race window's first frame at the least cost, in a
// process set up as the game's is.
#include "FloorWindow.h"
#include "Application.h"
#include "GameSetup.h"

int main()
{
    Application application;
    GameSetup::setUpProcess();
    FloorWindow window;
    window.show();
    return Application::exec();
}
