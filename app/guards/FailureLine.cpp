// SPDX-License-Identifier: GPL-2.0-or-later
#include "FailureLine.h"

#include <cstdlib>

#include <unistd.h>

QByteArray FailureLine::line(const QString &cause)
{
    return "futam: " + cause.toLocal8Bit() + '\n';
}

void FailureLine::say(const QString &cause)
{
    const QByteArray text = line(cause);
    const ssize_t written = ::write(STDERR_FILENO, text.constData(), size_t(text.size()));
    static_cast<void>(written);
}

void FailureLine::end(const QByteArray &line)
{
    const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    static_cast<void>(written);
    std::_Exit(ExitCode);
}

void FailureLine::sayAndEnd(const QString &cause)
{
    end(line(cause));
}
