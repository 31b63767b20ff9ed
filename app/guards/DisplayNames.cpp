// SPDX-License-Identifier: GPL-2.0-or-later
#include "DisplayNames.h"

#include <QStringList>

// Drops empty names before joining, so " or " stands only between two: ":0" without a Wayland name
// gives ":0" alone.
QString DisplayNames::quoted(const QString &x11Display, const QString &waylandDisplay)
{
    QStringList names;
    for (const QString &name : { waylandDisplay, x11Display }) {
        if (!name.isEmpty())
            names << QLatin1Char('"') + name + QLatin1Char('"');
    }
    return names.join(QStringLiteral(" or "));
}
