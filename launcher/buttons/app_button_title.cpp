// The title pop-up of a desktop button: shown while the right mouse button is held on it.
#include <cstring>
#include <new>

#include "launcher/applist/app_data.h"
#include "launcher/buttons/app_button.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/buttons/title_popup.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/user/window.h"

void AppButton::EvRButtonDown(UINT, const TPoint& point)
{
    POINT cursor = point;
    ClientToScreen(GetHandle(), &cursor);
    const AppData* app = AppListRecord(ButtonRecordIndex(GetHandle()));
    if (!app || !IsWindowVisible(GetHandle()))
        return;
    // A pop-up whose right-button up went to another window goes before the new one comes.
    RemoveTitlePopup();
    TitlePopup = new (std::nothrow) TitlePopupWindow(this, app->Title);
    if (!TitlePopup)
        return;
    TakeHold();

    const int titleLength = static_cast<int>(std::strlen(app->Title));
    SIZE extent;
    const HDC screen = GetDC(nullptr);
    GetTextExtentPoint(screen, app->Title, titleLength, &extent);
    ReleaseDC(nullptr, screen);

    const RECT place = TitlePopupPlacement(cursor, extent);
    TitlePopup->Attr.Style = WS_POPUP | WS_VISIBLE | WS_BORDER;
    TitlePopup->Attr.X = place.left;
    TitlePopup->Attr.Y = place.top;
    TitlePopup->Attr.W = place.right - place.left;
    TitlePopup->Attr.H = place.bottom - place.top;
    if (!TitlePopup->Create()) {
        delete TitlePopup;
        TitlePopup = nullptr;
        GiveHoldBack();
        return;
    }
    TitlePopup->Show(SW_SHOW);

    // Drawn once, with the context's default font and colours; a later repaint leaves it blank.
    const HDC dc = GetDC(TitlePopup->GetHandle());
    RECT client;
    GetClientRect(TitlePopup->GetHandle(), &client);
    DrawText(dc, app->Title, titleLength, &client, DT_CENTER | DT_VCENTER);
    ReleaseDC(TitlePopup->GetHandle(), dc);
    PopupShown = 1;
}

void AppButton::EvRButtonUp(UINT, const TPoint&) { RemoveTitlePopup(); }

void AppButton::RemoveTitlePopup()
{
    if (!PopupShown)
        return;
    DestroyWindow(TitlePopup->GetHandle());
    delete TitlePopup;
    TitlePopup = nullptr;
    GiveHoldBack();
    PopupShown = 0;
}
