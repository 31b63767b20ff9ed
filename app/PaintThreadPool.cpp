// SPDX-License-Identifier: GPL-2.0-or-later
#include "PaintThreadPool.h"

#include "OutOfMemory.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <memory>

namespace {

// Starts the global pool's one helper with a trivial task, then waits for that task to run, a
// thread creation warning or the timeout.
std::atomic<bool> threadFailed = false;
QtMessageHandler previousHandler = nullptr;

void watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt's only sign that the helper's thread could not be made.
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        threadFailed = true;
        return;
    }
    previousHandler(type, context, text);
}

} // namespace

bool PaintThreadPool::prepare(int timeoutMs)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    // A negative expiry keeps the idle helper alive for later paints.
    pool->setExpiryTimeout(-1);

    previousHandler = qInstallMessageHandler(watch);
    // Shared with the task, so a helper starting after the timeout still finds it alive.
    const auto started = std::make_shared<QSemaphore>();
    pool->start([started] { started->release(); });
    const QDeadlineTimer deadline(timeoutMs);
    bool running = false;
    // Waiting in 20 ms slices lets each pass recheck the flag and the deadline.
    while (!running && !threadFailed && !deadline.hasExpired())
        running = started->tryAcquire(1, 20);
    qInstallMessageHandler(previousHandler);
    if (running)
        return true;
    std::fputs(OutOfMemory::Message, stderr);
    std::fflush(stderr);
    return false;
}
