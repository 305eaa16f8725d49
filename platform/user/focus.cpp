/*
 * Keeps one shared record of the focus, active and capture windows and sends the messages that
 * announce changes of focus and activation. Each change is stored before its messages go out, so a
 * handler that asks sees the new state and may change it again. Setting the focus can activate a
 * window, and activating one can clear the focus, so the two functions call each other and reread
 * the shared state afterwards.
 */
#include "platform/user/focus.h"

#include "platform/base/values/messages.h"
#include "platform/host/window_surface.h"
#include "platform/user/accessibility.h"
#include "platform/user/messages.h"
#include "platform/user/non_client.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

struct FocusState {
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
};

FocusState& state()
{
    static FocusState instance;
    return instance;
}

// Low word: how the activation changes; high word: 1 for a minimised window. WA_ACTIVE for a
// minimised window gives 0x00010001.
WPARAM activationParameter(WORD how, HWND window)
{
    return static_cast<WPARAM>(MAKELPARAM(how, IsIconic(window) ? 1 : 0));
}

void showActivation(HWND window)
{
    if (auto* record = FindWindowRecord(window)) {
        if (record->minimized)
            SyncSurface(*record);
        else
            RepaintNonClient(*record);
    }
}

} // namespace

void ForgetWindowState(HWND window, HWND owner)
{
    auto& s = state();
    // Goes through ReleaseCapture so that the host's mouse grab ends too, not just the stored
    // handle.
    if (s.capture == window)
        ReleaseCapture();
    if (s.focus == window)
        s.focus = nullptr;
    if (s.active == window) {
        // Cleared before the owner is activated, so SetActiveWindow finds no previous window and
        // sends no WM_ACTIVATE to the one being destroyed.
        s.active = nullptr;
        if (owner && IsWindowVisible(owner) && IsWindowEnabled(owner))
            SetActiveWindow(owner);
    }
}

} // namespace platform

HWND GetFocus() { return platform::state().focus; }
HWND GetActiveWindow() { return platform::state().active; }
HWND GetCapture() { return platform::state().capture; }

HWND SetActiveWindow(HWND window)
{
    auto& s = platform::state();
    window = platform::TopLevelOf(window);
    const HWND previous = s.active;
    // Activating the active window again sends nothing, which also stops handlers that reactivate
    // their own window from recursing.
    if (window == previous)
        return previous;
    s.active = window;
    if (previous && IsWindow(previous)) {
        SendMessage(previous, WM_ACTIVATE, platform::activationParameter(WA_INACTIVE, previous),
            reinterpret_cast<LPARAM>(window));
        platform::showActivation(previous);
    }
    if (window) {
        platform::showActivation(window);
        if (auto* record = platform::FindWindowRecord(window); record && record->surface)
            record->surface->activate();
        SendMessage(window, WM_ACTIVATE, platform::activationParameter(WA_ACTIVE, window),
            reinterpret_cast<LPARAM>(previous));
    }
    // Focus never stays in a window that is no longer active.
    if (s.focus && platform::TopLevelOf(s.focus) != s.active)
        SetFocus(nullptr);
    return previous;
}

HWND SetFocus(HWND window)
{
    auto& s = platform::state();
    const HWND previous = s.focus;
    if (window && !IsWindow(window))
        return nullptr;
    if (window == previous)
        return previous;
    // Activation comes first because it drops a focus that lies outside the new active window. A
    // WM_ACTIVATE handler may already have focused this very window, and then its messages have
    // been sent.
    if (window && platform::TopLevelOf(window) != s.active) {
        SetActiveWindow(window);
        if (s.focus == window)
            return previous;
    }
    // Read again, since activation may have cleared the focus and sent WM_KILLFOCUS already; using
    // the earlier value would send it twice.
    const HWND losing = s.focus;
    s.focus = window;
    if (losing && IsWindow(losing))
        SendMessage(losing, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // A WM_KILLFOCUS handler may have moved the focus elsewhere; this window is then not told that
    // it has it. The same check follows WM_SETFOCUS.
    if (window && s.focus == window)
        SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(losing), 0);
    if (window && s.focus == window)
        platform::ReportFocusToAccessibility(window);
    return previous;
}

HWND SetCapture(HWND window)
{
    auto& s = platform::state();
    const HWND previous = s.capture;
    if (previous == window)
        return previous;
    if (previous)
        ReleaseCapture();
    s.capture = window;
    if (auto* record = platform::FindWindowRecord(platform::TopLevelOf(window)); record && record->surface)
        record->surface->grabMouse();
    return previous;
}

void ReleaseCapture()
{
    auto& s = platform::state();
    // The surface is found through the capturing window, so the handle is cleared last.
    if (auto* record = platform::FindWindowRecord(platform::TopLevelOf(s.capture)); record && record->surface)
        record->surface->releaseMouse();
    s.capture = nullptr;
}
