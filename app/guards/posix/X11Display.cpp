// SPDX-License-Identifier: GPL-2.0-or-later
#include "X11Display.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t *qtConnection()
{
    // Null before the application exists and on any platform but X11; both public functions then
    // return an empty value.
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The screen that DISPLAY names, as Qt opens it.
const xcb_screen_t *openedScreen(xcb_connection_t *connection)
{
    char *host = nullptr;
    int display = 0;
    int number = 0;
    // A null name makes xcb read DISPLAY. It returns 0 on failure and allocates the host only on
    // success; after a failure number stays 0, the first screen.
    if (xcb_parse_display(nullptr, &host, &display, &number) != 0)
        std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // For ":0.1" number is 1, so the second screen is returned; with only one screen, rem reaches
    // 0 first and the result is null.
    for (int index = 0; screens.rem > 0; xcb_screen_next(&screens), ++index) {
        if (index == number)
            return screens.data;
    }
    return nullptr;
}

} // namespace

QSize X11Display::screenSize()
{
    xcb_connection_t *connection = qtConnection();
    const xcb_screen_t *screen = connection ? openedScreen(connection) : nullptr;
    return screen ? QSize(screen->width_in_pixels, screen->height_in_pixels) : QSize();
}

QString X11Display::resource(const QByteArray &name)
{
    xcb_connection_t *connection = qtConnection();
    const xcb_screen_t *screen = connection ? openedScreen(connection) : nullptr;
    if (!screen)
        return {};
    // More than any desktop writes; Qt reads the property in parts of this size too.
    constexpr uint32_t LongsRead = 1 << 16;
    // The length counts 32-bit units, so up to 262144 bytes are read. The reply is malloc'd by
    // xcb, hence std::free.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, screen->root,
                                                XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0,
                                                LongsRead),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    // The value has no terminating zero, so its length is passed along.
    const QByteArray resources(static_cast<const char *>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    // The colon keeps "Xft.dpi" from matching a longer name: "Xft.dpi:\t96" gives "96". The first
    // matching line wins.
    const QByteArray prefix = name + ':';
    for (const QByteArray &line : resources.split('\n')) {
        if (line.startsWith(prefix))
            return QString::fromLocal8Bit(line.mid(prefix.size()).trimmed());
    }
    return {};
}
