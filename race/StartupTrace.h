// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Marks on the way to the first frame, printed with the time since the process started when the
// game is built with FUTAM_TRACE_STARTUP=ON, to see where a start's time goes; otherwise nothing.
class StartupTrace
{
public:
    static void mark([[maybe_unused]] const char *what)
    {
#ifdef FUTAM_TRACE_STARTUP
        print(what);
#endif
    }

private:
    static void print(const char *what);
};
