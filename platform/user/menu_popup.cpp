/*
 * Shows a list of menu items in a popup window of its own and keeps track of which one is
 * highlighted. The constructor makes the window and lays out the rows once; show then gives it its
 * real size and place. Painting and hit testing both read the row edges from that layout, so what
 * is drawn and what is found under a point agree. A change of highlight only invalidates the
 * window, and the drawing follows when WM_PAINT reaches the window procedure, which finds the
 * object through the window's user data.
 */
#include "platform/user/menu_popup.h"

#include <algorithm>

#include "platform/base/values/gdi.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/host/look.h"
#include "platform/host/menu_window.h"
#include "platform/host/window_surface.h"
#include "platform/user/cursor.h"
#include "platform/user/menu_label.h"
#include "platform/user/messages.h"
#include "platform/user/non_client.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

constexpr LPCSTR ClassName = MenuClassName;
constexpr int LeftMargin = 16; // room for a check mark, as classic menus keep
constexpr int RightMargin = 16;
constexpr int ShortcutGap = 24; // between the longest label and the shortcut column
constexpr int RowPadding = 4;   // above and below the text of an item
constexpr int SeparatorHeight = 8;

// The class is registered by the first window; registering it again changes nothing.
void registerClass(WNDPROC procedure)
{
    WNDCLASS windowClass;
    windowClass.style = CS_SAVEBITS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetStockObject(WHITE_BRUSH);
    windowClass.lpszClassName = ClassName;
    RegisterClass(&windowClass);
}

} // namespace

MenuPopup::MenuPopup(HWND owner, std::vector<MenuItem> items) : items_(std::move(items))
{
    registerClass(&MenuPopup::procedure);
    // The 1 by 1 size is provisional, as the items are not measured yet; show sets the real one.
    window_ = CreateWindowEx(0, ClassName, "", WS_POPUP | WS_BORDER, 0, 0, 1, 1, owner, nullptr, nullptr, nullptr);
    // Messages sent during creation arrive before this pointer is set, so the procedure leaves
    // them to DefWindowProc.
    SetWindowLongPtr(window_, GWL_USERDATA, reinterpret_cast<std::intptr_t>(this));
    if (auto* record = FindWindowRecord(window_); record && record->surface)
        host::MakeMenuWindow(*record->surface);
    layOut();
}

MenuPopup::~MenuPopup()
{
    // The window may already be gone, for example destroyed together with its owner.
    if (IsWindow(window_)) {
        // Cleared first, so that messages sent during destruction no longer reach this object.
        SetWindowLongPtr(window_, GWL_USERDATA, 0);
        DestroyWindow(window_);
    }
}

// Fills rowTops_ with running sums and finds the widest label and shortcut. With a text height of
// 16, an item, a separator and an item give 0, 24, 32, 56.
void MenuPopup::layOut()
{
    // One height serves all text rows, so they are equally tall whatever their labels hold.
    const int textHeight = MeasureMenuLabel("M").cy;
    rowTops_.assign(1, 0);
    for (const auto& item : items_) {
        if (!item.isSeparator()) {
            labelWidth_ = std::max(labelWidth_, static_cast<int>(MeasureMenuLabel(item.label()).cx));
            shortcutWidth_ = std::max(shortcutWidth_, static_cast<int>(MeasureMenuLabel(item.shortcut()).cx));
        }
        rowTops_.push_back(rowTops_.back() + (item.isSeparator() ? SeparatorHeight : textHeight + 2 * RowPadding));
    }
    // The gap counts only if some item has a shortcut: a label width of 60 and shortcut width of
    // 40 give 16 + 60 + 24 + 40 + 16 = 156, without shortcuts 92.
    clientWidth_ = LeftMargin + labelWidth_ + (shortcutWidth_ ? ShortcutGap + shortcutWidth_ : 0) + RightMargin;
}

// Adds the border to the client area, because MoveWindow takes the size of the whole window.
SIZE MenuPopup::size() const
{
    const auto* record = FindWindowRecord(window_);
    const RECT frame = record ? NonClientInsets(*record) : RECT{};
    return SIZE{clientWidth_ + frame.left + frame.right, rowTops_.back() + frame.top + frame.bottom};
}

