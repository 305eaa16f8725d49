// Creating and destroying windows, and the window tree.
#include <algorithm>
#include <cstring>

#include "platform/base/text.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/window_surface.h"
#include "platform/user/accessibility.h"
#include "platform/user/desktop.h"
#include "platform/user/focus.h"
#include "platform/user/menu.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/monitors.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/registered_class.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// Where CW_USEDEFAULT puts a window: pop-ups and children get nothing, overlapped windows a
// cascading place and three quarters of the screen.
void applyDefaults(DWORD style, int& x, int& y, int& width, int& height)
{
    // Overlapped is the style with neither WS_POPUP nor WS_CHILD set, so a window created with
    // style 0 gets the cascade.
    const bool overlapped = !(style & (WS_POPUP | WS_CHILD));
    // x decides for both coordinates: when it is CW_USEDEFAULT, the y passed is overwritten as
    // well.
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            static int cascade = 0;
            // The counter is shared by all windows placed this way: the first goes to 24, 24, the
            // eighth to 192, 192, and the ninth starts again at 24, 24.
            x = y = 24 + 24 * (cascade++ % 8);
        } else {
            x = y = 0;
        }
    }
    // As with x above, width decides for both sizes and the height passed is then ignored.
    if (width == CW_USEDEFAULT) {
        if (overlapped) {
            const RECT work = PrimaryWorkArea();
            // Multiplied before dividing, since the integer division would otherwise lose more: a
            // work area of 1920 x 1080 gives 1440 x 810.
            width = Width(work) * 3 / 4;
            height = Height(work) * 3 / 4;
        } else {
            width = height = 0;
        }
    }
}

void destroyRecord(HWND window);

void destroyOwnedWindows(const WindowRecord& owner)
{
    // A copy, because each window destroyed erases its own handle from owner.owned while this loop
    // runs.
    const auto owned = owner.owned;
    for (HWND other : owned) {
        // Looked up afresh for each handle: the messages sent while destroying one window can lead
        // to another of the list being destroyed first. One that is already being destroyed is
        // left to the call that began it.
        const auto* record = FindWindowRecord(other);
        if (record && !record->destroying)
            DestroyWindow(other);
    }
}

// Takes the window down in a fixed order: owned windows first, then WM_DESTROY to this window, its
// children, WM_NCDESTROY, and last the links and the record. The record stays in the table
// throughout, so window procedures can still use the handle in both messages.
void destroyRecord(HWND window)
{
    auto* record = FindWindowRecord(window);
    if (!record || record->destroying)
        return;
    // Set before any message goes out, so that a handler calling DestroyWindow on the same window
    // returns at the check above. That also keeps the record pointer good until the last line
    // here.
    record->destroying = true;
    destroyOwnedWindows(*record);
    const HWND owner = record->owner;
    // Only a visible top-level window is hidden on its own; a child keeps its visible flag to the
    // end.
    if (record->visible && !record->isChild()) {
        record->visible = false;
        SyncSurface(*record);
    }
    ForgetWindowState(window, owner);
    SendMessage(window, WM_DESTROY, 0, 0);
    // Copied for the same reason as the owned list: each child erases itself from
    // record->children.
    const auto children = record->children;
    for (HWND child : children)
        destroyRecord(child);
    // By now the children's records are gone, so IsWindow is false for them, while this window's
    // own handle still works.
    SendMessage(window, WM_NCDESTROY, 0, 0);
    DestroyMenu(record->systemMenu);
    // A top-level window has a null parent and an unowned one a null owner; the lookup gives null
    // for these and the step is skipped.
    if (auto* parent = FindWindowRecord(record->parent))
        std::erase(parent->children, window);
    if (auto* ownerRecord = FindWindowRecord(owner))
        std::erase(ownerRecord->owned, window);
    // Repeated because window procedures have run since the first call, with this handle still
    // live for them.
    ForgetWindowState(window, owner);
    // Frees the record and the surface it owns; record dangles from here on.
    RemoveWindowRecord(window);
}

} // namespace
} // namespace platform

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height, HWND parent,
    HMENU menuOrId, HINSTANCE instance, LPVOID param)
{
    return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menuOrId, instance, param);
}

