// SPDX-License-Identifier: GPL-2.0-or-later
#include "OutOfMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include <unistd.h>

const char *const OutOfMemory::Message = "futam: out of memory; the game cannot go on\n";

void OutOfMemory::exit()
{
    // No allocation from here on: write() rather than stdio.
    const ssize_t written = ::write(STDERR_FILENO, Message, std::strlen(Message));
    static_cast<void>(written);
    std::_Exit(ExitCode);
}

void OutOfMemory::install()
{
    std::set_new_handler(exit);
    static const std::terminate_handler previous = std::set_terminate([] {
        // Qt throws std::bad_alloc itself for a failed malloc, also where
        // nothing can catch it.
        if (const std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::bad_alloc &) {
                exit();
            } catch (...) {
            }
        }
        previous();
    });
}
