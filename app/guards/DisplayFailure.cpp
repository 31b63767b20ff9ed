// SPDX-License-Identifier: GPL-2.0-or-later
#include "DisplayFailure.h"

#include "DisplayNames.h"
#include "FailureLine.h"
#include "WaylandConnectionLoss.h"

#include <algorithm>
#include <utility>

namespace {

DisplayFailure *watching = nullptr;

// What the line says when QT_QPA_PLATFORM names a platform Qt does not have.
QString platformMessage(const QString &platform)
{
    return QStringLiteral("Qt has no platform \"%1\" (QT_QPA_PLATFORM); the game runs on \"xcb\" "
                          "(X11) or \"wayland\"")
        .arg(platform);
}

// Qt's words for a platform plugin it has not got, as against one that is there but found no
// display.
bool isMissingPlatform(const QString &heldText)
{
    return heldText.startsWith(QLatin1String("Could not find the Qt platform plugin"));
}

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
    const QString names = DisplayNames::quoted(x11Display, waylandDisplay);
    const QString tried = names.isEmpty()
        ? QStringLiteral("a display: neither DISPLAY nor WAYLAND_DISPLAY names one")
        : QStringLiteral("the display ") + names;
    return QStringLiteral("could not open %1; the game needs an X11 or Wayland desktop").arg(tried);
}

void DisplayFailure::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt ends the program itself right after a lost compositor's warning: held, it would be lost.
    if (WaylandConnectionLoss::endsTheProgram(text)) {
        watching->m_previous(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        watching->m_held.append({ type, QByteArray(context.category), text });
        return;
    }
    // The only fatal error while the application is built is the platform's:
    // no display could be opened, or no platform of the name asked for exists.
    // Qt is half built, so nothing of it may run after this line; the held
    // messages only repeat that failure.
    const bool noSuchPlatform
        = std::any_of(watching->m_held.cbegin(), watching->m_held.cend(),
                      [](const HeldMessage &held) { return isMissingPlatform(held.text); });
    FailureLine::sayAndEnd(noSuchPlatform ? platformMessage(qEnvironmentVariable("QT_QPA_PLATFORM"))
                                          : message(qEnvironmentVariable("DISPLAY"),
                                                    qEnvironmentVariable("WAYLAND_DISPLAY")));
}
