// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>

// A program started for measuring, on the benchmark's display, and what the kernel knows about it.
// It is killed if it still runs when this ends. Needs a QCoreApplication.
class BenchProcess
{
public:
    explicit BenchProcess(const QString &program, const QStringList &arguments = {});

    qint64 pid() const { return m_process.processId(); }

    // utime + stime from /proc/<pid>/stat, in seconds; counted in clock ticks, so coarse.
    double cpuSecondsFromStat() const;
    // The scheduler's own count over all threads, in nanoseconds resolution.
    double cpuSecondsFromSchedstat() const;
    // VmHWM from /proc/<pid>/status, in KiB.
    long peakResidentKiB() const;
    // VmRSS, what it holds now.
    long residentKiB() const;

    // Waits for the program to end; false if it is still running after the timeout.
    bool waitForExit(int timeoutMs);
    bool exitedNormallyWithZero() const;

private:
    QString procPath(const QString &name) const;
    long statusKiB(const QByteArray &field) const;

    QProcess m_process;
};
