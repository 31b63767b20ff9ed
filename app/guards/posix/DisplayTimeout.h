// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// A display server that takes the connection and never answers (a stopped X
// server) keeps Qt waiting for good while the application is built. While one
// of these lives, a display that has not answered within TimeoutSeconds ends
// the program with one line and a failure code.
class DisplayTimeout
{
public:
    static constexpr unsigned TimeoutSeconds = 15;

    DisplayTimeout();
    ~DisplayTimeout();
    DisplayTimeout(const DisplayTimeout &) = delete;
    DisplayTimeout &operator=(const DisplayTimeout &) = delete;

    // What the line says, for the displays named by the environment.
    static QString message(const QString &x11Display, const QString &waylandDisplay);
};
