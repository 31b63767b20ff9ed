// SPDX-License-Identifier: GPL-2.0-or-later
#include "DisplayFailure.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

DisplayFailure *watching = nullptr;

} // namespace

DisplayFailure::DisplayFailure() : m_previous(qInstallMessageHandler(handle))
{
    watching = this;
}

DisplayFailure::~DisplayFailure()
{
    qInstallMessageHandler(m_previous);
    watching = nullptr;
    for (const HeldMessage &held : std::as_const(m_held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        m_previous(held.type, context, held.text);
    }
}

QString DisplayFailure::message(const QString &x11Display, const QString &waylandDisplay)
{
    QStringList names;
    for (const QString &name : { waylandDisplay, x11Display }) {
        if (!name.isEmpty())
            names << QLatin1Char('"') + name + QLatin1Char('"');
    }
    const QString tried = names.isEmpty()
        ? QStringLiteral("a display: neither DISPLAY nor WAYLAND_DISPLAY names one")
        : QStringLiteral("the display ") + names.join(QStringLiteral(" or "));
    return QStringLiteral("futam: could not open %1; the game needs an X11 or Wayland desktop")
        .arg(tried);
}

void DisplayFailure::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        watching->m_held.append({ type, QByteArray(context.category), text });
        return;
    }
    // The only fatal error while the application is built is the platform's:
    // no display could be opened. Qt is half built, so nothing of it may run
    // after this line; the held messages only repeat that failure.
    const QByteArray line
        = message(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"))
              .toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    std::_Exit(ExitCode);
}