HWND CreateWindowEx(DWORD extendedStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param)
{
    using namespace platform;
    // The class has to be registered beforehand; the record keeps this pointer for as long as the
    // window lives.
    auto* windowClass = FindRegisteredClass(className);
    if (!windowClass)
        return nullptr;
    const bool child = (style & WS_CHILD) != 0;
    auto* parentRecord = FindWindowRecord(parent);
    // A child cannot exist without a live parent. A top-level window given an unknown parent is
    // still made, but without an owner.
    if (child && !parentRecord)
        return nullptr;
    // Resolved before the record is filled, so both the rectangle and the CREATESTRUCT carry real
    // numbers instead of CW_USEDEFAULT.
    applyDefaults(style, x, y, width, height);

    auto record = std::make_unique<WindowRecord>();
    record->windowClass = windowClass;
    record->procedure = windowClass->fields.lpfnWndProc;
    // Visibility lives in record->visible alone; GetWindowLongPtr puts the WS_VISIBLE bit back
    // when the style is read.
    record->style = style & ~WS_VISIBLE;
    record->extendedStyle = extendedStyle;
    record->rect = RECT{x, y, x + width, y + height};
    record->text = title ? title : "";
    if (child) {
        record->parent = parent;
        // For a child the menu argument is its control id; for a top-level window it is only
        // passed on in the CREATESTRUCT.
        record->id = static_cast<int>(reinterpret_cast<std::uintptr_t>(menuOrId));
    } else if (parent && parent != GetDesktopWindow()) {
        // Owners are top-level windows, so a dialog opened with a button as its parent is owned by
        // the window holding that button.
        record->owner = TopLevelOf(parent);
    }
    if (style & WS_DISABLED)
        record->enabled = false;
    // The style must be set by now, since AddWindowRecord lists the window as top-level or not by
    // it. The surface comes after because it needs the handle.
    WindowRecord& added = AddWindowRecord(std::move(record));
    const HWND window = added.handle;
    host::WindowSurface* parentSurface = child ? parentRecord->surface.get() : nullptr;
    added.surface = std::make_unique<host::WindowSurface>(window, parentSurface);
    if (child)
        parentRecord->children.push_back(window);
    else
        WatchScreenLayout();
    if (auto* ownerRecord = FindWindowRecord(added.owner))
        ownerRecord->owned.push_back(window);
    SyncSurface(added);

    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menuOrId;
    create.hwndParent = parent;
    create.cx = width;
    create.cy = height;
    create.x = x;
    create.y = y;
    create.style = static_cast<LONG>(style);
    create.lpszName = title;
    create.lpszClass = className;
    create.dwExStyle = extendedStyle;
    const auto createParam = reinterpret_cast<LPARAM>(&create);
    // A zero from WM_NCCREATE or -1 from WM_CREATE refuses the window, and after the first refusal
    // WM_CREATE is not sent. A refused window still gets WM_DESTROY and WM_NCDESTROY. Handlers may
    // destroy the window here, so added must not be used from this point on.
    if (!SendMessage(window, WM_NCCREATE, 0, createParam) || SendMessage(window, WM_CREATE, 0, createParam) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    // The procedure may have destroyed the window and still reported success.
    if (!IsWindow(window))
        return nullptr;
    if (child)
        UpdateHostedControlName(window);
    // A window shown by its style at creation takes the activation only when it has a caption:
    // captionless pop-ups (desktop buttons, title pop-ups) appear without taking the focus.
    if (style & WS_VISIBLE)
        ShowWindow(window, (style & WS_CAPTION) == WS_CAPTION || child ? SW_SHOW : SW_SHOWNA);
    return window;
}

BOOL DestroyWindow(HWND window)
{
    if (!platform::FindWindowRecord(window))
        return FALSE;
    // A window already being destroyed has a record, so a nested call changes nothing and still
    // returns TRUE.
    platform::destroyRecord(window);
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    // The desktop's handle is accepted without a look in the window table.
    return window && (window == GetDesktopWindow() || platform::FindWindowRecord(window) != nullptr);
}

BOOL IsChild(HWND parent, HWND window)
{
    // Climbs from the window through its parents, so a button in a panel in a dialog counts as a
    // child of both. The climb ends at the top-level window: owners are not followed, and a window
    // is not its own child.
    for (auto* record = platform::FindWindowRecord(window); record && record->isChild();
         record = platform::FindWindowRecord(record->parent))
        if (record->parent == parent)
            return TRUE;
    return FALSE;
}

HWND GetParent(HWND window)
{
    const auto* record = platform::FindWindowRecord(window);
    if (!record)
        return nullptr;
    return record->isChild() ? record->parent : record->owner;
}

HWND GetWindow(HWND window, UINT relation)
{
    const auto* record = platform::FindWindowRecord(window);
    if (!record)
        return nullptr;
    if (relation == GW_CHILD)
        return record->children.empty() ? nullptr : record->children.front();
    if (relation == GW_OWNER)
        return record->owner;
    // Siblings stand in creation order, so the first and next relations below follow that order.
    // For top-level windows the list holds owned and unowned ones alike.
    const std::vector<HWND> siblings
        = record->isChild() ? platform::FindWindowRecord(record->parent)->children : platform::TopLevelWindows();
    const auto position = std::find(siblings.begin(), siblings.end(), window);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    // With siblings A, B and C, the next after A is B and after C null; the previous before A is
    // null too.
    case GW_HWNDNEXT: return position + 1 < siblings.end() ? *(position + 1) : nullptr;
    case GW_HWNDPREV: return position != siblings.begin() ? *(position - 1) : nullptr;
    default: return nullptr;
    }
}

