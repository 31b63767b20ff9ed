// SPDX-License-Identifier: GPL-2.0-or-later
#include "PaintThreadPool.h"

#include "OutOfMemory.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtGlobal>

#include <memory>

void PaintThreadPool::keepQtPaintingOnOneThread()
{
    qputenv("QT_NO_GUI_THREADPOOL", "1");
}

void PaintThreadPool::holdToOneThread(int timeoutMs)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    // The semaphore is shared: a helper that starts late must not touch a dead one.
    const auto started = std::make_shared<QSemaphore>();
    pool->start([started] { started->release(); });
    if (!started->tryAcquire(1, timeoutMs))
        OutOfMemory::exit();
}
