// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "JpegPicture.h"

#include <QFont>

// What the race window needs from the process, set up in this one place before the window is
// built, so that the game and every test that builds the window get the same: the built-in fonts,
// the application's font, what screen readers are told about our controls, the style and its fixed
// colours, and how the pictures are decoded for the display.
namespace GameSetup {

// Needs the QApplication. The game's application object calls it before it builds the window, a
// test before its first window; later calls find it all done.
void setUpProcess();

// The race window's own font, Tahoma at 11 pixels without smoothing, as its description gives
// it, in the built-in face that stands in for Tahoma, and so the application's: a control that
// lays out its text before it takes the window's font (the stake box does) then loads no font the
// window never shows.
QFont windowFont();
// The desktop's own font, every property of it set, for the windows that are the desktop's
// rather than the game's: the help and the message boxes.
QFont desktopFont();

// How the window's colour pictures are decoded, as setUpProcess() chose it from the display.
JpegPicture::ColourOutput colourOutput();
// The colour output for a display of this depth.
JpegPicture::ColourOutput colourOutputForDepth(int bitsPerPixel);

} // namespace GameSetup
