/*
 * Runs a nested message loop that holds the mouse capture for the popup until an item is chosen,
 * the menu is dismissed, or the window or its capture is lost. Key messages for any window and
 * mouse messages addressed to the popup are consumed here, and the rest are dispatched. A handler
 * may destroy the popup or take the capture, so both are checked after each message. Without a
 * choice the command in the result stays empty.
 */
#include "platform/user/menu_tracking.h"

#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/user/focus.h"
#include "platform/user/menu_label.h"
#include "platform/user/messages.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"

namespace platform {
namespace {

bool isKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

bool isMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK; }

bool isPress(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: return true;
    default: return false;
    }
}

// The halves are sign-extended because, under capture, the cursor may be left of or above the
// popup: 0xFFFF means -1, not 65535.
POINT clientPointOf(const MSG& message)
{
    return POINT{static_cast<short>(LOWORD(static_cast<std::uintptr_t>(message.lParam))),
        static_cast<short>(HIWORD(static_cast<std::uintptr_t>(message.lParam)))};
}

// Letters come out in lower case to compare with MnemonicOf, digits unchanged, and other keys as
// 0: 'F' gives 'f', '7' gives '7'.
char letterOf(WPARAM virtualKey)
{
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    const bool digit = virtualKey >= '0' && virtualKey <= '9';
    if (!letter && !digit)
        return 0;
    return static_cast<char>(letter ? virtualKey - 'A' + 'a' : virtualKey);
}

class Tracking {
public:
    explicit Tracking(MenuPopup& popup) : popup_(popup) {}

    MenuTrackingResult run()
    {
        SetCapture(popup_.window());
        popup_.moveHighlight(1);
        MSG message;
        while (!done_) {
            // The quit message has been taken off the queue by now, so it is posted again for the
            // loop outside this one to end as well.
            if (!GetMessage(&message, nullptr, 0, 0)) {
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            if (isKeyMessage(message.message))
                key(message);
            else if (isMouseMessage(message.message) && message.hwnd == popup_.window())
                mouse(message);
            else
                DispatchMessage(&message);
            if (!IsWindow(popup_.window()) || GetCapture() != popup_.window())
                done_ = true;
        }
        // The capture may already belong to another window, which must keep it.
        if (GetCapture() == popup_.window())
            ReleaseCapture();
        return result_;
    }

private:
    // A disabled item is ignored and the menu stays open.
    void choose(std::size_t index)
    {
        const MenuItem& item = popup_.items()[index];
        if (!item.isEnabled())
            return;
        result_.command = item.id;
        done_ = true;
    }

    void key(const MSG& message)
    {
        // Key releases and character messages end here, so they never reach the focused window
        // while the menu is open.
        if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
            return;
        switch (message.wParam) {
        case VK_UP: popup_.moveHighlight(-1); return;
        case VK_DOWN: popup_.moveHighlight(1); return;
        case VK_ESCAPE: done_ = true; return;
        case VK_RETURN:
            if (const auto lit = popup_.highlighted())
                choose(*lit);
            return;
        default: break;
        }
        // The first enabled item whose mnemonic is the letter.
        const char letter = letterOf(message.wParam);
        if (!letter)
            return;
        const auto& items = popup_.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].isEnabled() && MnemonicOf(items[i].label()) == letter) {
                popup_.highlight(i);
                choose(i);
                return;
            }
        }
    }

    void mouse(const MSG& message)
    {
        const POINT client = clientPointOf(message);
        RECT area;
        GetClientRect(popup_.window(), &area);
        const bool inside = PtInRect(&area, client);
        const auto item = popup_.itemAt(client);
        // The press is tested before any highlighting. It is reported in screen coordinates, since
        // client ones would mean nothing once the popup is gone.
        if (isPress(message.message) && !inside) {
            result_.dismissingPress = message.pt;
            done_ = true;
            return;
        }
        if (item)
            popup_.highlight(item);
        // Only a release chooses, so the button may go down on one item and come up on another; a
        // release over no item leaves the menu open.
        if ((message.message == WM_LBUTTONUP || message.message == WM_RBUTTONUP) && item)
            choose(*item);
    }

    MenuPopup& popup_;
    MenuTrackingResult result_;
    bool done_ = false;
};

} // namespace

MenuTrackingResult TrackMenuPopup(MenuPopup& popup) { return Tracking(popup).run(); }

} // namespace platform
