#include "platform/host/dock_struts.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include "platform/host/x_connection.h"

namespace platform::host {
namespace {

using Edge = StrutEdge;
using Strip = StrutStrip;
using Strips = std::vector<Strip>;

// The windows typed as docks, asked all at once so that the answers come in one round trip.
std::vector<xcb_window_t> docksAmong(xcb_ewmh_connection_t& e, const std::vector<xcb_window_t>& windows)
{
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t window : windows)
        cookies.push_back(xcb_ewmh_get_wm_window_type(&e, window));
    std::vector<xcb_window_t> docks;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        xcb_ewmh_get_atoms_reply_t types;
        if (!xcb_ewmh_get_wm_window_type_reply(&e, cookies[i], &types, nullptr))
            continue;
        if (std::find(types.atoms, types.atoms + types.atoms_len, e._NET_WM_WINDOW_TYPE_DOCK)
            != types.atoms + types.atoms_len)
            docks.push_back(windows[i]);
        xcb_ewmh_get_atoms_reply_wipe(&types);
    }
    return docks;
}

// Whether the window manager publishes a work area: one that does lists its docks among its
// clients.
bool publishesWorkArea(xcb_ewmh_connection_t& e)
{
    xcb_ewmh_get_workarea_reply_t areas;
    if (!xcb_ewmh_get_workarea_reply(&e, xcb_ewmh_get_workarea(&e, 0), &areas, nullptr))
        return false;
    const bool published = areas.workarea_len > 0;
    xcb_ewmh_get_workarea_reply_wipe(&areas);
    return published;
}

std::vector<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
}

// The program's own windows, which are never docks: with thousands of desktop buttons, asking
// each for its type would cost a round trip apiece.
std::vector<xcb_window_t> ownWindows()
{
    std::vector<xcb_window_t> own;
    for (const QWindow* window : QGuiApplication::allWindows())
        if (window->handle())
            own.push_back(static_cast<xcb_window_t>(window->winId()));
    std::sort(own.begin(), own.end());
    return own;
}

// The windows that may be docks: the managed ones the manager lists and, where it publishes no
// work area (as i3, which lists no docks and keeps each in a frame of its own), the mapped
// children of the root window with the windows directly inside them; not the program's own.
std::vector<xcb_window_t> candidates(xcb_ewmh_connection_t& e, xcb_window_t root)
{
    const std::vector<xcb_window_t> own = ownWindows();
    const auto isOwn = [&own](xcb_window_t window) { return std::binary_search(own.begin(), own.end(), window); };
    std::vector<xcb_window_t> windows;
    xcb_ewmh_get_windows_reply_t clients;
    if (xcb_ewmh_get_client_list_reply(&e, xcb_ewmh_get_client_list(&e, 0), &clients, nullptr)) {
        windows.assign(clients.windows, clients.windows + clients.windows_len);
        xcb_ewmh_get_windows_reply_wipe(&clients);
    }
    std::vector<xcb_window_t> children;
    if (!publishesWorkArea(e))
        children = childrenOf(e.connection, root);
    std::erase_if(children, isOwn);
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(children.size());
    for (xcb_window_t child : children)
        cookies.push_back(xcb_get_window_attributes(e.connection, child));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(e.connection, cookies[i], nullptr), &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        windows.push_back(children[i]);
        for (xcb_window_t inner : childrenOf(e.connection, children[i]))
            windows.push_back(inner);
    }
    std::erase_if(windows, isOwn);
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    return windows;
}

// The strips a dock reserves: its partial strut, else its strut along whole edges.
void addStrips(xcb_ewmh_connection_t& e, xcb_window_t window, LONG width, LONG height, Strips& strips)
{
    xcb_ewmh_wm_strut_partial_t strut{};
    if (!xcb_ewmh_get_wm_strut_partial_reply(&e, xcb_ewmh_get_wm_strut_partial(&e, window), &strut, nullptr)) {
        xcb_ewmh_get_extents_reply_t whole{};
        if (!xcb_ewmh_get_wm_strut_reply(&e, xcb_ewmh_get_wm_strut(&e, window), &whole, nullptr))
            return;
        strut = xcb_ewmh_wm_strut_partial_t{whole.left, whole.right, whole.top, whole.bottom, 0,
            static_cast<std::uint32_t>(height - 1), 0, static_cast<std::uint32_t>(height - 1), 0,
            static_cast<std::uint32_t>(width - 1), 0, static_cast<std::uint32_t>(width - 1)};
    }
    const auto at = [](std::uint32_t value) { return static_cast<LONG>(value); };
    if (strut.left > 0)
        strips.push_back({Edge::Left, RECT{0, at(strut.left_start_y), at(strut.left), at(strut.left_end_y) + 1}});
    if (strut.right > 0)
        strips.push_back(
            {Edge::Right, RECT{width - at(strut.right), at(strut.right_start_y), width, at(strut.right_end_y) + 1}});
    if (strut.top > 0)
        strips.push_back({Edge::Top, RECT{at(strut.top_start_x), 0, at(strut.top_end_x) + 1, at(strut.top)}});
    if (strut.bottom > 0)
        strips.push_back({Edge::Bottom,
            RECT{at(strut.bottom_start_x), height - at(strut.bottom), at(strut.bottom_end_x) + 1, height}});
}

