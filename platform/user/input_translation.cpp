/*
 * Turns a raw host event into at most one window message for the loop, updating the key state on
 * the way for mouse and key events. Mouse events are first checked for capture, disabled or
 * minimised windows and frame presses, which may be handled here by activating windows or posting
 * commands. The last message returned is stored with its event, and the character and host-event
 * lookups work by matching a message against that pair. File drops are posted to the queue instead
 * of being returned.
 */
#include "platform/user/input_translation.h"

#include <cstdlib>

#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/application.h"
#include "platform/host/pointer_state.h"
#include "platform/host/window_surface.h"
#include "platform/user/drop_table.h"
#include "platform/user/focus.h"
#include "platform/user/key_state.h"
#include "platform/user/message_queue.h"
#include "platform/user/metrics.h"
#include "platform/user/modal_loop.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/registered_class.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

struct LastClick {
    HWND window = nullptr;
    MouseButton button = MouseButton::None;
    DWORD time = 0;
    POINT at;
};

// lastInputMessage and lastInput are a pair, written together in TranslateInput; the lookups rely
// on them describing the same input.
struct TranslationState {
    LastClick lastClick;
    bool iconDoubleClicked = false;
    MSG lastInputMessage;
    InputEvent lastInput;
};

TranslationState& state()
{
    static TranslationState instance;
    return instance;
}

void updateModifiers(const InputEvent& event)
{
    // The event carries the held state of these keys and buttons, so a release that went unseen is
    // corrected by the next mouse or key event.
    SetKeyDown(VK_SHIFT, event.shift);
    SetKeyDown(VK_CONTROL, event.control);
    SetKeyDown(VK_MENU, event.alt);
    SetKeyDown(VK_LBUTTON, event.leftHeld);
    SetKeyDown(VK_RBUTTON, event.rightHeld);
    SetKeyDown(VK_MBUTTON, event.middleHeld);
}

bool wantsDoubleClicks(HWND window)
{
    const auto* record = FindWindowRecord(window);
    return record && record->windowClass && (record->windowClass->fields.style & CS_DBLCLKS);
}

// Whether this button-down completes a double-click; remembers it as a first click otherwise.
bool isDoubleClick(HWND window, const InputEvent& event)
{
    auto& last = state().lastClick;
    // The unsigned difference survives a wrap of the clock: a press at 0xFFFFFFF0 and one at 0x10
    // are 32 ms apart.
    const bool matches = last.window == window && last.button == event.button
        && event.time - last.time <= static_cast<DWORD>(host::DoubleClickInterval())
        && std::abs(event.screen.x - last.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK)
        && std::abs(event.screen.y - last.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    if (matches) {
        // Forgetting the pair keeps a third quick press from counting as another double-click: of
        // four presses, the second and fourth complete one.
        last = LastClick{};
        return true;
    }
    last = LastClick{window, event.button, event.time, event.screen};
    return false;
}

UINT buttonMessage(InputKind kind, MouseButton button, bool doubleClick)
{
    // Each button's down, up and double-click messages have consecutive numbers: for the right
    // button 0x204, 0x205 and 0x206. A button that is neither left nor right is taken as the
    // middle one.
    const UINT base = button == MouseButton::Left ? WM_LBUTTONDOWN
        : button == MouseButton::Right            ? WM_RBUTTONDOWN
                                                  : WM_MBUTTONDOWN;
    if (kind == InputKind::MouseUp)
        return base + 1;
    return doubleClick ? base + 2 : base;
}

WPARAM mouseKeys(const InputEvent& event)
{
    WPARAM keys = 0;
    if (event.leftHeld)
        keys |= MK_LBUTTON;
    if (event.rightHeld)
        keys |= MK_RBUTTON;
    if (event.middleHeld)
        keys |= MK_MBUTTON;
    if (event.shift)
        keys |= MK_SHIFT;
    if (event.control)
        keys |= MK_CONTROL;
    return keys;
}

MSG makeMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, const InputEvent& event)
{
    MSG message;
    message.hwnd = window;
    message.message = id;
    message.wParam = wParam;
    message.lParam = lParam;
    message.time = event.time;
    message.pt = event.screen;
    return message;
}

// A press outside the client area of a top-level window: the platform's own frame handling.
void handleNonClientPress(WindowRecord& top, NonClientArea area, const InputEvent& event)
{
    if (top.enabled && GetActiveWindow() != top.handle)
        SetActiveWindow(top.handle);
    if (event.button != MouseButton::Left)
        return;
    // Asked before the area is looked at, so a press anywhere on the frame is remembered. On the
    // system menu box one press posts SC_MOUSEMENU and a double-click SC_CLOSE; on the caption the
    // second press starts no move.
    const bool doubleClick = isDoubleClick(top.handle, event);
    // The window manager's move ends when the button comes up: started for a press that is over
    // already (a busy program takes the press late), it would move the window with the pointer
    // until the next click.
    const bool stillHeld = !IsReleaseQueued(event.button) && host::IsLeftButtonDown();
    if (area == NonClientArea::Caption && top.surface && !doubleClick && stillHeld)
        top.surface->startSystemMove();
    else if (area == NonClientArea::SystemMenuBox)
        PostMessage(top.handle, WM_SYSCOMMAND, doubleClick ? SC_CLOSE : SC_MOUSEMENU, 0);
}

