// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPalette>

// The colours the window takes from the desktop rather than setting them itself: bevel shades,
// button faces, disabled text. They are fixed, the same on every desktop and platform, so that
// the window looks alike everywhere; they are the ones Qt gives a Linux desktop with no theme.
namespace ClassicPalette {

QPalette palette();

} // namespace ClassicPalette
