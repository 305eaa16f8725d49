// The desktop button: construction, class, painting, keys and focus.
#include "launcher/buttons/app_button.h"

#include <algorithm>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/buttons/button_placement.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/buttons/dropped_files.h"
#include "launcher/buttons/launching.h"
#include "launcher/shell/frame_class_name.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/system.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/shell/drag_drop.h"
#include "platform/user/focus.h"
#include "platform/user/icon.h"
#include "platform/user/key_state.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/monitors.h"
#include "platform/user/paint.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"

void AppButton::IconRelease::operator()(HICON icon) const { DestroyIcon(icon); }

void AppButton::ScreenDCRelease::operator()(HDC dc) const { ReleaseDC(nullptr, dc); }

AppButton::AppButton(TWindow* parent, LPCSTR title) : TFrameWindow(parent, title)
{
    const AppData& app = *CurrentApp;
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_DLGFRAME;
    Attr.X = app.ButtonX;
    Attr.Y = app.ButtonY;
    Icon.reset(app.Icon);
    AcceptsFiles = app.DropFiles;
    // The client area is 2 pixels (at 96 dots per inch) wider and higher than an icon.
    const HDC screen = GetDC(nullptr);
    const int marginX = (2 * GetDeviceCaps(screen, LOGPIXELSX) + 48) / 96;
    const int marginY = (2 * GetDeviceCaps(screen, LOGPIXELSY) + 48) / 96;
    ReleaseDC(nullptr, screen);
    Attr.W = GetSystemMetrics(SM_CXICON) + 2 * GetSystemMetrics(SM_CXDLGFRAME) + marginX;
    Attr.H = GetSystemMetrics(SM_CYICON) + 2 * GetSystemMetrics(SM_CYDLGFRAME) + marginY;
    // Shown wholly inside its monitor's work area; the record keeps the saved place.
    const POINT shown = ShownButtonPlace(RECT{Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H});
    Attr.X = shown.x;
    Attr.Y = shown.y;
}

AppButton::~AppButton()
{
    if (Dragging)
        ToggleOutline();
}

void AppButton::SetupWindow()
{
    TFrameWindow::SetupWindow();
    if (AcceptsFiles)
        DragAcceptFiles(GetHandle(), TRUE);
}

LPCSTR AppButton::GetClassName() { return FrameClassName(GetModule()); }

const TResponseTable& AppButton::GetResponseTable() const
{
    static const TResponseTable table(
        {
            ev::LButtonDblClk(&AppButton::EvLButtonDblClk),
            ev::MouseMove(&AppButton::EvMouseMove),
            ev::LButtonDown(&AppButton::EvLButtonDown),
            ev::LButtonUp(&AppButton::EvLButtonUp),
            ev::RButtonUp(&AppButton::EvRButtonUp),
            ev::RButtonDown(&AppButton::EvRButtonDown),
            ev::Close(&AppButton::EvClose),
            ev::Paint(&AppButton::EvPaint),
            ev::KeyDown(&AppButton::EvKeyDown),
            ev::SetFocus(&AppButton::EvSetFocus),
            ev::KillFocus(&AppButton::EvKillFocus),
            ev::DropFiles(&AppButton::EvDropFiles),
            ev::Message(WM_DISPLAYCHANGE, &AppButton::EvDisplayChange),
        },
        &TFrameWindow::ResponseTable());
    return table;
}

void AppButton::EvLButtonDblClk(UINT, const TPoint&)
{
    if (const AppData* app = AppListRecord(ButtonRecordIndex(GetHandle())))
        LaunchApplication(*app);
}

// Only a button that accepts files is sent drops: it starts its program as a double-click does,
// with the dropped files after the stored parameters.
void AppButton::EvDropFiles(HDROP drop)
{
    const std::vector<std::string> files = TakeDroppedFiles(drop);
    if (const AppData* app = AppListRecord(ButtonRecordIndex(GetHandle())); app && !files.empty())
        LaunchApplication(*app, files);
}

void AppButton::EvClose() {}

LRESULT AppButton::EvDisplayChange(WPARAM, LPARAM)
{
    // The button goes where its saved place is shown now: back to it when its monitor returns,
    // onto the nearest monitor when it is gone. A button that stands at its saved place on a
    // monitor stays, even partly off it, as the user dropped it.
    const AppData* app = AppListRecord(ButtonRecordIndex(GetHandle()));
    if (!app)
        return 0;
    const RECT saved{app->ButtonX, app->ButtonY, app->ButtonX + Attr.W, app->ButtonY + Attr.H};
    RECT rect;
    GetWindowRect(GetHandle(), &rect);
    if (EqualRect(&rect, &saved) && MonitorFromRect(&rect, MONITOR_DEFAULTTONULL))
        return 0;
    const POINT shown = ShownButtonPlace(saved);
    if (shown.x != rect.left || shown.y != rect.top) {
        Attr.X = shown.x;
        Attr.Y = shown.y;
        MoveWindow(GetHandle(), Attr.X, Attr.Y, Attr.W, Attr.H, TRUE);
    }
    return 0;
}

void AppButton::EvPaint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(GetHandle(), &paint);
    RECT client;
    GetClientRect(GetHandle(), &client);
    DrawIcon(dc, client.left, client.top, Icon.get());
    EndPaint(GetHandle(), &paint);
}

void AppButton::EvKeyDown(UINT key, UINT, UINT)
{
    switch (static_cast<int>(key)) {
    case VK_TAB: FocusNextButton(GetKeyState(VK_SHIFT) < 0); break;
    case VK_RETURN: EvLButtonDblClk(0, TPoint()); break;
    case VK_F2: ShowManager(); break;
    default: break;
    }
}

void AppButton::FocusNextButton(bool backwards)
{
    const LONG count = AppList->Count();
    LONG index = ButtonRecordIndex(GetHandle());
    // A record whose button could not be made is passed over.
    for (LONG step = 0; step < count; ++step) {
        if (backwards)
            index = index > 0 ? index - 1 : count - 1;
        else
            index = index < count - 1 ? index + 1 : 0;
        if (const AppButton* target = AppListRecord(index)->Button) {
            SetFocus(target->GetHandle());
            return;
        }
    }
}

void AppButton::ShowManager()
{
    // A minimised manager counts as visible: it gets the focus and stays minimised.
    if (IsWindowVisible(ManagerHwnd))
        SetFocus(ManagerHwnd);
    else
        ShowWindow(ManagerHwnd, SW_RESTORE);
}

void AppButton::EvSetFocus(HWND) { PostMessage(ManagerHwnd, UM_BUTTONFOCUS, reinterpret_cast<WPARAM>(GetHandle()), 0); }

void AppButton::EvKillFocus(HWND) { RemoveTitlePopup(); }
