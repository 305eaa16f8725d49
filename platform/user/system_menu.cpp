// The system menu of a window: the standard window commands, kept per window so that the
// program can add and grey items.
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/menu.h"
#include "platform/user/menu_table.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// The window commands the window's style offers: a window that cannot be minimised, maximised
// or sized (a dialog) can only be moved and closed.
Menu standardSystemMenu(DWORD style)
{
    const bool minimizable = style & WS_MINIMIZEBOX;
    const bool maximizable = style & WS_MAXIMIZEBOX;
    Menu menu;
    if (minimizable || maximizable)
        menu.items.push_back({SC_RESTORE, MF_STRING, "&Restore"});
    menu.items.push_back({SC_MOVE, MF_STRING, "&Move"});
    if (style & WS_THICKFRAME)
        menu.items.push_back({SC_SIZE, MF_STRING, "&Size"});
    if (minimizable)
        menu.items.push_back({SC_MINIMIZE, MF_STRING, "Mi&nimize"});
    if (maximizable)
        menu.items.push_back({SC_MAXIMIZE, MF_STRING, "Ma&ximize"});
    menu.items.push_back({0, MF_SEPARATOR, {}});
    menu.items.push_back({SC_CLOSE, MF_STRING, "&Close\tAlt+F4"});
    return menu;
}

} // namespace
} // namespace platform

HMENU GetSystemMenu(HWND window, BOOL revert)
{
    using namespace platform;
    auto* record = FindWindowRecord(window);
    if (!record || !(record->style & WS_SYSMENU))
        return nullptr;
    if (revert) {
        DestroyMenu(record->systemMenu);
        record->systemMenu = nullptr;
        return nullptr;
    }
    if (!FindMenu(record->systemMenu))
        record->systemMenu = AddMenu(standardSystemMenu(record->style));
    return record->systemMenu;
}
