// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace DisplayNames {

// The displays the environment names, quoted, Wayland's first: "wayland-0" or ":0"; empty when
// it names none.
QString quoted(const QString &x11Display, const QString &waylandDisplay);

} // namespace DisplayNames
