// SPDX-License-Identifier: GPL-2.0-or-later
#include "FailureLine.h"

#include <cstdlib>

#include <unistd.h>

namespace {

// write() rather than stdio: it allocates nothing.
void write(const QByteArray &line)
{
    const ssize_t written = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    // A failed or short write is ignored, so end() still reaches its exit.
    static_cast<void>(written);
}

} // namespace

QByteArray FailureLine::line(const QString &cause)
{
    return "futam: " + cause.toLocal8Bit() + '\n';
}

void FailureLine::say(const QString &cause)
{
    write(line(cause));
}

void FailureLine::end(const QByteArray &line)
{
    write(line);
    std::_Exit(ExitCode);
}

void FailureLine::sayAndEnd(const QString &cause)
{
    // Making the line allocates, so a caller that may have no memory left must build it beforehand
    // and call end() instead.
    end(line(cause));
}