// A minimised window is a desktop icon: a click opens its system menu, a double-click restores it.
void handleDesktopIconInput(WindowRecord& top, const InputEvent& event)
{
    if (event.button != MouseButton::Left)
        return;
    if (event.kind == InputKind::MouseDown) {
        if (top.enabled && GetActiveWindow() != top.handle)
            SetActiveWindow(top.handle);
        // Kept until the button comes up: the menu opens on release, and the release that ends a
        // double-click must not open it after SC_RESTORE was posted.
        state().iconDoubleClicked = isDoubleClick(top.handle, event);
        if (state().iconDoubleClicked)
            PostMessage(top.handle, WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (event.kind == InputKind::MouseUp && !state().iconDoubleClicked) {
        PostMessage(top.handle, WM_SYSCOMMAND, SC_MOUSEMENU, 0);
    }
}

std::optional<MSG> translateMouse(const InputEvent& event)
{
    // Done before any early return, so the key state stays current even when the event yields no
    // message.
    updateModifiers(event);
    HWND target = GetCapture();
    const bool captured = target != nullptr;
    if (!captured)
        target = event.window;
    auto* record = FindWindowRecord(target);
    if (!record)
        return std::nullopt;
    // A capturing window gets the input wherever the pointer is, so the enabled, minimised, frame
    // and activation steps are skipped for it.
    if (!captured) {
        auto* top = FindWindowRecord(TopLevelOf(target));
        // A press on a disabled top-level window brings the modal window forward; the press itself
        // is then dropped.
        if (top && !top->enabled && event.kind == InputKind::MouseDown)
            BringModalWindowForward(top->handle);
        if (!top || !top->enabled || !record->enabled)
            return std::nullopt;
        if (top->minimized) {
            handleDesktopIconInput(*top, event);
            return std::nullopt;
        }
        // Only windows that are not children are hit-tested for a frame here; input over a child
        // goes on as client input.
        if (!record->isChild()) {
            const NonClientArea area = HitTest(*record, event.screen);
            if (area != NonClientArea::Client) {
                if (event.kind == InputKind::MouseDown)
                    handleNonClientPress(*record, area, event);
                return std::nullopt;
            }
        }
        // Activation sends messages whose handlers may destroy windows. The target is therefore
        // checked again below, and the records found above are not used after this.
        if (event.kind == InputKind::MouseDown && GetActiveWindow() != top->handle)
            SetActiveWindow(top->handle);
        if (!IsWindow(target))
            return std::nullopt;
    }
    POINT client = event.screen;
    ScreenToClient(target, &client);
    // Each coordinate keeps its low 16 bits. With capture the pointer can be left of or above the
    // client area: -5 is stored as 0xFFFB, which reads back as -5 when taken as a signed 16-bit
    // value.
    const LPARAM position = MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y));
    UINT id = WM_MOUSEMOVE;
    if (event.kind != InputKind::MouseMove) {
        // The order of the tests matters: a window whose class lacks CS_DBLCLKS never reaches
        // isDoubleClick, so its presses do not alter the remembered click.
        const bool doubleClick
            = event.kind == InputKind::MouseDown && wantsDoubleClicks(target) && isDoubleClick(target, event);
        id = buttonMessage(event.kind, event.button, doubleClick);
    }
    return makeMessage(target, id, mouseKeys(event), position, event);
}

std::optional<MSG> translateKey(const InputEvent& event)
{
    updateModifiers(event);
    const bool down = event.kind == InputKind::KeyDown;
    // Must be read before SetKeyDown overwrites it; a key that was already down marks this press
    // as a repeat.
    const bool wasDown = GetKeyState(event.virtualKey) < 0;
    SetKeyDown(event.virtualKey, down);
    HWND target = GetFocus();
    const bool noFocus = target == nullptr;
    if (noFocus)
        target = GetActiveWindow();
    if (!target)
        return std::nullopt;
    // Without a focus window the active window gets the key, as a system key. F10 and other keys
    // pressed while Alt is held are system keys as well.
    const bool system = noFocus || (event.alt && event.virtualKey != VK_MENU) || event.virtualKey == VK_F10;
    const UINT id = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    // Repeat count 1 in the low word, scan code in bits 16 to 23, then Alt (29), was down before
    // (30) and release (31). Scan code 0x1E gives 0x001E0001 on a first press and 0xC01E0001 on
    // release, without Alt.
    DWORD flags = 1u | (static_cast<DWORD>(event.scanCode & 0xFF) << 16);
    if (event.alt)
        flags |= 1u << 29;
    if (wasDown || !down)
        flags |= 1u << 30;
    if (!down)
        flags |= 1u << 31;
    return makeMessage(target, id, static_cast<WPARAM>(event.virtualKey), static_cast<LPARAM>(flags), event);
}

