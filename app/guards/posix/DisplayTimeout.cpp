// SPDX-License-Identifier: GPL-2.0-or-later
#include "DisplayTimeout.h"

#include <QByteArray>
#include <QStringList>

#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace {

// Made before the alarm is set: its handler may only write and exit.
QByteArray line;
struct sigaction previousAction = {};

void expired(int)
{
    const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    static_cast<void>(written);
    std::_Exit(DisplayTimeout::ExitCode);
}

} // namespace

DisplayTimeout::DisplayTimeout()
{
    line = message(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"))
               .toLocal8Bit()
        + '\n';
    struct sigaction action = {};
    action.sa_handler = expired;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &action, &previousAction);
    alarm(TimeoutSeconds);
}

DisplayTimeout::~DisplayTimeout()
{
    alarm(0);
    sigaction(SIGALRM, &previousAction, nullptr);
}

QString DisplayTimeout::message(const QString &x11Display, const QString &waylandDisplay)
{
    QStringList names;
    for (const QString &name : { waylandDisplay, x11Display }) {
        if (!name.isEmpty())
            names << QLatin1Char('"') + name + QLatin1Char('"');
    }
    const QString display = names.isEmpty()
        ? QStringLiteral("the display")
        : QStringLiteral("the display ") + names.join(QStringLiteral(" or "));
    return QStringLiteral("futam: %1 did not answer within %2 seconds")
        .arg(display)
        .arg(TimeoutSeconds);
}
