/*
 * Asks the X server for the current button mask in a blocking round trip, and answers true when
 * there is no connection or no reply.
 */
#include "platform/host/pointer_state.h"

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

#include "platform/host/x_connection.h"

namespace platform::host {

bool IsLeftButtonDown()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr), &std::free);
    return !reply || (reply->mask & XCB_BUTTON_MASK_1);
}

} // namespace platform::host
