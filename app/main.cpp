// SPDX-License-Identifier: GPL-2.0-or-later
#include "Application.h"

// The command line is not the game's; the arguments are there because Qt's entry point on
// Windows calls main with them.
int main(int, char *[])
{
    Application application;
    return application.play();
}
