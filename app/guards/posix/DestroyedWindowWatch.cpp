// SPDX-License-Identifier: GPL-2.0-or-later
#include "DestroyedWindowWatch.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

DestroyedWindowWatch::DestroyedWindowWatch(const QWidget &window) : m_window(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if (event->response_type == 0) {
        const auto *error = static_cast<const xcb_generic_error_t *>(message);
        return (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE)
            && m_destroyed.contains(error->resource_id);
    }
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    // Closing the window in Qt's own way would only ask the X server to unmap
    // and destroy a window that is gone, so the loop is ended directly.
    if (destroyed->window == m_window.internalWinId())
        QCoreApplication::exit(0);
    else
        m_destroyed.insert(destroyed->window);
    return false;
}
