#include "platform/host/window_role.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

namespace platform::host {
namespace {

constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;
constexpr std::string_view WindowClass{"kelvane\0Kelvane\0", 16};
// Managers that give every floating window a minimum size and a frame, whatever its hints say.
constexpr std::array<std::string_view, 1> ResizingManagers{"i3"};

xcb_connection_t* x11Connection()
{
    auto* application = qGuiApp;
    if (!application)
        return nullptr;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The EWMH atoms of the one X11 connection, interned once.
xcb_ewmh_connection_t* ewmh()
{
    static xcb_ewmh_connection_t connection{};
    static bool ready = false;
    xcb_connection_t* x11 = x11Connection();
    if (!x11)
        return nullptr;
    if (!ready) {
        xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(x11, &connection);
        ready = xcb_ewmh_init_atoms_replies(&connection, cookies, nullptr) != 0;
    }
    return ready ? &connection : nullptr;
}

std::vector<xcb_atom_t> currentStates(xcb_ewmh_connection_t& e, xcb_window_t window)
{
    std::vector<xcb_atom_t> states;
    xcb_ewmh_get_atoms_reply_t reply;
    if (xcb_ewmh_get_wm_state_reply(&e, xcb_ewmh_get_wm_state(&e, window), &reply, nullptr)) {
        states.assign(reply.atoms, reply.atoms + reply.atoms_len);
        xcb_ewmh_get_atoms_reply_wipe(&reply);
    }
    return states;
}

std::uint32_t currentDesktop(xcb_ewmh_connection_t& e)
{
    std::uint32_t desktop = 0;
    xcb_ewmh_get_current_desktop_reply(&e, xcb_ewmh_get_current_desktop(&e, 0), &desktop, nullptr);
    return desktop;
}

} // namespace

bool DesktopObjectsBypassManager()
{
    xcb_ewmh_connection_t* e = ewmh();
    if (!e)
        return false;
    xcb_window_t check = XCB_NONE;
    if (!xcb_ewmh_get_supporting_wm_check_reply(e, xcb_ewmh_get_supporting_wm_check(e, e->screens[0]->root), &check,
            nullptr))
        return false;
    xcb_ewmh_get_utf8_strings_reply_t name;
    if (!xcb_ewmh_get_wm_name_reply(e, xcb_ewmh_get_wm_name(e, check), &name, nullptr))
        return false;
    const std::string_view manager(name.strings, name.strings_len);
    const bool resizing
        = std::find(ResizingManagers.begin(), ResizingManagers.end(), manager) != ResizingManagers.end();
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    return resizing;
}

void ApplyWindowRole(QWidget& widget, WindowRole role)
{
    xcb_ewmh_connection_t* e = ewmh();
    if (!e || !widget.isWindow())
        return;
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const bool desktopObject = IsDesktopObject(role);

    xcb_atom_t type = e->_NET_WM_WINDOW_TYPE_NORMAL;
    if (role == WindowRole::DesktopObject)
        type = e->_NET_WM_WINDOW_TYPE_UTILITY; // floated by tiling managers, kept out of the way by the others
    else if (role == WindowRole::DesktopIcon || role == WindowRole::Dialog)
        // Floated too; switchers pass over utility windows but take dialogs, whatever their
        // place in task lists.
        type = e->_NET_WM_WINDOW_TYPE_DIALOG;
    xcb_ewmh_set_wm_window_type(e, window, 1, &type);
    if (desktopObject)
        xcb_icccm_set_wm_class(e->connection, window, WindowClass.size(), WindowClass.data());

    const std::array<xcb_atom_t, 3> ours{e->_NET_WM_STATE_STICKY, e->_NET_WM_STATE_SKIP_TASKBAR,
        e->_NET_WM_STATE_SKIP_PAGER};
    if (!widget.isVisible()) {
        // Read by the manager when the window is mapped.
        std::vector<xcb_atom_t> states = currentStates(*e, window);
        std::erase_if(states,
            [&ours](xcb_atom_t state) { return std::find(ours.begin(), ours.end(), state) != ours.end(); });
        if (desktopObject)
            states.insert(states.end(), ours.begin(), ours.end());
        xcb_ewmh_set_wm_state(e, window, static_cast<std::uint32_t>(states.size()), states.data());
        if (desktopObject)
            xcb_ewmh_set_wm_desktop(e, window, AllDesktops);
        else
            xcb_delete_property(e->connection, window, e->_NET_WM_DESKTOP);
    } else {
        // A mapped window's state belongs to the manager: ask it.
        const auto action = desktopObject ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE;
        const auto source = XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL;
        xcb_ewmh_request_change_wm_state(e, 0, window, action, ours[0], ours[1], source);
        xcb_ewmh_request_change_wm_state(e, 0, window, action, ours[2], XCB_NONE, source);
        xcb_ewmh_request_change_wm_desktop(e, 0, window, desktopObject ? AllDesktops : currentDesktop(*e), source);
    }
    xcb_flush(e->connection);
}

} // namespace platform::host
