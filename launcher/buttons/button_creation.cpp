// The host's handlers that make and replace desktop buttons.
#include <cstdint>
#include <new>
#include <string>

#include "launcher/applist/app_data.h"
#include "launcher/buttons/app_button.h"
#include "launcher/shell/main_window.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
#include "platform/shell/extract_icon.h"
#include "platform/user/accessibility.h"
#include "platform/user/desktop_object.h"
#include "platform/user/icon.h"
#include "platform/user/load_icon.h"
#include "platform/user/message_box.h"

namespace {

// The record's chosen icon, or ICON_2 when none is chosen or the file has no such icon.
HICON MakeButtonIcon(const AppData& app)
{
    HICON icon = nullptr;
    if (app.IconIndex != -1)
        icon = ExtractIcon(AppInstance, app.IconFile.c_str(), static_cast<UINT>(app.IconIndex));
    return icon ? icon : LoadIcon(AppInstance, "ICON_2");
}

} // namespace

LRESULT TMainWindow::EvCreateButton(WPARAM wParam, LPARAM lParam)
{
    AppData& app = *CurrentApp;
    app.Icon = MakeButtonIcon(app);
    app.ButtonX = static_cast<std::int16_t>(LOWORD(wParam));
    app.ButtonY = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));

    NewButton = new (std::nothrow) AppButton(this, "");
    if (!NewButton || !NewButton->Create()) {
        // A button that was made owns the icon and destroys it; otherwise nobody took it.
        if (NewButton)
            delete NewButton;
        else
            DestroyIcon(app.Icon);
        NewButton = nullptr;
        MessageBeep(0);
        MessageBox(GetHandle(), "Resources Must Be Low - Cannot Create Application Button", ProductName, MB_OK);
        return 0;
    }
    app.Button = NewButton;
    // The button has no text of its own; window lists and the desktop know it by its title.
    platform::SetDesktopName(NewButton->GetHandle(), app.Title);
    // A screen reader tells what the button starts.
    platform::SetAccessibleDescription(NewButton->GetHandle(), std::string(app.CommandLine.view()));
    return 0;
}

LRESULT TMainWindow::EvRecreateButton(WPARAM wParam, LPARAM lParam)
{
    // The record was deleted while this message waited in the queue.
    if (!CurrentApp)
        return 0;
    AppData& app = *CurrentApp;
    if (app.Button) {
        delete app.Button;
        app.Button = nullptr;
    }
    return EvCreateButton(wParam, lParam);
}
