#pragma once
// The program's one X11 connection, as the toolkit opened it, and the EWMH atoms on it.

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace platform::host {

// The toolkit's X11 connection, or null when the toolkit does not run or not on X11.
xcb_connection_t* X11Connection();

// The EWMH atoms of that connection, interned once; null away from X11.
xcb_ewmh_connection_t* Ewmh();

} // namespace platform::host
