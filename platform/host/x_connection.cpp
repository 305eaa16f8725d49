/*
 * Reaches X11 through the toolkit's own connection and reads the kind of native events. Ewmh
 * builds on X11Connection, so both give null without X11.
 */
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
    // The atoms are kept in static storage after the first success; a failed attempt leaves ready
    // false, and the next call tries again.
    if (!ready) {
        xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(x11, &connection);
        ready = xcb_ewmh_init_atoms_replies(&connection, cookies, nullptr) != 0;
    }
    return ready ? &connection : nullptr;
}

std::uint8_t X11EventKind(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return 0;
    // The top bit marks an event sent by a client rather than the server.
    return static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F;
}

} // namespace platform::host
