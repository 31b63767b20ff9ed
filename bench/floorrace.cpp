// SPDX-License-Identifier: GPL-2.0-or-later
// The floor under the game's race: moving three pictures over three strips, and the result, in a
// process set up as the game's is.
#include "FloorRace.h"
#include "Application.h"
#include "GameSetup.h"

int main()
{
    Application application;
    GameSetup::setUpProcess();
    FloorRace window;
    window.show();
    return Application::exec();
}
