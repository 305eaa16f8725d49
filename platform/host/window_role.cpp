#include "platform/host/window_role.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include "platform/host/x_connection.h"

namespace platform::host {
namespace {

constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;
// Managers that give every floating window a minimum size and a frame, whatever its hints say.
constexpr std::array<std::string_view, 1> ResizingManagers{"i3"};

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

void lowerWindow(xcb_connection_t* x11, xcb_window_t window)
{
    const std::uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(x11, window, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    xcb_flush(x11);
}

// Puts a window kept at the bottom back there when anything stacks it over another window than
// one of its kind: another client may raise it, as may the toolkit.
class BottomKeeper : public QAbstractNativeEventFilter {
public:
    void keep(xcb_window_t window) { kept_.insert(window); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (X11EventKind(type, message) != XCB_CONFIGURE_NOTIFY)
            return false;
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        if (configure->event != configure->window || !kept_.contains(configure->window))
            return false;
        if (configure->above_sibling != XCB_NONE && !kept_.contains(configure->above_sibling))
            if (xcb_connection_t* x11 = X11Connection())
                lowerWindow(x11, configure->window);
        return false;
    }

private:
    // Window ids are not used again while the program runs, so ids of windows gone stay harmless.
    std::unordered_set<xcb_window_t> kept_;
};

// The answer of DesktopObjectsBypassManager, kept until another manager takes over the screen
// (which names its check window on the root anew): it costs two round trips to the X server,
// and every window asks. No answer is kept while no manager runs.
class ManagerAnswer : public QAbstractNativeEventFilter {
public:
    std::optional<bool> answer;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (X11EventKind(type, message) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (const xcb_ewmh_connection_t* e = Ewmh();
            e && property->window == e->screens[0]->root && property->atom == e->_NET_SUPPORTING_WM_CHECK)
            answer.reset();
        return false;
    }
};

// Whether the running manager resizes desktop objects; none when no manager runs.
std::optional<bool> askManager(xcb_ewmh_connection_t* e)
{
    xcb_window_t check = XCB_NONE;
    if (!xcb_ewmh_get_supporting_wm_check_reply(e, xcb_ewmh_get_supporting_wm_check(e, e->screens[0]->root), &check,
            nullptr))
        return std::nullopt;
    xcb_ewmh_get_utf8_strings_reply_t name;
    if (!xcb_ewmh_get_wm_name_reply(e, xcb_ewmh_get_wm_name(e, check), &name, nullptr))
        return std::nullopt;
    const std::string_view manager(name.strings, name.strings_len);
    const bool resizing
        = std::find(ResizingManagers.begin(), ResizingManagers.end(), manager) != ResizingManagers.end();
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    return resizing;
}

} // namespace

bool DesktopObjectsBypassManager()
{
    xcb_ewmh_connection_t* e = Ewmh();
    if (!e)
        return false;
    static ManagerAnswer* kept = nullptr;
    if (!kept) {
        kept = new ManagerAnswer; // lives as long as the application object it filters for
        qGuiApp->installNativeEventFilter(kept);
    }
    if (!kept->answer)
        kept->answer = askManager(e);
    return kept->answer.value_or(false);
}

void ApplyWindowHints(QWidget& widget, const WindowHints& hints, bool mappedBefore)
{
    xcb_ewmh_connection_t* e = Ewmh();
    if (!e || !widget.isWindow())
        return;
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const bool desktopObject = IsDesktopRole(hints.role);

    std::vector<xcb_atom_t> types;
    switch (hints.role) {
    case WindowRole::Normal: types = {e->_NET_WM_WINDOW_TYPE_NORMAL}; break;
    case WindowRole::Dialog:
        // A dialog without an owner is a program's main window: stacking managers keep a dialog
        // without an owner above every other window of its program (the help window), so it is
        // typed normal first; tiling managers float it as the dialog it also is.
        if (hints.owned)
            types = {e->_NET_WM_WINDOW_TYPE_DIALOG};
        else
            types = {e->_NET_WM_WINDOW_TYPE_NORMAL, e->_NET_WM_WINDOW_TYPE_DIALOG};
        break;
    // Floated by tiling managers, kept out of the way by the others.
    case WindowRole::DesktopObject: types = {e->_NET_WM_WINDOW_TYPE_UTILITY}; break;
    // A manager that takes no tooltips from managed windows has the utility type to go by.
    case WindowRole::DesktopTip: types = {e->_NET_WM_WINDOW_TYPE_TOOLTIP, e->_NET_WM_WINDOW_TYPE_UTILITY}; break;
    // Floated too; switchers pass over utility windows but take dialogs, whatever their place in
    // task lists.
    case WindowRole::DesktopIcon: types = {e->_NET_WM_WINDOW_TYPE_DIALOG}; break;
    case WindowRole::PopupMenu: types = {e->_NET_WM_WINDOW_TYPE_POPUP_MENU}; break;
    }
    xcb_ewmh_set_wm_window_type(e, window, static_cast<std::uint32_t>(types.size()), types.data());

    const std::array<xcb_atom_t, 4> ours{e->_NET_WM_STATE_STICKY, e->_NET_WM_STATE_SKIP_TASKBAR,
        e->_NET_WM_STATE_SKIP_PAGER, e->_NET_WM_STATE_MODAL};
    const std::array<bool, 4> wanted{desktopObject, desktopObject || hints.owned, desktopObject || hints.owned,
        hints.modal};
    if (!widget.isVisible()) {
        // Read by the manager when the window is mapped. Until then the window holds no states
        // but the ones written here: the toolkit writes its own as it maps the window.
        std::vector<xcb_atom_t> states;
        if (mappedBefore) {
            states = currentStates(*e, window);
            std::erase_if(states,
                [&ours](xcb_atom_t state) { return std::find(ours.begin(), ours.end(), state) != ours.end(); });
        }
        for (std::size_t i = 0; i < ours.size(); ++i)
            if (wanted[i])
                states.push_back(ours[i]);
        xcb_ewmh_set_wm_state(e, window, static_cast<std::uint32_t>(states.size()), states.data());
        if (desktopObject)
            xcb_ewmh_set_wm_desktop(e, window, AllDesktops);
        else
            xcb_delete_property(e->connection, window, e->_NET_WM_DESKTOP);
        // The properties go out with the toolkit's map request, on the same connection.
        return;
    }
    // A mapped window's state belongs to the manager: ask it.
    const auto source = XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL;
    for (std::size_t i = 0; i < ours.size(); ++i)
        xcb_ewmh_request_change_wm_state(e, 0, window, wanted[i] ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
            ours[i], XCB_NONE, source);
    xcb_ewmh_request_change_wm_desktop(e, 0, window, desktopObject ? AllDesktops : currentDesktop(*e), source);
    xcb_flush(e->connection);
}

void LowerToBottom(QWidget& widget)
{
    xcb_connection_t* x11 = X11Connection();
    if (!x11 || !widget.isWindow())
        return;
    static BottomKeeper* keeper = nullptr;
    if (!keeper) {
        keeper = new BottomKeeper; // lives as long as the application object it filters for
        qGuiApp->installNativeEventFilter(keeper);
    }
    const auto window = static_cast<xcb_window_t>(widget.winId());
    keeper->keep(window);
    lowerWindow(x11, window);
}

void MarkAsDragFeedback(QWidget& widget)
{
    xcb_ewmh_connection_t* e = Ewmh();
    if (!e || !widget.isWindow())
        return;
    xcb_atom_t type = e->_NET_WM_WINDOW_TYPE_DND;
    xcb_ewmh_set_wm_window_type(e, static_cast<xcb_window_t>(widget.winId()), 1, &type);
    xcb_flush(e->connection);
}

} // namespace platform::host
