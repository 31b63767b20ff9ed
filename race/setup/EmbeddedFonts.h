// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QFont;

// The window asks for "Tahoma" and "Harrington"; the game carries free stand-ins for both, under
// family names of their own, so that it looks the same on every machine whatever fonts the
// machine has under those names.
namespace EmbeddedFonts {

// Registers the fonts once per process; later calls do nothing.
void load();

// The font with Tahoma and Harrington put as the built-in faces that stand in for them; any other
// family is left as it is.
QFont withBuiltInFaces(const QFont &font);

} // namespace EmbeddedFonts
