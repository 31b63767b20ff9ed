// SPDX-License-Identifier: GPL-2.0-or-later
#include "RuntimeFolderCleanup.h"

#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace {

// The folders Qt may make as the runtime folder: the named one, and the one it falls back to when
// it cannot make that.
QStringList qtRuntimeFolders()
{
    QStringList folders;
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!named.isEmpty())
        folders << named;
    const passwd *user = getpwuid(geteuid());
    const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(geteuid());
    folders << QDir::tempPath() + QStringLiteral("/runtime-") + name;
    return folders;
}

} // namespace

RuntimeFolderCleanup::RuntimeFolderCleanup()
{
    for (const QString &runtime : qtRuntimeFolders()) {
        QString folder = QDir::cleanPath(QFileInfo(runtime).absoluteFilePath());
        while (!QFileInfo::exists(folder)) {
            m_missing << folder;
            const QString parent = QFileInfo(folder).path();
            if (parent == folder)
                break;
            folder = parent;
        }
    }
}

RuntimeFolderCleanup::~RuntimeFolderCleanup()
{
    // rmdir() takes only an empty folder: whatever someone put there stays.
    for (const QString &folder : std::as_const(m_missing))
        QDir().rmdir(folder);
}
