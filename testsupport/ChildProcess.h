// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The programs a test or a benchmark starts: every one ends with the process
// that started it, and a short-lived one is run to its end within a time-out.
namespace ChildProcess {

// How run() starts a program.
struct Options
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program's standard error in its output too, not dropped.
    bool withErrors = false;
    int timeoutMs = 10000;
};

struct Result
{
    // -1 when the program could not start, crashed or took too long.
    int exitCode = -1;
    // What it wrote by the time it ended or was killed.
    QByteArray output;
};

// Makes the process, once started, end with the test: killed by the kernel
// when the test ends in any way, a crash or a watchdog's abort included, so
// that no server or game outlives a failed test.
void endWithTest(QProcess &process);

// Runs the program to its end, killing it when the time is up.
Result run(const QString &program, const QStringList &arguments, const Options &options = {});

// The program's standard output when it exits by itself with code 0 in time, and nothing
// otherwise.
QByteArray output(const QString &program, const QStringList &arguments,
                  const Options &options = {});

} // namespace ChildProcess
