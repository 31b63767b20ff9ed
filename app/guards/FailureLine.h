// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// How the game tells what went wrong when it cannot start or go on, and no message box can: one
// line on standard error, "futam: " and the cause, and, where it ends, exit code 1, as a game that
// did not get to play has not succeeded.
namespace FailureLine {

constexpr int ExitCode = 1;

// The line for a cause, made ahead where the end may allocate nothing.
QByteArray line(const QString &cause);
// Writes the line; the game goes on.
void say(const QString &cause);
// Writes a line made by line() and ends the process at once: no destructor or handler runs, and
// nothing is allocated, so that it serves with the memory gone, with Qt half built, and in a
// signal handler.
[[noreturn]] void end(const QByteArray &line);
[[noreturn]] void sayAndEnd(const QString &cause);

} // namespace FailureLine
