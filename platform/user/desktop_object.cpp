#include "platform/user/desktop_object.h"

#include <cstring>

#include "platform/base/values/window_styles.h"
#include "platform/user/dialog_state.h"
#include "platform/user/menu_popup.h"
#include "platform/user/non_client.h"
#include "platform/user/registered_class.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

bool isDialog(const WindowRecord& record)
{
    const bool captionedPopup = (record.style & WS_POPUP) && (record.style & WS_CAPTION) == WS_CAPTION;
    return (record.extendedStyle & WS_EX_DLGMODALFRAME) || captionedPopup || FindDialogState(record.handle);
}

} // namespace

host::WindowRole WindowRoleOf(const WindowRecord& record)
{
    if (record.minimized)
        return host::WindowRole::DesktopIcon;
    // Open menus keep clear of the window manager on their own.
    if (record.windowClass && record.windowClass->name == MenuClassName)
        return host::WindowRole::Normal;
    if (isDialog(record))
        return host::WindowRole::Dialog;
    const bool captionlessPopup = (record.style & WS_POPUP) && (record.style & WS_CAPTION) != WS_CAPTION;
    if (!captionlessPopup)
        return host::WindowRole::Normal;
    const auto* owner = FindWindowRecord(record.owner);
    if (!owner || !owner->visible || host::IsDesktopObject(WindowRoleOf(*owner)))
        return host::WindowRole::DesktopObject;
    return host::WindowRole::Normal;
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