void MenuPopup::show(POINT topLeft)
{
    const SIZE whole = size();
    MoveWindow(window_, topLeft.x, topLeft.y, whole.cx, whole.cy, TRUE);
    ShowWindow(window_, SW_SHOWNA);
}

void MenuPopup::highlight(std::optional<std::size_t> index)
{
    // Leaving early avoids a repaint when the highlight stays on the same item.
    if (index == highlighted_)
        return;
    highlighted_ = index;
    InvalidateRect(window_, nullptr, TRUE);
}

void MenuPopup::moveHighlight(int step)
{
    const auto count = static_cast<long>(items_.size());
    if (count == 0)
        return;
    // With no highlight the start lies just outside the list, so step 1 reaches the first item and
    // step -1 the last.
    long index = highlighted_ ? static_cast<long>(*highlighted_) : (step > 0 ? -1 : count);
    // At most count tries, so a menu of separators alone ends the loop with the highlight
    // unchanged.
    for (long tried = 0; tried < count; ++tried) {
        // Adding count keeps the remainder from being negative: from item 0 of 3, step -1 gives
        // (-1 + 3) % 3 = 2.
        index = ((index + step) % count + count) % count;
        if (!items_[static_cast<std::size_t>(index)].isSeparator()) {
            highlight(static_cast<std::size_t>(index));
            return;
        }
    }
}

std::optional<std::size_t> MenuPopup::itemAt(POINT client) const
{
    if (client.x < 0 || client.x >= clientWidth_)
        return std::nullopt;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (client.y >= rowTops_[i] && client.y < rowTops_[i + 1])
            return items_[i].isSeparator() ? std::nullopt : std::optional<std::size_t>(i);
    return std::nullopt;
}

// The index must be below the item count, since the bottom is read from the next entry of
// rowTops_.
RECT MenuPopup::rowRect(std::size_t index) const { return RECT{0, rowTops_[index], clientWidth_, rowTops_[index + 1]}; }

void MenuPopup::paint(HDC dc) const
{
    const auto* context = FindDeviceContext(dc);
    auto canvas = context ? CanvasOf(*context) : std::nullopt;
    if (!canvas)
        return;
    // The whole client area is filled first, which also wipes the previous highlight.
    canvas->fillRect(RECT{0, 0, clientWidth_, rowTops_.back()}, host::colours::White);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const MenuItem& item = items_[i];
        const RECT row = rowRect(i);
        if (item.isSeparator()) {
            const int middle = (row.top + row.bottom) / 2;
            canvas->fillRect(RECT{row.left, middle, row.right, middle + 1}, host::colours::Black);
            continue;
        }
        const bool lit = highlighted_ == i;
        if (lit)
            canvas->fillRect(row, host::colours::ActiveCaption);
        // Grey is tested before the highlight, so a greyed item keeps its grey text on the dark
        // bar.
        const std::uint32_t ink = item.isGrayed() ? host::colours::Grey
            : lit                                 ? host::colours::White
                                                  : host::colours::Black;
        const int textTop = row.top + RowPadding;
        DrawMenuLabel(*canvas, LeftMargin, textTop, item.label(), ink);
        // All shortcuts start at the same x, set by the widest label.
        if (const auto shortcut = item.shortcut(); !shortcut.empty())
            DrawMenuLabel(*canvas, LeftMargin + labelWidth_ + ShortcutGap, textTop, shortcut, ink);
    }
}

LRESULT MenuPopup::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* popup = reinterpret_cast<const MenuPopup*>(GetWindowLongPtr(window, GWL_USERDATA));
    if (message == WM_PAINT && popup) {
        PAINTSTRUCT paintStruct;
        // BeginPaint also validates the window; without it WM_PAINT would keep coming.
        const HDC dc = BeginPaint(window, &paintStruct);
        popup->paint(dc);
        EndPaint(window, &paintStruct);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace platform
