// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcess>

#include <sys/prctl.h>

#include <csignal>

// Makes the process, once started, end with the test: killed by the kernel
// when the test ends in any way, a crash or a watchdog's abort included, so
// that no server or game outlives a failed test.
inline void endWithTest(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}
