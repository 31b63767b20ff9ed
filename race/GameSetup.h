// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "JpegPicture.h"

// What the race window needs from the application, set up in this one place before the window
// is built, so that the game and every test that builds the window get the same: the built-in
// fonts, what screen readers are told about our controls, the style, and how the pictures are
// decoded for the display. Every window calls it; later calls find it all done.
class GameSetup
{
public:
    // Needs the QApplication; returns the colour output chosen for the display.
    static JpegPicture::ColourOutput prepare();
};
