// SPDX-License-Identifier: GPL-2.0-or-later
#include "StartupTrace.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#include <fstream>
#include <string>

#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

// Windows gives the process's creation time on the system clock, in 100 ns steps.
double seconds(const FILETIME &time)
{
    const ULARGE_INTEGER steps { { time.dwLowDateTime, time.dwHighDateTime } };
    return double(steps.QuadPart) / 1e7;
}

double startedSeconds()
{
    FILETIME created {}, exited {}, kernel {}, user {};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return seconds(created);
}

double nowSeconds()
{
    FILETIME now {};
    GetSystemTimePreciseAsFileTime(&now);
    return seconds(now);
}

#else

// The kernel counts a process's start in clock ticks since boot, on the boot-time clock.
double startedSeconds()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t field = line.rfind(')') + 2;
    for (int number = 3; number < 22; ++number)
        field = line.find(' ', field) + 1;
    return std::stod(line.substr(field)) / double(sysconf(_SC_CLK_TCK));
}

double nowSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

#endif

} // namespace

namespace StartupTrace {

Q_LOGGING_CATEGORY(lcStartup, "futam.startup", QtWarningMsg)

} // namespace StartupTrace

void StartupTrace::print(const char *what)
{
    static const double started = startedSeconds();
    qCDebug(lcStartup, "%8.2f ms %s", (nowSeconds() - started) * 1000, what);
}
