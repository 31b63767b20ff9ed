// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "JpegPicture.h"

// What the race window needs from the process, set up in this one place before the window is
// built, so that the game and every test that builds the window get the same: the built-in fonts,
// what screen readers are told about our controls, the style and its fixed colours, and how the
// pictures are decoded for the display.
namespace GameSetup {

// Needs the QApplication. The game's application object calls it before it builds the window, a
// test before its first window; later calls find it all done.
void prepare();

// How the window's colour pictures are decoded, as prepare() chose it from the display.
JpegPicture::ColourOutput colourOutput();

} // namespace GameSetup
