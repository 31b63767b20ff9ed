// SPDX-License-Identifier: GPL-2.0-or-later
#include "BenchProcess.h"

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace {

pid_t spawn(const std::vector<std::string> &command)
{
    std::vector<char *> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string &argument : command)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);

    // The programs must draw on the benchmark's X display, not on a platform inherited from tests.
    std::vector<char *> environment;
    for (char **variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0)
            environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    pid_t pid = -1;
    if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environment.data())
        != 0)
        throw std::runtime_error("cannot start " + command.front());
    return pid;
}

std::string readFile(const std::string &path)
{
    std::ifstream file(path);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

} // namespace

BenchProcess::BenchProcess(const std::vector<std::string> &command) : m_pid(spawn(command)) { }

BenchProcess::~BenchProcess()
{
    if (!m_exited) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
    }
}

double BenchProcess::cpuSecondsFromStat() const
{
    const std::string stat = readFile("/proc/" + std::to_string(m_pid) + "/stat");
    // The command name may hold spaces; the fields after it are counted from its closing bracket.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14 || number == 15)
            ticks += std::stol(field);
    }
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

double BenchProcess::cpuSecondsFromSchedstat() const
{
    const std::string tasks = "/proc/" + std::to_string(m_pid) + "/task";
    DIR *directory = opendir(tasks.c_str());
    if (!directory)
        return 0;
    double nanoseconds = 0;
    while (const dirent *entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        std::istringstream fields(readFile(tasks + "/" + entry->d_name + "/schedstat"));
        double onCpu = 0;
        if (fields >> onCpu)
            nanoseconds += onCpu;
    }
    closedir(directory);
    return nanoseconds / 1e9;
}

long BenchProcess::statusKiB(const std::string &field) const
{
    std::istringstream status(readFile("/proc/" + std::to_string(m_pid) + "/status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

long BenchProcess::peakResidentKiB() const
{
    return statusKiB("VmHWM");
}

long BenchProcess::residentKiB() const
{
    return statusKiB("VmRSS");
}

bool BenchProcess::waitForExit(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_exited) {
        const pid_t done = waitpid(m_pid, &m_status, WNOHANG);
        if (done == m_pid) {
            m_exited = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int BenchProcess::run(const std::vector<std::string> &command)
{
    int status = -1;
    waitpid(spawn(command), &status, 0);
    return status;
}
