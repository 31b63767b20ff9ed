// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// Qt's link to screen readers connects to the session bus and then to the
// accessibility bus, and waits for each to answer with no time-out: a bus that
// takes the connection and never answers would keep the window away for good.
// Checked once before the application is built, each bus the link would use
// must answer within a few seconds; otherwise the game plays without the link
// and says so in one line.
namespace AccessibilityBusCheck {

constexpr int TimeoutMs = 5000;

// Which bus stayed silent, or empty when every bus answered or there was none.
// Call it after SessionBus::forbidAutolaunch() and before the application is
// built; a silent bus is switched off for Qt and the line is printed.
QString run(int timeoutMs = TimeoutMs);

QString message(const QString &silentBus);

} // namespace AccessibilityBusCheck
