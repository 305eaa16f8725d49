/*
 * Creates the hidden host and, from it, the manager dialog. SetupWindow posts UM_STARTUP to the
 * host itself, and EvStartup makes the dialog once the message loop delivers it. The response
 * table routes that message, the two button requests and closing, and leaves the rest to the frame
 * window's table.
 */
#include "launcher/shell/main_window.h"

#include "launcher/manager/app_entry.h"
#include "launcher/shell/frame_class_name.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/load_icon.h"
#include "platform/user/messages.h"

TMainWindow::TMainWindow(TWindow* parent, LPCSTR title) : TFrameWindow(parent, title, nullptr, false, nullptr)
{
    // A pop-up of no size: the host is never seen; the low bit has no meaning for this class.
    Attr.Style = 0x80000020;
}

TMainWindow::~TMainWindow() = default;

LPCSTR TMainWindow::GetClassName() { return FrameClassName(GetModule()); }

void TMainWindow::GetWindowClass(WNDCLASS& windowClass)
{
    // The base fills the structure first, because hInstance is read from it next; the instance and
    // icon are also kept in the shared program state.
    TWindow::GetWindowClass(windowClass);
    AppInstance = windowClass.hInstance;
    AppIcon = LoadIcon(AppInstance, "ICON_1");
    windowClass.hIcon = AppIcon;
    windowClass.style |= CS_GLOBALCLASS | CS_OWNDC | CS_DBLCLKS;
}

void TMainWindow::SetupWindow()
{
    TFrameWindow::SetupWindow();
    PostMessage(GetHandle(), UM_STARTUP, 0, 0);
}

const TResponseTable& TMainWindow::GetResponseTable() const
{
    // Static, so the table is built once, on the first call.
    static const TResponseTable table(
        {
            ev::Message(UM_CREATEBUTTON, &TMainWindow::EvCreateButton),
            ev::Message(UM_RECREATEBUTTON, &TMainWindow::EvRecreateButton),
            ev::Message(UM_STARTUP, &TMainWindow::EvStartup),
            ev::Close(&TMainWindow::EvClose),
        },
        &TFrameWindow::ResponseTable());
    return table;
}

void TMainWindow::EvClose() { CloseWindow(); }

LRESULT TMainWindow::EvStartup(WPARAM, LPARAM)
{
    ManagerDialog = new AppEntry(this, "DIALOG_1");
    ManagerDialog->Create();
    return 0;
}
