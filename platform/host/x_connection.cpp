#include "platform/host/x_connection.h"

#include <QGuiApplication>

namespace platform::host {

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_ewmh_connection_t* Ewmh()
{
    static xcb_ewmh_connection_t connection{};
    static bool ready = false;
    xcb_connection_t* x11 = X11Connection();
    if (!x11)
        return nullptr;
    if (!ready) {
        xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(x11, &connection);
        ready = xcb_ewmh_init_atoms_replies(&connection, cookies, nullptr) != 0;
    }
    return ready ? &connection : nullptr;
}

} // namespace platform::host
