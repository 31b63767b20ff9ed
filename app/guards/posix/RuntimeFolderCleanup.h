// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>

// Without a runtime folder (XDG_RUNTIME_DIR unset, or naming a folder that
// does not exist), Qt makes one as the application is built, only to look for
// a file in it, and leaves it behind: runtime-<user> in the temporary folder,
// or the named one (or both, when it cannot make the named one). The game keeps nothing there; what
// Qt made while one of these lived is removed when it ends, if it is still empty.
class RuntimeFolderCleanup
{
public:
    RuntimeFolderCleanup();
    ~RuntimeFolderCleanup();
    RuntimeFolderCleanup(const RuntimeFolderCleanup &) = delete;
    RuntimeFolderCleanup &operator=(const RuntimeFolderCleanup &) = delete;

private:
    // The folders that do not exist yet, innermost first.
    QStringList m_missing;
};
