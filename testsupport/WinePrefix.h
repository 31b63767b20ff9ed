// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A Wine prefix of a test's own, in the build folder: made once, quietly, with no prompt to
// install Mono or Gecko, and with its wineserver ended when the test is done, so that nothing
// of the user's own Wine is used or changed.
class WinePrefix
{
public:
    explicit WinePrefix(QString path);
    ~WinePrefix();
    WinePrefix(const WinePrefix &) = delete;
    WinePrefix &operator=(const WinePrefix &) = delete;

    // Makes the prefix unless it is made already, with Wine's windows on the display of
    // `display`; false, with error() saying why, when wineboot or the copy fails.
    bool prepare(const QProcessEnvironment &display);
    // `display` with what a Wine program of this prefix needs.
    QProcessEnvironment environment(const QProcessEnvironment &display) const;
    // Runs "wine arguments..." to its end; its exit code, or -1 when it did not end in time.
    int run(const QProcessEnvironment &display, const QStringList &arguments, int timeoutMs,
            QByteArray *output = nullptr);
    // Waits until every program of the prefix has ended.
    void waitForIdle() const;
    // The registry of the machine and of the user, as "wine reg export" writes them, one value a
    // line with its key in front, so that a value that moved from one key to another counts as
    // a change; empty when Wine could not export it.
    QStringList registry(const QProcessEnvironment &display);
    // Where a path on the prefix's drive C:, such as "Program Files/Futam", is on this machine.
    QString driveC(const QString &path = {}) const;

    QString path() const { return m_path; }
    QString error() const { return m_error; }

private:
    // A new prefix at `path`, made by wineboot.
    bool make(const QString &path, const QProcessEnvironment &display);

    QString m_path;
    QString m_error;
};
