// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// What the game's windows beside the race window, the help and the licences, share.
namespace HelpWindows {

// Ctrl+Q ends the game from this window too, as it does from the race window.
void addQuitKey(QWidget *window);

// The frame the desktop draws around the window; the same is expected around another window of
// the game before the desktop has framed it.
QMargins frameMargins(const QWidget *window);

// The size of a window that wants this size, framed so, on a screen with this free area: as
// wanted where it fits, otherwise as large as fits.
QSize fit(QSize wanted, QRect available, QMargins frame);

} // namespace HelpWindows
