// Prints the startup-notification messages sent on the X display, as window managers and panels
// receive them on the root window: first "ready TIME", then for each complete message a line
// "message WINDOW TEXT" (WINDOW is the window the sender named) followed by "time TIME" once the
// server has seen it; TIME is the X server's time in milliseconds. Runs until killed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return value;
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    const xcb_atom_t clock = atom(connection, "STARTUP_MESSAGES_CLOCK");

    const std::uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &propertyChanges);
    // The server's time comes with the change of a property of a window of our own.
    const xcb_window_t own = xcb_generate_id(connection);
    xcb_create_window(connection, 0, own, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &propertyChanges);
    const auto askTime = [&] {
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, own, clock, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection);
    };
    bool ready = false;
    askTime();

    std::map<xcb_window_t, std::string> incoming;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const int type = event->response_type & 0x7F;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (change->window == own)
                std::printf("%s %u\n", ready ? "time" : "ready", change->time);
            ready = true;
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (message->format == 8 && (message->type == begin || message->type == more)) {
                if (message->type == begin)
                    incoming[message->window].clear();
                std::string& text = incoming[message->window];
                const char* bytes = reinterpret_cast<const char*>(message->data.data8);
                const std::size_t length = strnlen(bytes, 20);
                text.append(bytes, length);
                if (length < 20) {
                    std::printf("message 0x%x %s\n", message->window, text.c_str());
                    incoming.erase(message->window);
                    askTime();
                }
            }
        }
        std::fflush(stdout);
        std::free(event);
    }
    return 0;
}
