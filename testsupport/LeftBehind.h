// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QStringList>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

// What a game may have left behind when it has ended: processes and files.
namespace LeftBehind {

// This process's children that are still alive, with their names, but for the
// X server: with this process a subreaper (PR_SET_CHILD_SUBREAPER), that holds
// every orphan of the game.
inline QList<std::pair<pid_t, QString>> livingChildProcesses()
{
    QList<std::pair<pid_t, QString>> children;
    const QByteArray self = QByteArray::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold spaces, the rest may not.
        const QByteArray line = stat.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        const QByteArray name = line.mid(line.indexOf('(') + 1, nameEnd - line.indexOf('(') - 1);
        if (fields.size() > 1 && fields[1] == self && fields[0] != "Z" && name != "Xvfb")
            children.append({ pid.toInt(), QString::fromLocal8Bit(name) });
    }
    return children;
}

inline QStringList livingChildren()
{
    QStringList names;
    for (const auto &[pid, name] : livingChildProcesses())
        names << name;
    return names;
}

// Ends what a game left behind, so that the next case starts clean.
inline void endLivingChildren()
{
    for (const auto &[pid, name] : livingChildProcesses()) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

inline QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << entries.next();
    return files;
}

} // namespace LeftBehind