// The window that takes files dropped on a window: the nearest one, from the window itself up
// through its parents, that accepts files.
HWND dropTarget(HWND window)
{
    for (auto* record = FindWindowRecord(window); record; record = FindWindowRecord(record->parent))
        if (record->extendedStyle & WS_EX_ACCEPTFILES)
            return record->handle;
    return nullptr;
}

// Dropped files are posted to the window that accepts them as WM_DROPFILES with a drop object;
// a disabled window takes none.
void postDrop(const InputEvent& event)
{
    const HWND target = dropTarget(event.window);
    // All refusals come before CreateDrop, so no drop object is made that nobody would receive and
    // release.
    if (!target || !IsWindowEnabled(target) || !IsWindowEnabled(TopLevelOf(target)) || event.files.empty())
        return;
    DroppedFiles drop{.files = event.files, .point = event.screen};
    // The point must be in the target's client coordinates before it is tested against the client
    // rectangle; a drop on the frame is still delivered, with inClient false.
    ScreenToClient(target, &drop.point);
    RECT client;
    GetClientRect(target, &client);
    drop.inClient = PtInRect(&client, drop.point) != FALSE;
    // Posted with the drop's time, which a start made from the drop is announced with.
    QueuePostedMessage(
        makeMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(CreateDrop(std::move(drop))), 0, event));
}

std::optional<MSG> translate(const InputEvent& event)
{
    switch (event.kind) {
    case InputKind::MouseMove:
    case InputKind::MouseDown:
    case InputKind::MouseUp: return translateMouse(event);
    case InputKind::KeyDown:
    case InputKind::KeyUp: return translateKey(event);
    case InputKind::CloseRequest:
        // The host's request to close becomes a system command for the window to act on; a
        // disabled window, such as the owner of a modal dialog, ignores it.
        if (!IsWindow(event.window) || !IsWindowEnabled(event.window))
            return std::nullopt;
        return makeMessage(event.window, WM_SYSCOMMAND, SC_CLOSE, 0, event);
    case InputKind::Moved:
        // The host has moved the window already, so just the record follows, keeping its size:
        // (10,10)-(110,60) moved to (30,40) becomes (30,40)-(130,90). A minimised window keeps its
        // stored rectangle.
        if (auto* record = FindWindowRecord(event.window); record && !record->minimized && !record->isChild()) {
            const int width = record->rect.right - record->rect.left;
            const int height = record->rect.bottom - record->rect.top;
            record->rect = RECT{event.screen.x, event.screen.y, event.screen.x + width, event.screen.y + height};
        }
        return std::nullopt;
    case InputKind::Notification: {
        const auto* record = FindWindowRecord(event.window);
        if (!record || !record->isChild())
            return std::nullopt;
        // A child's notification goes to its parent, with the control's id in the low word, the
        // code in the high word and the child's handle in lParam.
        return makeMessage(record->parent, WM_COMMAND,
            static_cast<WPARAM>(MAKELPARAM(static_cast<WORD>(record->id), static_cast<WORD>(event.notificationCode))),
            reinterpret_cast<LPARAM>(event.window), event);
    }
    case InputKind::FileDrop: postDrop(event); return std::nullopt;
    }
    return std::nullopt;
}

bool sameMessage(const MSG& a, const MSG& b)
{
    // The time tells apart two presses of one key that are otherwise equal; the pointer position
    // is not compared.
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam
        && a.time == b.time;
}

} // namespace

void ForgetLastClick()
{
    state().lastClick = LastClick{};
    state().iconDoubleClicked = false;
}

std::optional<MSG> TranslateInput(const InputEvent& event)
{
    auto message = translate(event);
    // An event without a message leaves the stored pair alone, so it still describes the last
    // message handed to the loop.
    if (message) {
        state().lastInputMessage = *message;
        state().lastInput = event;
    }
    return message;
}

bool PostCharactersOf(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    const auto& s = state();
    // The text belongs to the last translated key alone; an older or program-made key message does
    // not match and posts nothing.
    if (!sameMessage(message, s.lastInputMessage) || s.lastInput.text.empty())
        return false;
    const UINT charMessage = message.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // One message is posted for each byte, in order. The cast keeps bytes above 0x7F positive
    // where char is signed: 0xE9 arrives as 233, not as a negative number.
    for (const char c : s.lastInput.text)
        PostMessage(message.hwnd, charMessage, static_cast<unsigned char>(c), message.lParam);
    return true;
}

std::shared_ptr<void> HostEventOf(const MSG& message)
{
    const auto& s = state();
    return sameMessage(message, s.lastInputMessage) ? s.lastInput.hostEvent : nullptr;
}

std::shared_ptr<void> HostEventOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto& last = state().lastInputMessage;
    // With no time to compare, a message sent by the program with the same four values matches
    // too.
    const bool same = last.hwnd == window && last.message == message && last.wParam == wParam && last.lParam == lParam;
    return same ? state().lastInput.hostEvent : nullptr;
}

} // namespace platform
