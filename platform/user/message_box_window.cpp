/*
 * Builds a message box from a request, shows it modally and returns the chosen button's answer.
 * The constructor splits and measures the text, fixes the layout and then creates the window,
 * whose user data points back at this object. While run() waits in the modal loop, the window
 * procedure passes keys and mouse events to handlers that set answer_, and a nonzero answer_ ends
 * the loop. Painting, hit testing and the accessibility report share the rectangles in layout_, so
 * they agree on where things are. The pointer in the user data is cleared before the window is
 * destroyed, so late messages get default processing.
 */
#include "platform/user/message_box_window.h"

#include <algorithm>

#include "platform/base/values/gdi.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/host/canvas.h"
#include "platform/host/controls/button.h"
#include "platform/host/look.h"
#include "platform/user/accessibility.h"
#include "platform/user/cursor.h"
#include "platform/user/focus.h"
#include "platform/user/icon.h"
#include "platform/user/key_state.h"
#include "platform/user/load_icon.h"
#include "platform/user/menu.h"
#include "platform/user/menu_label.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/modal_loop.h"
#include "platform/user/monitors.h"
#include "platform/user/non_client.h"
#include "platform/user/paint.h"
#include "platform/user/rect.h"
#include "platform/user/registered_class.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

constexpr LPCSTR ClassName = "#MessageBox";
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The class is registered by the first window; registering it again changes nothing.
void registerClass(WNDPROC procedure)
{
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetStockObject(WHITE_BRUSH);
    windowClass.lpszClassName = ClassName;
    RegisterClass(&windowClass);
}

// Measures on a canvas built from null pointers and an empty rectangle, so text can be sized
// before the box has a window or a device context.
SIZE extentOf(std::string_view text) { return host::Canvas(nullptr, nullptr, POINT{}, RECT{}).textExtent(text); }

// The lines of the text as written: breaks kept, leading blanks kept.
std::vector<std::string> linesOf(const std::string& text)
{
    // The result has at least one line: empty text gives one empty line, and "a\r\n\r\nb" gives
    // "a", "" and "b".
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            return lines;
        // After a final line break start equals the text's length, which substr accepts, so "a\n"
        // ends with an empty line.
        start = end + 1;
    }
}

// Null for a style without an icon, which also makes the layout leave the icon out. The built-in
// icons are shared objects, so the box must not destroy the one it gets.
HICON iconFor(UINT style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return LoadIcon(nullptr, IDI_HAND);
    case MB_ICONQUESTION: return LoadIcon(nullptr, IDI_QUESTION);
    case MB_ICONEXCLAMATION: return LoadIcon(nullptr, IDI_EXCLAMATION);
    case MB_ICONASTERISK: return LoadIcon(nullptr, IDI_ASTERISK);
    default: return nullptr;
    }
}

POINT clientPointOf(LPARAM lParam)
{
    // The casts to short keep the sign: while the mouse is captured it can be left of or above the
    // client area, and 0xFFFF must then read as -1, not 65535.
    const auto value = static_cast<std::uintptr_t>(lParam);
    return POINT{static_cast<short>(LOWORD(value)), static_cast<short>(HIWORD(value))};
}

char letterOf(WPARAM virtualKey)
{
    // Letter keys have the codes of the capital letters. They are turned to lower case to compare
    // with MnemonicOf, so the Y key gives 'y'; other keys give 0.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return static_cast<char>(virtualKey - 'A' + 'a');
    return 0;
}

} // namespace

MessageBoxWindow::MessageBoxWindow(const MessageBoxRequest& request)
    : owner_(TopLevelOf(request.owner)), icon_(iconFor(request.style)), lines_(linesOf(request.text))
{
    // Order matters: the first button starts with the focus, and the last one supplies the answer
    // for Esc and Close. A type other than MB_YESNO gets the single OK button.
    if ((request.style & MB_TYPEMASK) == MB_YESNO)
        buttons_ = {{"&Yes", IDYES}, {"&No", IDNO}};
    else
        buttons_ = {{"OK", IDOK}};

    MessageBoxContent content;
    // One height serves all lines, so an empty line takes as much room as a full one. Painting and
    // accessibleParts() step by the same value.
    lineHeight_ = extentOf("M").cy;
    for (const auto& line : lines_)
        content.text.cx = std::max(content.text.cx, static_cast<int>(extentOf(line).cx));
    content.text.cy = lineHeight_ * static_cast<int>(lines_.size());
    content.captionWidth = extentOf(request.caption).cx;
    content.icon = icon_ != nullptr;
    content.buttonCount = static_cast<int>(buttons_.size());
    layout_ = LayOutMessageBox(content);

    registerClass(&MessageBoxWindow::procedure);
    // The size of 1 by 1 is provisional: the frame's insets are read from the window's record,
    // which exists only once the window does. Messages that arrive before the user data is set
    // below go to DefWindowProc.
    window_ = CreateWindowEx(WS_EX_DLGMODALFRAME, ClassName, request.caption.c_str(), Style, 0, 0, 1, 1, owner_,
        nullptr, nullptr, nullptr);
    SetWindowLongPtr(window_, GWL_USERDATA, reinterpret_cast<std::intptr_t>(this));
    FindWindowRecord(window_)->modal = true;

    // The insets turn the client size from the layout into the size of the whole window. It is
    // then centred in the work area: 300 wide in a work area from 0 to 1024 puts the left edge at
    // (1024 - 300) / 2 = 362.
    const RECT frame = NonClientInsets(*FindWindowRecord(window_));
    const int width = layout_.client.cx + frame.left + frame.right;
    const int height = layout_.client.cy + frame.top + frame.bottom;
    const RECT work = PrimaryWorkArea();
    MoveWindow(window_, work.left + (Width(work) - width) / 2, work.top + (Height(work) - height) / 2, width, height,
        FALSE);

    // The box can be moved and closed; it is never resized, minimised or maximised.
    const HMENU menu = GetSystemMenu(window_, FALSE);
    for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
        EnableMenuItem(menu, command, MF_BYCOMMAND | MF_GRAYED);
}

