// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <exception>

// The game's one exception type: whatever goes wrong is reported to the player
// with its message, and the game goes on where it can.
class Exception : public std::exception
{
public:
    Exception() = default;
    explicit Exception(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override;

private:
    QString m_message;
    QByteArray m_utf8;
};
