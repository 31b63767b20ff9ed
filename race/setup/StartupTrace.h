// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLoggingCategory>

// Marks on the way to the first frame, each with the time since the process started, to see where
// a start's time goes. They are debug messages of the category futam.startup, off unless switched
// on when the game starts: QT_LOGGING_RULES="futam.startup.debug=true" futam. Off, a mark costs
// no more than asking the category whether it is on.
namespace StartupTrace {

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

void print(const char *what);

inline void mark(const char *what)
{
    if (lcStartup().isDebugEnabled())
        print(what);
}

} // namespace StartupTrace
