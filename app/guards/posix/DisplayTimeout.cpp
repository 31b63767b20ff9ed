// SPDX-License-Identifier: GPL-2.0-or-later
#include "DisplayTimeout.h"

#include "DisplayNames.h"
#include "FailureLine.h"

#include <QByteArray>

#include <csignal>

namespace {

// Made before the alarm is set: its handler may only write and exit.
QByteArray line;
// Kept by the constructor for the destructor to put back. There is a single slot, so two of these
// must not live at once.
struct sigaction previousAction = {};

void expired(int)
{
    FailureLine::end(line);
}

} // namespace

DisplayTimeout::DisplayTimeout()
{
    line = FailureLine::line(
        message(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")));
    struct sigaction action = {};
    action.sa_handler = expired;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // The handler goes in before the alarm starts: SIGALRM's default action would end the program
    // without the line.
    sigaction(SIGALRM, &action, &previousAction);
    alarm(TimeoutSeconds);
}

DisplayTimeout::~DisplayTimeout()
{
    // Stopped before the old action returns, so that a late alarm cannot reach it.
    alarm(0);
    sigaction(SIGALRM, &previousAction, nullptr);
}

QString DisplayTimeout::message(const QString &x11Display, const QString &waylandDisplay)
{
    const QString names = DisplayNames::quoted(x11Display, waylandDisplay);
    // With neither display named, the line reads "the display did not answer within 15 seconds".
    const QString display
        = names.isEmpty() ? QStringLiteral("the display") : QStringLiteral("the display ") + names;
    return QStringLiteral("%1 did not answer within %2 seconds").arg(display).arg(TimeoutSeconds);
}
