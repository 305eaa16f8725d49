/*
 * Derives how the desktop should treat a window from its record: state, class, styles and owner.
 * WindowRoleOf picks the role, DesktopOwnerOf uses it to decide whether the owner keeps the
 * window, and WindowHintsOf joins both with the modal flag. Nothing is cached, so answers follow
 * the records as they change.
 */
#include "platform/user/desktop_object.h"

#include <cstring>

#include "platform/base/values/window_styles.h"
#include "platform/host/window_surface.h"
#include "platform/user/dialog_state.h"
#include "platform/user/menu_popup.h"
#include "platform/user/non_client.h"
#include "platform/user/registered_class.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

bool isMenu(const WindowRecord& record) { return record.windowClass && record.windowClass->name == MenuClassName; }

// A shown window of no area (a program's hidden main window) is not on the desktop.
bool shownOnDesktop(const WindowRecord& record)
{
    return record.visible && record.surface && record.surface->isShownOnHost();
}

bool isDialog(const WindowRecord& record)
{
    // WS_CAPTION is made of two style bits, so both must be set; a plain border alone is no
    // caption.
    const bool captionedPopup = (record.style & WS_POPUP) && (record.style & WS_CAPTION) == WS_CAPTION;
    return (record.extendedStyle & WS_EX_DLGMODALFRAME) || captionedPopup || FindDialogState(record.handle);
}

} // namespace

host::WindowRole WindowRoleOf(const WindowRecord& record)
{
    // The order of the tests matters: a minimised dialog is an icon, not a dialog.
    if (record.minimized)
        return host::WindowRole::DesktopIcon;
    if (isMenu(record))
        return host::WindowRole::PopupMenu;
    if (isDialog(record))
        return host::WindowRole::Dialog;
    const bool captionlessPopup = (record.style & WS_POPUP) && (record.style & WS_CAPTION) != WS_CAPTION;
    if (!captionlessPopup)
        return host::WindowRole::Normal;
    const auto* owner = FindWindowRecord(record.owner);
    if (!owner || !owner->visible)
        return host::WindowRole::DesktopObject;
    // Looks up the owner chain by recursion. If a hidden window owns pop-up A and A owns pop-up B,
    // A is a DesktopObject, and B is a DesktopTip while A is shown, otherwise a DesktopObject too.
    if (IsDesktopRole(WindowRoleOf(*owner)))
        return shownOnDesktop(*owner) ? host::WindowRole::DesktopTip : host::WindowRole::DesktopObject;
    return host::WindowRole::Normal;
}

const WindowRecord* DesktopOwnerOf(const WindowRecord& record)
{
    const host::WindowRole role = WindowRoleOf(record);
    if (record.isChild() || role == host::WindowRole::PopupMenu || IsDesktopRole(role))
        return nullptr;
    const auto* owner = FindWindowRecord(record.owner);
    return owner && shownOnDesktop(*owner) ? owner : nullptr;
}

host::WindowHints WindowHintsOf(const WindowRecord& record)
{
    const bool owned = DesktopOwnerOf(record) != nullptr;
    // A modal dialog whose owner is not shown is reported as not modal, as there is no window to
    // hold it to.
    return host::WindowHints{.role = WindowRoleOf(record), .owned = owned, .modal = owned && record.modal};
}

void SetDesktopName(HWND window, const std::string& name)
{
    if (auto* record = FindWindowRecord(window)) {
        record->desktopName = name;
        SyncSurface(*record);
    }
}

std::string DesktopNameOf(const WindowRecord& record)
{
    return record.desktopName.empty() ? record.text : record.desktopName;
}

} // namespace platform
