// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// While the application object is being built, Qt finds no display to open
// only by aborting, with a core and the advice to reinstall. While one of these
// lives, that failure prints one line instead, naming the display and what the
// game needs (or the platform, when QT_QPA_PLATFORM names one Qt has not got), and ends the program
// with a failure code: a game that never started has not succeeded. Qt's other messages from that
// time are held back and passed on when the application has been built, but for a lost Wayland
// compositor's, after which Qt ends the program at once.
class DisplayFailure
{
public:
    DisplayFailure();
    ~DisplayFailure();
    DisplayFailure(const DisplayFailure &) = delete;
    DisplayFailure &operator=(const DisplayFailure &) = delete;

    // What the line says, for the displays named by the environment.
    static QString message(const QString &x11Display, const QString &waylandDisplay);

private:
    struct HeldMessage
    {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler m_previous = nullptr;
    QList<HeldMessage> m_held;
};