HWND GetDlgItem(HWND dialog, int id)
{
    const auto* record = platform::FindWindowRecord(dialog);
    if (!record)
        return nullptr;
    // Looks at direct children only, and the one created first wins when two share an id.
    for (HWND child : record->children)
        if (platform::FindWindowRecord(child)->id == id)
            return child;
    return nullptr;
}

int GetDlgCtrlID(HWND window)
{
    const auto* record = platform::FindWindowRecord(window);
    return record ? record->id : 0;
}

std::intptr_t GetWindowLongPtr(HWND window, int index)
{
    const auto* record = platform::FindWindowRecord(window);
    if (!record)
        return 0;
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<std::intptr_t>(record->procedure);
    case GWL_HWNDPARENT: return reinterpret_cast<std::intptr_t>(GetParent(window));
    case GWL_ID: return record->id;
    // Visibility is merged in from its own flag, as the stored style never has the bit.
    case GWL_STYLE: return static_cast<std::intptr_t>(record->style | (record->visible ? WS_VISIBLE : 0));
    case GWL_EXSTYLE: return record->extendedStyle;
    case GWL_USERDATA: return static_cast<std::intptr_t>(record->userData);
    default: return 0;
    }
}

std::intptr_t SetWindowLongPtr(HWND window, int index, std::intptr_t value)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record)
        return 0;
    // Read before the switch overwrites the field. An index the switch does not take,
    // GWL_HWNDPARENT among them, changes nothing and returns 0.
    const auto previous = GetWindowLongPtr(window, index);
    switch (index) {
    case GWL_WNDPROC: record->procedure = reinterpret_cast<WNDPROC>(value); break;
    case GWL_ID: record->id = static_cast<int>(value); break;
    // A WS_VISIBLE bit in value is dropped: writing the style neither shows nor hides the window,
    // which is left to ShowWindow.
    case GWL_STYLE:
        // Whether a window is a child is fixed when it is made: the window table keeps the
        // top-level windows apart by it.
        record->style = (static_cast<DWORD>(value) & ~(WS_VISIBLE | WS_CHILD)) | (record->style & WS_CHILD);
        platform::RepaintNonClient(*record);
        break;
    case GWL_EXSTYLE:
        record->extendedStyle = static_cast<DWORD>(value);
        platform::SyncSurface(*record);
        break;
    case GWL_USERDATA: record->userData = static_cast<std::uintptr_t>(value); break;
    default: return 0;
    }
    return previous;
}

// Narrows the result, so a value wider than LONG loses its upper part.
LONG GetWindowLong(HWND window, int index) { return static_cast<LONG>(GetWindowLongPtr(window, index)); }

// Text is set and read through messages, so a window procedure can answer with text of its own;
// the record is not touched here.
void SetWindowText(HWND window, LPCSTR text) { SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

int GetWindowText(HWND window, LPSTR buffer, int size)
{
    return static_cast<int>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }
