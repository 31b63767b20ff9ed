// SPDX-License-Identifier: GPL-2.0-or-later
#include "BenchProcess.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <stdexcept>

namespace {

// Runs a program under measurement and reads its CPU time and memory from the files under /proc
// that its process id names. The constructor blocks until the program has started, so the later
// calls have a pid to look up. Each measurement reads its file again, and one that cannot be
// opened counts as empty, which the parsers turn into 0 or -1. Take the measurements before the
// exit is noticed: from then on QProcess gives 0 as the pid, and no folder in /proc matches it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

BenchProcess::BenchProcess(const QString &program, const QStringList &arguments)
{
    // The programs must draw on the benchmark's X display, not on a platform inherited from tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_process.setProcessEnvironment(environment);
    // The program's output goes straight to the benchmark's own streams, so no pipe needs reading
    // here.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
}

QString BenchProcess::procPath(const QString &name) const
{
    return QStringLiteral("/proc/%1/%2").arg(pid()).arg(name);
}

double BenchProcess::cpuSecondsFromStat() const
{
    const QByteArray stat = readFile(procPath(QStringLiteral("stat")));
    // The command name may hold spaces; the fields after it are counted from its closing bracket,
    // the state being the third.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // The state, field 3, is at index 0, so utime (14) is at index 11 and stime (15) at 12: at
    // least 13 entries are needed. An empty file splits into a single empty entry and gives 0.
    if (fields.size() < 13)
        return 0;
    const long ticks = fields[14 - 3].toLong() + fields[15 - 3].toLong();
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

double BenchProcess::cpuSecondsFromSchedstat() const
{
    const QDir tasks(procPath(QStringLiteral("task")));
    double nanoseconds = 0;
    // The schedstat of the process itself covers its main thread only, hence the sum over the task
    // folders. The first number in each is the time spent on the CPU.
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray schedstat = readFile(tasks.filePath(task + QStringLiteral("/schedstat")));
        nanoseconds += schedstat.left(schedstat.indexOf(' ')).toDouble();
    }
    return nanoseconds / 1e9;
}

long BenchProcess::statusKiB(const QByteArray &field) const
{
    const QByteArray status = readFile(procPath(QStringLiteral("status")));
    for (const QByteArray &line : status.split('\n')) {
        // The colon keeps a field from matching a longer name. "VmRSS:   1234 kB" is cut to "1234
        // kB" and gives 1234.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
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
    // waitForFinished() also returns false for a process that has already ended, so the state is
    // asked first.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

bool BenchProcess::exitedNormallyWithZero() const
{
    return m_process.state() == QProcess::NotRunning
        && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}
