// SPDX-License-Identifier: GPL-2.0-or-later
#include "StartupTrace.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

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

} // namespace

void StartupTrace::print(const char *what)
{
    static const double started = startedSeconds();
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double seconds = double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    std::fprintf(stderr, "futam trace %8.2f ms %s\n", (seconds - started) * 1000, what);
}