Strips readStrips()
{
    xcb_ewmh_connection_t* e = Ewmh();
    if (!e)
        return {};
    const xcb_window_t root = e->screens[0]->root;
    // The screen's size as it is now: it may have changed since the connection was made.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(e->connection, xcb_get_geometry(e->connection, root), nullptr), &std::free);
    if (!geometry)
        return {};
    const LONG width = geometry->width;
    const LONG height = geometry->height;
    Strips strips;
    for (xcb_window_t window : docksAmong(*e, candidates(*e, root)))
        addStrips(*e, window, width, height, strips);
    return strips;
}

bool overlaps(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The work area less a strip that lies on its monitor, taken off the edge the strip stands along.
void takeOff(RECT& work, const RECT& monitor, const Strip& strip)
{
    if (!overlaps(strip.rect, monitor))
        return;
    switch (strip.edge) {
    case Edge::Left: work.left = std::max(work.left, strip.rect.right); break;
    case Edge::Right: work.right = std::min(work.right, strip.rect.left); break;
    case Edge::Top: work.top = std::max(work.top, strip.rect.bottom); break;
    case Edge::Bottom: work.bottom = std::min(work.bottom, strip.rect.top); break;
    }
}

std::optional<Strips>& knownStrips()
{
    static std::optional<Strips> strips;
    return strips;
}

std::function<void()>& changedCallback()
{
    static std::function<void()> changed;
    return changed;
}

// Word from the X server that the managed windows or the work area changed. The struts are read
// again once such word has stopped coming for a moment (a window manager rewrites its client
// list for every window mapped), and the change is reported only when they differ: moving
// windows for a change must not itself count as one.
class RootWatch : public QAbstractNativeEventFilter {
public:
    RootWatch()
    {
        recheck_.setSingleShot(true);
        recheck_.setInterval(100);
        QObject::connect(&recheck_, &QTimer::timeout, [] {
            Strips fresh = readStrips();
            if (knownStrips() == fresh)
                return;
            knownStrips() = std::move(fresh);
            if (changedCallback())
                changedCallback()();
        });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (X11EventKind(eventType, message) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        xcb_ewmh_connection_t* e = Ewmh();
        if (!e || property->window != e->screens[0]->root
            || (property->atom != e->_NET_CLIENT_LIST && property->atom != e->_NET_WORKAREA))
            return false;
        recheck_.start();
        return false;
    }

private:
    QTimer recheck_;
};

} // namespace

std::optional<std::vector<RECT>> WorkAreasFromStruts(const std::vector<RECT>& monitors)
{
    xcb_ewmh_connection_t* e = Ewmh();
    if (!e)
        return std::nullopt;
    if (!knownStrips())
        knownStrips() = readStrips();
    const Strips& strips = *knownStrips();
    if (strips.empty())
        return std::nullopt;
    return WorkAreasLessStrips(monitors, strips);
}

std::vector<RECT> WorkAreasLessStrips(const std::vector<RECT>& monitors, const std::vector<StrutStrip>& strips)
{
    std::vector<RECT> areas;
    for (const RECT& monitor : monitors) {
        RECT work = monitor;
        for (const Strip& strip : strips)
            takeOff(work, monitor, strip);
        areas.push_back(work);
    }
    return areas;
}

void ForgetDockStruts() { knownStrips().reset(); }

void WatchDockStruts(std::function<void()> changed)
{
    changedCallback() = std::move(changed);
    static bool watching = false;
    if (watching || !Ewmh())
        return;
    watching = true;
    QCoreApplication::instance()->installNativeEventFilter(new RootWatch);
}

} // namespace platform::host
