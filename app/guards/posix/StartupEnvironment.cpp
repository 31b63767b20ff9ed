// SPDX-License-Identifier: GPL-2.0-or-later
#include "StartupEnvironment.h"

#include "AccessibilityBusCheck.h"
#include "FailureLine.h"
#include "SessionBus.h"

#include <cmath>

#include <sys/resource.h>

namespace {

// Why the game cannot start with this scale or descriptor limit, or empty when it can; the limit
// may be raised.
QString scaleFactorProblem(const QString &scaleFactor)
{
    bool isNumber = false;
    const double factor = scaleFactor.toDouble(&isNumber);
    // Qt passes over what is not a number, but takes 0 or less and opens no window.
    if (!isNumber || (factor > 0 && std::isfinite(factor)))
        return {};
    return QStringLiteral(
               "QT_SCALE_FACTOR is \"%1\"; the game needs a scale above 0, such as 1 or 2")
        .arg(scaleFactor);
}

QString fileDescriptorProblem()
{
    rlimit limit = {};
    using StartupEnvironment::FileDescriptorsNeeded;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= rlim_t(FileDescriptorsNeeded))
        return {};
    // GLib ends the program with a trap and a core when it cannot make a pipe.
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= rlim_t(FileDescriptorsNeeded)) {
        limit.rlim_cur = FileDescriptorsNeeded;
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0)
            return {};
    }
    return QStringLiteral("only %1 files may be open (ulimit -n); the game needs %2")
        .arg(limit.rlim_cur)
        .arg(FileDescriptorsNeeded);
}

} // namespace

void StartupEnvironment::setRightOrEnd()
{
    if (const QString problem = fileDescriptorProblem(); !problem.isEmpty())
        FailureLine::sayAndEnd(problem);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        if (const QString problem = scaleFactorProblem(qEnvironmentVariable("QT_SCALE_FACTOR"));
            !problem.isEmpty())
            FailureLine::sayAndEnd(problem);
    }
    // The game has nothing to save or restore for a session; Qt would otherwise connect to
    // the session manager as the application is built, and wait for it without a time-out.
    qunsetenv("SESSION_MANAGER");
    SessionBus::forbidAutolaunch();
    AccessibilityBusCheck::run();
}