MessageBoxWindow::~MessageBoxWindow()
{
    // After run() the window is already gone; this covers a box that was never run or whose run()
    // was left early.
    if (IsWindow(window_)) {
        SetWindowLongPtr(window_, GWL_USERDATA, 0);
        DestroyWindow(window_);
    }
}

int MessageBoxWindow::run()
{
    // Read before the box is shown, since showing it can move the focus.
    const HWND focusBefore = GetFocus();
    ShowWindow(window_, SW_SHOWNORMAL);
    ReportFocusToAccessibility(window_);
    RunModalLoop(owner_, [this] { return answer_ != 0 || !IsWindow(window_); });
    // Still 0 when the loop ended without a choice, for example because the window was destroyed
    // together with its owner.
    if (answer_ == 0)
        answer_ = escapeAnswer();
    SetWindowLongPtr(window_, GWL_USERDATA, 0);
    DestroyWindow(window_);
    // The earlier focus window may have been destroyed or disabled while the box was open, so it
    // gets the focus back only if it can still use it.
    if (IsWindow(focusBefore) && IsWindowEnabled(TopLevelOf(focusBefore)))
        SetFocus(focusBefore);
    return answer_;
}

const MessageBoxWindow* MessageBoxWindow::FromWindow(HWND window)
{
    const auto* record = FindWindowRecord(window);
    if (!record || !record->windowClass || record->windowClass->name != ClassName)
        return nullptr;
    // Null as well for a message box whose user data is not set yet or already cleared, so callers
    // must check the result even for a window of this class.
    return reinterpret_cast<const MessageBoxWindow*>(GetWindowLongPtr(window, GWL_USERDATA));
}

std::vector<host::AccessiblePart> MessageBoxWindow::accessibleParts() const
{
    std::vector<host::AccessiblePart> parts;
    // Surface coordinates: the client area starts inside the frame and caption.
    const RECT insets = NonClientInsets(*FindWindowRecord(window_));
    const POINT origin{insets.left, insets.top};
    int y = layout_.text.y;
    for (const auto& line : lines_) {
        const int left = origin.x + layout_.text.x;
        const int top = origin.y + y;
        parts.push_back(
            {host::AccessibleRole::Label, line, RECT{left, top, left + extentOf(line).cx, top + lineHeight_}});
        y += lineHeight_;
    }
    // A button counts as focused for the screen reader only while the box is the active window;
    // focused_ itself keeps its value when another window is active.
    const bool focused = GetActiveWindow() == window_;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        RECT rect = layout_.buttons[i];
        OffsetRect(&rect, origin.x, origin.y);
        // Parsing removes the mnemonic mark, so "&Yes" is reported as "Yes".
        parts.push_back({host::AccessibleRole::PushButton, ParseMenuLabel(buttons_[i].label).shown, rect,
            focused && i == focused_, i == focused_});
    }
    return parts;
}

LRESULT MessageBoxWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = reinterpret_cast<MessageBoxWindow*>(GetWindowLongPtr(window, GWL_USERDATA));
    if (!box)
        return DefWindowProc(window, message, wParam, lParam);
    return box->handle(message, wParam, lParam);
}

