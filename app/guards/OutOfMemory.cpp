// SPDX-License-Identifier: GPL-2.0-or-later
#include "OutOfMemory.h"

#include "FailureLine.h"

#include <QString>
#include <QtGlobal>

#include <exception>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QtMessageHandler previousHandler = nullptr;
// Made when the guard is installed: at the end there may be no memory to make it.
QByteArray outOfMemoryLine;

// Qt's own words where it carries on without the memory it asked for (12 is
// ENOMEM): with no image for the window or no thread for a painting helper, it would paint
// nothing, or crash, or wait for good.
bool isQtOutOfMemory(const QString &text)
{
    return text.startsWith(QLatin1String("QImage: out of memory"))
        || text.startsWith(QLatin1String("failed to mmap segment from X server (12:"))
        || text.startsWith(QLatin1String("QThread::start: Thread creation error"));
}

void watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (isQtOutOfMemory(text))
        OutOfMemory::exit();
    previousHandler(type, context, text);
}

} // namespace

void OutOfMemory::exit()
{
    FailureLine::end(outOfMemoryLine);
}

void OutOfMemory::install()
{
    outOfMemoryLine = FailureLine::line(QStringLiteral("out of memory; the game cannot go on"));
#ifdef __GLIBC__
    // glibc gives each new thread a malloc arena of its own, reserving 64 MB of address space
    // apiece. Under an address-space limit those reserves, not what the game uses, run it out,
    // and then inside a library that does not check a failed allocation (fontconfig), which
    // crashes. Qt's threads allocate little; one arena serves them all.
    mallopt(M_ARENA_MAX, 1);
#endif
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
                // Any other exception ends the program as it would have without this handler.
                previous();
            }
        }
        previous();
    });
    previousHandler = qInstallMessageHandler(watch);
}
