// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// What only the X server says, asked over Qt's own connection: Qt gives the screen's size and the
// X resources only as it has scaled or used them. Empty where the game is not on X11.
namespace X11Display {

// The X screen that Qt opened, in device pixels.
QSize screenSize();
// The value of an X resource as the desktop set it (RESOURCE_MANAGER, as xrdb writes it).
QString resource(const QByteArray &name);

} // namespace X11Display
