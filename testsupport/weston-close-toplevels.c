// SPDX-License-Identifier: GPL-2.0-or-later
// A weston module for the tests: subscribing to its debug scope
// "close-toplevels" (weston-debug close-toplevels) asks every top-level window
// to close with xdg_toplevel.close, as a desktop's close button or Alt+F4 does.
// weston 10 has no way of its own to do that: its shells send close to popups
// only, and its headless backend has no seat to click a window's close button
// with.
#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <libweston/libweston.h>
#include <libweston/weston-log.h>
#include <weston.h>

#include <stdlib.h>
#include <string.h>

struct closer
{
    struct weston_compositor *compositor;
    struct weston_log_scope *scope;
    struct wl_listener compositor_destroyed;
};

static void close_toplevels(struct weston_log_subscription *subscription, void *data)
{
    struct closer *closer = data;
    struct weston_layer *layer;
    struct weston_view *view;
    int closed = 0;

    wl_list_for_each(layer, &closer->compositor->layer_list, link)
    {
        wl_list_for_each(view, &layer->view_list.link, layer_link.link)
        {
            struct weston_surface *surface = view->surface;
            const char *role = weston_surface_get_role(surface);
            if (!role || strcmp(role, "xdg_toplevel") != 0
                || !weston_surface_is_desktop_surface(surface))
                continue;
            struct weston_desktop_surface *toplevel = weston_surface_get_desktop_surface(surface);
            const char *title = weston_desktop_surface_get_title(toplevel);
            const char *app_id = weston_desktop_surface_get_app_id(toplevel);
            weston_log_subscription_printf(subscription, "closing '%s' of %s, PID %d\n",
                                           title ? title : "", app_id ? app_id : "",
                                           (int)weston_desktop_surface_get_pid(toplevel));
            weston_desktop_surface_close(toplevel);
            ++closed;
        }
    }
    if (closed == 0)
        weston_log_subscription_printf(subscription, "no top-level window\n");
    weston_log_subscription_complete(subscription);
}

static void destroy_closer(struct wl_listener *listener, void *data)
{
    (void)data;
    struct closer *closer = wl_container_of(listener, closer, compositor_destroyed);
    weston_log_scope_destroy(closer->scope);
    free(closer);
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    (void)argc;
    (void)argv;
    struct closer *closer = calloc(1, sizeof *closer);
    if (!closer)
        return -1;
    closer->compositor = compositor;
    closer->scope = weston_compositor_add_log_scope(compositor, "close-toplevels",
                                                    "Asks every top-level window to close\n",
                                                    close_toplevels, NULL, closer);
    if (!closer->scope) {
        free(closer);
        return -1;
    }
    weston_compositor_add_destroy_listener_once(compositor, &closer->compositor_destroyed,
                                                destroy_closer);
    return 0;
}
