// SPDX-License-Identifier: GPL-2.0-or-later
#include "WaylandConnectionLoss.h"

#include "FailureLine.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <mutex>

namespace {

QtMessageHandler previousHandler = nullptr;
bool reconnecting = false;

void watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (WaylandConnectionLoss::endsTheProgram(text)) {
        // Never unlocked: whoever holds it ends the program.
        static std::mutex first;
        first.lock();
        previousHandler(type, context, text);
        std::_Exit(FailureLine::ExitCode);
    }
    previousHandler(type, context, text);
}

} // namespace

bool WaylandConnectionLoss::endsTheProgram(const QString &text, bool reconnects)
{
    // Qt's words, from 6.4 on; a blocking read ends the program even where Qt would reconnect.
    if (text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"))
        || text.startsWith(QLatin1String("The Wayland connection broke during blocking read")))
        return true;
    return text.startsWith(QLatin1String("The Wayland connection broke")) && !reconnects;
}

bool WaylandConnectionLoss::endsTheProgram(const QString &text)
{
    return endsTheProgram(text, reconnecting);
}

void WaylandConnectionLoss::install()
{
    reconnecting = qEnvironmentVariableIsSet("QT_WAYLAND_RECONNECT");
    previousHandler = qInstallMessageHandler(watch);
}
