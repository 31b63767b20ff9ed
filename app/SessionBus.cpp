// SPDX-License-Identifier: GPL-2.0-or-later
#include "SessionBus.h"

#include <QFileInfo>
#include <QString>

void SessionBus::forbidAutolaunch()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Where libdbus looks next, before it falls back to starting a bus.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    // An address of no known kind: libdbus fails to connect at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
