// SPDX-License-Identifier: GPL-2.0-or-later
#include "DisplayWatcher.h"

#include <QPainter>

#include <poll.h>

#include <stdexcept>

// Follows windows and their redrawing on an X display through one connection. The constructor asks
// for map events on the root window, so the object has to exist before the program whose window
// waitForMappedWindow() looks for. watchDamage() then starts the reports that waitUntil() gathers
// into batches for its handler, which may call grab() for the pixels. Both waiting loops drain the
// same event queue and drop whatever they are not looking for.
DisplayWatcher::DisplayWatcher()
{
    if (m_x.hasError())
        throw std::runtime_error("cannot open the X display");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;

    // The connection caches this reply and keeps ownership of it, so it must not be freed, unlike
    // the replies wrapped by XcbConnection::reply().
    const xcb_query_extension_reply_t *damage
        = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    m_damageEvent = damage->first_event;
    // DAMAGE wants the version agreed before its other requests; the answer itself is not used.
    XcbConnection::reply(xcb_damage_query_version_reply(
        m_connection,
        xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

bool DisplayWatcher::waitForEvent(Clock::time_point deadline)
{
    xcb_flush(m_connection);
    // Rounded down to whole milliseconds: with 0.9 ms left this is 0 and counts as expired.
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    pollfd descriptor { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    return poll(&descriptor, 1, int(left)) > 0;
}

WindowId DisplayWatcher::waitForMappedWindow(std::uint32_t pid, Clock::time_point deadline)
{
    while (true) {
        while (auto event = XcbConnection::reply(xcb_poll_for_event(m_connection))) {
            // The top bit marks an event sent by another client; masking it off leaves the bare
            // event type.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
            if (map->event == m_root && windowPid(map->window) == pid)
                return WindowId(map->window);
        }
        if (!waitForEvent(deadline))
            return {};
    }
}

void DisplayWatcher::watchDamage(WindowId window)
{
    m_damage = xcb_generate_id(m_connection);
    // Raw rectangles report each drawing operation as it comes, with no need to subtract the
    // damage between reports.
    xcb_damage_create(m_connection, m_damage, window.value(),
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(m_connection);
}

void DisplayWatcher::stopWatchingDamage()
{
    if (!m_damage)
        return;
    xcb_damage_destroy(m_connection, m_damage);
    m_damage = 0;
    xcb_flush(m_connection);
}

bool DisplayWatcher::waitUntil(const std::function<bool(const QList<Damage> &)> &handler,
                               Clock::time_point deadline)
{
    QList<Damage> batch;
    // The first call gets an empty batch, so a condition that holds already needs no drawing to be
    // noticed.
    if (handler(batch))
        return true;
    while (Clock::now() < deadline) {
        batch.clear();
        // Replies to grab() may have queued events already, so the queue is drained before waiting.
        while (auto event = XcbConnection::reply(xcb_poll_for_event(m_connection))) {
            if ((event->response_type & 0x7f) != m_damageEvent + XCB_DAMAGE_NOTIFY)
                continue;
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
            // Events of an earlier watch may still be queued after it was stopped.
            if (damage->damage != m_damage)
                continue;
            batch.append(
                { Clock::now(),
                  QRect(damage->area.x, damage->area.y, damage->area.width, damage->area.height) });
        }
        if (batch.empty())
            waitForEvent(deadline);
        else if (handler(batch))
            return true;
    }
    return false;
}

QImage DisplayWatcher::grab(WindowId window, QRect area)
{
    QImage pixels = m_x.image(window.value(), area);
    if (pixels.isNull()) {
        pixels = QImage(area.size(), QImage::Format_RGB32);
        pixels.fill(Qt::black);
    }
    return pixels;
}

QImage DisplayWatcher::grab(WindowId window, QRect area, QSize size)
{
    QImage pixels(size, QImage::Format_RGB32);
    pixels.fill(Qt::black);
    // The area keeps its place in the window: one of 30x40 at (10, 20) fills columns 10 to 39 and
    // rows 20 to 59, the rest staying black.
    QPainter(&pixels).drawImage(area.topLeft(), grab(window, area));
    return pixels;
}

std::uint32_t DisplayWatcher::windowPid(xcb_window_t window)
{
    auto property = XcbConnection::reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, m_x.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // The length is in bytes, 4 for one 32-bit value; a window without the property gives 0.
    if (!property || xcb_get_property_value_length(property.get()) != 4)
        return 0;
    return *static_cast<const std::uint32_t *>(xcb_get_property_value(property.get()));
}

void DisplayWatcher::requestClose(WindowId window)
{
    m_x.requestClose(window.value());
}

void DisplayWatcher::typeKey(std::uint32_t keysym)
{
    m_x.typeChord({ keysym });
}
