// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program started for measuring, on the benchmark's display, and what the kernel knows about it.
class BenchProcess
{
public:
    explicit BenchProcess(const std::vector<std::string> &command);
    ~BenchProcess();
    BenchProcess(const BenchProcess &) = delete;
    BenchProcess &operator=(const BenchProcess &) = delete;

    pid_t pid() const { return m_pid; }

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
    bool exitedNormallyWithZero() const { return m_exited && m_status == 0; }

    // Runs a helper such as xdotool to the end.
    static int run(const std::vector<std::string> &command);

private:
    long statusKiB(const std::string &field) const;

    pid_t m_pid = -1;
    bool m_exited = false;
    int m_status = -1;
};
