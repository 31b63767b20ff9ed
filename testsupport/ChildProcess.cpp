// SPDX-License-Identifier: GPL-2.0-or-later
#include "ChildProcess.h"

#include <sys/prctl.h>

#include <csignal>

namespace ChildProcess {

// Starts helper programs and collects what they print. endWithTest() prepares the tie to this
// process, run() applies it before the start and waits within the time-out, and output() reduces
// the result to text or nothing.
void endWithTest(QProcess &process)
{
    // The modifier runs in the child between fork and exec, and the setting survives the exec.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

Result run(const QString &program, const QStringList &arguments, const Options &options)
{
    QProcess process;
    process.setProcessEnvironment(options.environment);
    process.setProcessChannelMode(options.withErrors ? QProcess::MergedChannels
                                                     : QProcess::SeparateChannels);
    endWithTest(process);
    process.start(program, arguments);
    Result result;
    // This is also false when the program never started; the kill then does nothing and exitCode
    // stays -1.
    if (!process.waitForFinished(options.timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.output = process.readAllStandardOutput();
        return result;
    }
    result.output = process.readAllStandardOutput();
    // A crash keeps the -1.
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

QByteArray output(const QString &program, const QStringList &arguments, const Options &options)
{
    Result result = run(program, arguments, options);
    return result.exitCode == 0 ? result.output : QByteArray();
}

} // namespace ChildProcess
