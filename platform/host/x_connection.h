#pragma once
// The program's one X11 connection, as the toolkit opened it, and the EWMH atoms on it.

#include <cstdint>

#include <QByteArray>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace platform::host {

// The toolkit's X11 connection, or null when the toolkit does not run or not on X11.
xcb_connection_t* X11Connection();

// The EWMH atoms of that connection, interned once; null away from X11.
xcb_ewmh_connection_t* Ewmh();

// The kind of X event (XCB_PROPERTY_NOTIFY, ...) a native event filter was given, whether the
// server or another client sent it; 0 for anything that is not an X event.
std::uint8_t X11EventKind(const QByteArray& eventType, const void* message);

} // namespace platform::host
