#pragma once
// Response tables: per class, an ordered list of entries mapping messages, command identifiers
// and control notifications to member handlers. A window's table is searched first, then its
// base class's; the first match wins.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/types.h"
#include "platform/base/values/messages.h"
#include "platform/owl/point.h"

class TWindow;

class TResponseEntry {
public:
    enum class Kind { Message, Command, Notification };
    using Handler = std::function<LRESULT(TWindow&, WPARAM, LPARAM)>;

    TResponseEntry(Kind kind, UINT key, UINT code, Handler handler);

    bool Matches(UINT message, WPARAM wParam) const;
    LRESULT Call(TWindow& window, WPARAM wParam, LPARAM lParam) const { return handler_(window, wParam, lParam); }

private:
    Kind kind_;
    UINT key_;  // the message, or the command or control identifier
    UINT code_; // the notification code of a notification entry
    Handler handler_;
};

class TResponseTable {
public:
    TResponseTable(std::vector<TResponseEntry> entries, const TResponseTable* base);

    // The first entry of this table, then of the base tables, that matches; or null.
    const TResponseEntry* Find(UINT message, WPARAM wParam) const;

private:
    std::vector<TResponseEntry> entries_;
    const TResponseTable* base_;
};

// Entry makers, one per handler form. T is the class whose member handles the message.
namespace ev {

template <class T> TResponseEntry Message(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
{
    return TResponseEntry(TResponseEntry::Kind::Message, message, 0,
        [handler](TWindow& w, WPARAM wParam, LPARAM lParam) { return (static_cast<T&>(w).*handler)(wParam, lParam); });
}

template <class T> TResponseEntry Command(int id, void (T::*handler)())
{
    return TResponseEntry(TResponseEntry::Kind::Command, static_cast<UINT>(id), 0,
        [handler](TWindow& w, WPARAM, LPARAM) {
            (static_cast<T&>(w).*handler)();
            return LRESULT{0};
        });
}

template <class T> TResponseEntry Notify(UINT code, int id, void (T::*handler)())
{
    return TResponseEntry(TResponseEntry::Kind::Notification, static_cast<UINT>(id), code,
        [handler](TWindow& w, WPARAM, LPARAM) {
            (static_cast<T&>(w).*handler)();
            return LRESULT{0};
        });
}

template <class T> TResponseEntry Simple(UINT message, void (T::*handler)())
{
    return TResponseEntry(TResponseEntry::Kind::Message, message, 0, [handler](TWindow& w, WPARAM, LPARAM) {
        (static_cast<T&>(w).*handler)();
        return LRESULT{0};
    });
}

template <class T> TResponseEntry Close(void (T::*handler)()) { return Simple(WM_CLOSE, handler); }
template <class T> TResponseEntry Paint(void (T::*handler)()) { return Simple(WM_PAINT, handler); }
template <class T> TResponseEntry PaintIcon(void (T::*handler)()) { return Simple(WM_PAINTICON, handler); }
template <class T> TResponseEntry Destroy(void (T::*handler)()) { return Simple(WM_DESTROY, handler); }

// Mouse handlers receive the modifier keys and the cursor in client coordinates.
template <class T> TResponseEntry Mouse(UINT message, void (T::*handler)(UINT, const TPoint&))
{
    return TResponseEntry(TResponseEntry::Kind::Message, message, 0,
        [handler](TWindow& w, WPARAM wParam, LPARAM lParam) {
            const TPoint point(static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam))));
            (static_cast<T&>(w).*handler)(static_cast<UINT>(wParam), point);
            return LRESULT{0};
        });
}

template <class T> TResponseEntry LButtonDown(void (T::*h)(UINT, const TPoint&)) { return Mouse(WM_LBUTTONDOWN, h); }
template <class T> TResponseEntry LButtonUp(void (T::*h)(UINT, const TPoint&)) { return Mouse(WM_LBUTTONUP, h); }
template <class T> TResponseEntry LButtonDblClk(void (T::*h)(UINT, const TPoint&))
{
    return Mouse(WM_LBUTTONDBLCLK, h);
}
template <class T> TResponseEntry RButtonDown(void (T::*h)(UINT, const TPoint&)) { return Mouse(WM_RBUTTONDOWN, h); }
template <class T> TResponseEntry RButtonUp(void (T::*h)(UINT, const TPoint&)) { return Mouse(WM_RBUTTONUP, h); }
template <class T> TResponseEntry MouseMove(void (T::*h)(UINT, const TPoint&)) { return Mouse(WM_MOUSEMOVE, h); }

// Key handlers receive the virtual-key code, the repeat count and the key flags.
template <class T> TResponseEntry KeyDown(void (T::*handler)(UINT, UINT, UINT))
{
    return TResponseEntry(TResponseEntry::Kind::Message, WM_KEYDOWN, 0,
        [handler](TWindow& w, WPARAM wParam, LPARAM lParam) {
            const auto flags = static_cast<std::uintptr_t>(lParam);
            (static_cast<T&>(w).*handler)(static_cast<UINT>(wParam), LOWORD(flags), HIWORD(flags));
            return LRESULT{0};
        });
}

// Focus handlers receive the other window: the one losing the focus, or the one gaining it.
template <class T> TResponseEntry Focus(UINT message, void (T::*handler)(HWND))
{
    return TResponseEntry(TResponseEntry::Kind::Message, message, 0, [handler](TWindow& w, WPARAM wParam, LPARAM) {
        (static_cast<T&>(w).*handler)(reinterpret_cast<HWND>(wParam));
        return LRESULT{0};
    });
}

template <class T> TResponseEntry SetFocus(void (T::*h)(HWND)) { return Focus(WM_SETFOCUS, h); }
template <class T> TResponseEntry KillFocus(void (T::*h)(HWND)) { return Focus(WM_KILLFOCUS, h); }

// Drop handlers receive the drop object of WM_DROPFILES, which they release with DragFinish.
template <class T> TResponseEntry DropFiles(void (T::*handler)(HDROP))
{
    return TResponseEntry(TResponseEntry::Kind::Message, WM_DROPFILES, 0, [handler](TWindow& w, WPARAM wParam, LPARAM) {
        (static_cast<T&>(w).*handler)(reinterpret_cast<HDROP>(wParam));
        return LRESULT{0};
    });
}

// System-command handlers receive the command and the cursor position.
template <class T> TResponseEntry SysCommand(void (T::*handler)(UINT, const TPoint&))
{
    return TResponseEntry(TResponseEntry::Kind::Message, WM_SYSCOMMAND, 0,
        [handler](TWindow& w, WPARAM wParam, LPARAM lParam) {
            const TPoint point(static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam))));
            (static_cast<T&>(w).*handler)(static_cast<UINT>(wParam), point);
            return LRESULT{0};
        });
}

} // namespace ev
