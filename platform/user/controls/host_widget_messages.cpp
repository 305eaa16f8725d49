/*
 * Gives controls built on a host widget their common behaviour. A control's procedure offers each
 * message here first, with its widget and a reference to its stored font, and carries on with its
 * own cases only if nothing comes back. Size, font, enabled state and focus are copied onto the
 * widget; keys are rebuilt as key strokes, and mouse messages are replayed as host events.
 */
#include "platform/user/controls/host_widget_messages.h"

#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/gdi/dialog_font.h"
#include "platform/host/window_surface.h"
#include "platform/user/dialog_default_button.h"
#include "platform/user/focus.h"
#include "platform/user/input_translation.h"
#include "platform/user/key_state.h"
#include "platform/user/non_client.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

host::KeyStroke keyStroke(host::KeyStroke::Kind kind, WPARAM wParam)
{
    host::KeyStroke key;
    key.kind = kind;
    // For WM_CHAR wParam is a character, sent as a one-byte text; for key down and up it is a
    // virtual key code.
    if (kind == host::KeyStroke::Kind::Characters)
        key.text = std::string(1, static_cast<char>(wParam));
    else
        key.virtualKey = static_cast<int>(wParam);
    // GetKeyState sets the top bit of its result while a key is down, which makes it negative.
    key.shift = GetKeyState(VK_SHIFT) < 0;
    key.control = GetKeyState(VK_CONTROL) < 0;
    return key;
}

} // namespace

void PlaceHostWidget(host::HostControl& control, HWND window)
{
    if (const auto* record = FindWindowRecord(window))
        control.place(ClientAreaInWindow(*record));
}

std::optional<LRESULT> HandleHostWidgetMessage(host::HostControl& control, HFONT& font, HWND window, UINT message,
    WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: PlaceHostWidget(control, window); return 0;
    case WM_SETFONT:
        // font refers to the caller's state, so this is what WM_GETFONT returns later and what the
        // caller sees once the call is over.
        font = reinterpret_cast<HFONT>(wParam);
        control.setFont(FontDescriptionOf(font));
        if (lParam)
            InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font);
    case WM_ENABLE: control.setEnabled(wParam != 0); return 0;
    case WM_SETFOCUS:
        control.setFocused(true);
        // Focus decides which button a dialog shows as its default, so this is worked out again
        // both on gaining and on losing it.
        ShowDefaultButtonFor(GetParent(window));
        return 0;
    case WM_KILLFOCUS:
        control.setFocused(false);
        ShowDefaultButtonFor(GetParent(window));
        return 0;
    case WM_KEYDOWN: control.sendKey(keyStroke(host::KeyStroke::Kind::Down, wParam)); return 0;
    case WM_KEYUP: control.sendKey(keyStroke(host::KeyStroke::Kind::Up, wParam)); return 0;
    case WM_CHAR: control.sendKey(keyStroke(host::KeyStroke::Kind::Characters, wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Focus moves before the click is replayed, so the widget is already focused when it gets
        // the press. Releases and moves do not take focus.
        if (GetFocus() != window)
            SetFocus(window);
        host::ReplayHostEvent(HostEventOf(window, message, wParam, lParam));
        return 0;
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: host::ReplayHostEvent(HostEventOf(window, message, wParam, lParam)); return 0;
    // An empty result means not handled, which differs from a result of 0.
    default: return std::nullopt;
    }
}

} // namespace platform
