// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

class DisplayServer;

// The real screen reader, Orca, on a display server of the test's own and the session's
// accessibility bus, speaking into a file: speech-dispatcher's generic module appends each
// message to a transcript instead of sending it to a synthesizer, and libao has no sound device
// to open. Everything it keeps lives in a home of its own, which it is given, as are the programs
// it is to read. It is stopped when it is destroyed, and with the test if the test dies.
class ScreenReader
{
public:
    // One spoken message: the language speech-dispatcher was asked for, and the text.
    struct Line
    {
        QString language;
        QString text;
    };

    explicit ScreenReader(DisplayServer &display);
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    static bool isInstalled();

    // Sets up the home, starts Orca and waits until it has said something; false, with error()
    // saying why, when it does not within the time.
    bool start(int timeoutMs);
    void stop();
    // The environment for a program Orca is to read: the display's, in the reader's home.
    QProcessEnvironment environment() const;

    QList<Line> transcript() const;
    // The index of the first line from `from` on whose text matches, waiting for it up to the
    // timeout; -1 when none comes.
    int waitFor(const QRegularExpression &text, int from, int timeoutMs) const;
    // What Orca wrote about its own work, from its debug output.
    QString debugLog() const;
    QString error() const { return m_error; }

private:
    bool writeSettings();

    DisplayServer &m_display;
    QTemporaryDir m_home;
    QProcess m_orca;
    QString m_error;
};