LRESULT MessageBoxWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paintStruct;
        const HDC dc = BeginPaint(window_, &paintStruct);
        paint(dc);
        EndPaint(window_, &paintStruct);
        return 0;
    }
    case WM_KEYDOWN: key(wParam); return 0;
    case WM_SYSKEYDOWN:
        // Only letters are tried with Alt held. Without this test Alt+Space would reach key() as a
        // plain Space and answer the box instead of getting default processing.
        if (letterOf(wParam) && key(wParam))
            return 0;
        break;
    case WM_LBUTTONDOWN: press(clientPointOf(lParam)); return 0;
    case WM_MOUSEMOVE:
        if (pressed_) {
            const POINT client = clientPointOf(lParam);
            const bool down = PtInRect(&layout_.buttons[*pressed_], client) != FALSE;
            // Repaints only when the cursor crosses the held button's edge, not at every mouse
            // move.
            if (down != pressedLooksDown_) {
                pressedLooksDown_ = down;
                InvalidateRect(window_, nullptr, FALSE);
            }
        }
        return 0;
    case WM_LBUTTONUP: release(clientPointOf(lParam)); return 0;
    // Only records the answer; run() destroys the window once the modal loop has seen it.
    case WM_CLOSE: answer_ = escapeAnswer(); return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are reserved for the system, so they are masked
        // off before comparing.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            answer_ = escapeAnswer();
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProc(window_, message, wParam, lParam);
}

// Returns whether the key was used, which lets an Alt+letter that matches no button go on to
// default processing.
bool MessageBoxWindow::key(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_RETURN:
    case VK_SPACE: answer_ = buttons_[focused_].answer; return true;
    case VK_ESCAPE: answer_ = escapeAnswer(); return true;
    case VK_TAB: {
        const std::size_t count = buttons_.size();
        // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero:
        // with two buttons, Shift+Tab on button 0 gives (0 + 2 - 1) % 2 = 1.
        focusButton(GetKeyState(VK_SHIFT) < 0 ? (focused_ + count - 1) % count : (focused_ + 1) % count);
        return true;
    }
    default: break;
    }
    const char letter = letterOf(virtualKey);
    // The test for a nonzero letter comes first because MnemonicOf returns 0 for a label such as
    // "OK"; otherwise an unrelated key would match it.
    const auto button = std::find_if(buttons_.begin(), buttons_.end(),
        [letter](const Button& candidate) { return letter && MnemonicOf(candidate.label) == letter; });
    if (button == buttons_.end())
        return false;
    answer_ = button->answer;
    return true;
}

void MessageBoxWindow::focusButton(std::size_t index)
{
    // With a single button Tab leads back to the same index, and nothing needs repainting or
    // reporting.
    if (index == focused_)
        return;
    focused_ = index;
    InvalidateRect(window_, nullptr, FALSE);
    ReportFocusToAccessibility(window_);
}

void MessageBoxWindow::press(POINT client)
{
    for (std::size_t i = 0; i < layout_.buttons.size(); ++i) {
        if (PtInRect(&layout_.buttons[i], client)) {
            pressed_ = i;
            pressedLooksDown_ = true;
            focused_ = i;
            // With the capture held, moves and the release reach this window even when the cursor
            // has left it, so the press can be finished or cancelled.
            SetCapture(window_);
            InvalidateRect(window_, nullptr, FALSE);
            return;
        }
    }
}

void MessageBoxWindow::release(POINT client)
{
    // A release whose press did not start on a button must not answer the box.
    if (!pressed_)
        return;
    const std::size_t held = *pressed_;
    pressed_.reset();
    pressedLooksDown_ = false;
    if (GetCapture() == window_)
        ReleaseCapture();
    InvalidateRect(window_, nullptr, FALSE);
    // Letting go outside the held button cancels the click, though that button keeps the focus.
    if (PtInRect(&layout_.buttons[held], client))
        answer_ = buttons_[held].answer;
}

void MessageBoxWindow::paint(HDC dc) const
{
    const auto* context = FindDeviceContext(dc);
    auto canvas = context ? CanvasOf(*context) : std::nullopt;
    if (!canvas)
        return;
    // The box repaints itself with the erase flag off, so the old contents have to be covered
    // here.
    canvas->fillRect(RECT{0, 0, layout_.client.cx, layout_.client.cy}, host::colours::White);
    if (icon_)
        DrawIcon(dc, layout_.icon.x, layout_.icon.y, icon_);
    int y = layout_.text.y;
    for (const auto& line : lines_) {
        const int width = extentOf(line).cx;
        // DT_NOPREFIX shows an "&" in the message text as it is, unlike in the button labels.
        canvas->drawText(line, RECT{layout_.text.x, y, layout_.text.x + width + 1, y + lineHeight_},
            DT_SINGLELINE | DT_NOPREFIX, host::TextLook{host::colours::Black, 0, false});
        y += lineHeight_;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The focused button also gets the default look, since Enter chooses it. An empty pressed_
        // equals no index, so without a held button none is drawn pressed.
        const host::PushButtonLook look{i == focused_, i == focused_, pressed_ == i && pressedLooksDown_};
        host::DrawPushButton(*canvas, layout_.buttons[i], buttons_[i].label, look);
    }
}

} // namespace platform
