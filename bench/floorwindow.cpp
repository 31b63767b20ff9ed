// SPDX-License-Identifier: GPL-2.0-or-later
// The floor under the game's start: the race window's first frame at the least cost.
#include "FloorWindow.h"
#include "FloorApplication.h"
#include "SessionBus.h"

int main()
{
    SessionBus::forbidAutolaunch();
    FloorApplication application;
    FloorWindow window;
    window.show();
    return FloorApplication::exec();
}
