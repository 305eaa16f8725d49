// The system menu of a window: the standard window commands, kept per window so that the
// program can add and grey items.
#include "platform/user/menu.h"
#include "platform/user/menu_table.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

Menu standardSystemMenu()
{
    return Menu{{
        {SC_RESTORE, MF_STRING, "&Restore"},
        {SC_MOVE, MF_STRING, "&Move"},
        {SC_SIZE, MF_STRING, "&Size"},
        {SC_MINIMIZE, MF_STRING, "Mi&nimize"},
        {SC_MAXIMIZE, MF_STRING, "Ma&ximize"},
        {0, MF_SEPARATOR, {}},
        {SC_CLOSE, MF_STRING, "&Close\tAlt+F4"},
    }};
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
        record->systemMenu = AddMenu(standardSystemMenu());
    return record->systemMenu;
}
