// SPDX-License-Identifier: GPL-2.0-or-later
#include "SessionBus.h"

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether libdbus would connect to the bus at this path of the user's runtime folder rather than
// look further: only to a socket of the user's own, not followed through a link; anything else it
// passes over and starts a bus instead.
bool isUsableUserBus(const QString &path)
{
    struct stat status = {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return status.st_uid == getuid() && S_ISSOCK(status.st_mode);
}

} // namespace

void SessionBus::forbidAutolaunch()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Where libdbus looks next, before it falls back to starting a bus.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isUsableUserBus(runtime + QStringLiteral("/bus")))
        return;
    // An address of no known kind: libdbus fails to connect at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
