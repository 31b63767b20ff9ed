// SPDX-License-Identifier: GPL-2.0-or-later
#include "XcbConnection.h"

#include <xcb/xtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <thread>

XcbConnection::XcbConnection() : m_connection(xcb_connect(nullptr, nullptr)) { }

XcbConnection::~XcbConnection()
{
    xcb_disconnect(m_connection);
}

bool XcbConnection::hasError() const
{
    return xcb_connection_has_error(m_connection) != 0;
}

xcb_atom_t XcbConnection::atom(const char *name) const
{
    const auto interned = reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr));
    return interned ? interned->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QSize XcbConnection::size(xcb_window_t window) const
{
    const auto geometry = reply(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

QImage XcbConnection::image(xcb_window_t window, QRect area) const
{
    const auto image = reply(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(area.x()),
                      std::int16_t(area.y()), std::uint16_t(area.width()),
                      std::uint16_t(area.height()), ~0U),
        nullptr));
    // The displays the game is watched on are 24 bits deep, which X keeps in 32 bits a pixel,
    // blue first and the top byte unused: Qt's RGB32 once that byte is set.
    QImage pixels(area.size(), QImage::Format_RGB32);
    if (!image || image->depth != 24
        || xcb_get_image_data_length(image.get()) < pixels.sizeInBytes())
        return {};
    std::memcpy(pixels.bits(), xcb_get_image_data(image.get()), pixels.sizeInBytes());
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            line[x] |= 0xff000000U;
    }
    return pixels;
}

void XcbConnection::requestClose(xcb_window_t window) const
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Waiting for the server to take the request: a message sent just before
    // the connection closes can be lost.
    reply(xcb_request_check(m_connection,
                            xcb_send_event_checked(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                   reinterpret_cast<const char *>(&message))));
}

void XcbConnection::typeChord(const std::vector<std::uint32_t> &keysyms,
                              std::chrono::milliseconds held) const
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = reply(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr));
    if (!mapping)
        throw std::runtime_error("the X server gave no keyboard mapping");
    const xcb_keysym_t *table = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const std::size_t perKeycode = mapping->keysyms_per_keycode;
    // Only a key's first level: a keysym found on a higher one would need that level's keys held,
    // and newer keyboard maps repeat F1 and the like on the levels of Ctrl and Alt.
    std::vector<std::uint8_t> keycodes;
    for (const std::uint32_t keysym : keysyms) {
        int keycode = 0;
        for (std::size_t index = 0; index < std::size_t(count) && keycode == 0; ++index) {
            if (table[index * perKeycode] == keysym)
                keycode = setup->min_keycode + int(index);
        }
        if (keycode == 0)
            throw std::runtime_error("no key of the keyboard gives that keysym");
        keycodes.push_back(std::uint8_t(keycode));
    }
    for (const std::uint8_t keycode : keycodes)
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    if (held.count() > 0) {
        xcb_flush(m_connection);
        std::this_thread::sleep_for(held);
    }
    for (auto keycode = keycodes.rbegin(); keycode != keycodes.rend(); ++keycode)
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, *keycode, XCB_CURRENT_TIME, XCB_NONE, 0,
                            0, 0);
    // A round trip, so that the server has the keys when this returns.
    reply(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}
