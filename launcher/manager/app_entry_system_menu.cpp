// The manager dialog's system menu: its own items, and the system commands it handles.
#include "launcher/applist/settings.h"
#include "launcher/manager/app_entry.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/window_commands.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"

namespace {

constexpr char QuitQuestion[] = " Kelvane Will Close All\nDesktop Icons If You Quit.\n            Quit Anyway?";

} // namespace

void AppEntry::addSystemMenuItems()
{
    // FALSE asks for the window's own copy of the system menu, which can be changed without
    // affecting other windows.
    const HMENU menu = GetSystemMenu(GetHandle(), FALSE);
    // Inserting at positions 0, 1 and 2 in turn puts these items above the standard ones in this
    // order. The standard items move down, so the two below are greyed by command rather than by
    // position.
    InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, SC_RESTORE, "&Restore");
    InsertMenu(menu, 1, MF_BYPOSITION | MF_STRING, CM_SAVESETTINGS, "&Save Settings");
    InsertMenu(menu, 2, MF_BYPOSITION | MF_STRING, CM_HELPCONTENTS, "&Help");
    EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(menu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
}

void AppEntry::EvSysCommand(UINT command, const TPoint&)
{
    switch (command) {
    case CM_SAVESETTINGS:
    case CM_SAVEQUIET: SaveSettings(GetHandle()); break;
    case CM_HELPCONTENTS: CmHelp(); break;
    // Only Yes passes the command on, and the default handling then closes the dialog; any other
    // answer drops it here.
    case SC_CLOSE:
        if (MessageBox(GetHandle(), QuitQuestion, ProductName, MB_YESNO) == IDYES)
            DefaultProcessing();
        break;
    default: DefaultProcessing(); break;
    }
}
