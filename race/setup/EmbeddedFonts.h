// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The window asks for "Tahoma" and "Harrington"; the game carries free
// stand-ins for both so that it looks the same on every machine.
namespace EmbeddedFonts {

// Registers the fonts once per process; later calls do nothing.
void load();

} // namespace EmbeddedFonts
