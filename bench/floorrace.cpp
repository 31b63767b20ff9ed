// SPDX-License-Identifier: GPL-2.0-or-later
// The floor under the game's race: moving three pictures over three strips, and the result.
#include "FloorRace.h"
#include "FloorApplication.h"
#include "SessionBus.h"

int main()
{
    SessionBus::forbidAutolaunch();
    FloorApplication application;
    FloorRace window;
    window.show();
    return FloorApplication::exec();
}
