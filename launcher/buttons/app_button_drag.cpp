// Dragging a desktop button with the left mouse button: an outline follows the cursor across
// the screen and the manager shows the position; the button jumps there when the button comes up.
#include <cstdlib>

#include "launcher/applist/app_data.h"
#include "launcher/buttons/app_button.h"
#include "launcher/buttons/button_record_lookup.h"
#include "launcher/manager/manager_ids.h"
#include "launcher/shell/program_state.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"

namespace {

// Where the button stood when the drag under way began to move; one drag at a time.
std::int16_t DragStartX = 0;
std::int16_t DragStartY = 0;

} // namespace

void AppButton::TakeHold()
{
    if (CaptureCount == 0)
        SetCapture(GetHandle());
    ++CaptureCount;
}

void AppButton::GiveHoldBack()
{
    if (CaptureCount > 0)
        --CaptureCount;
    if (CaptureCount == 0)
        ReleaseCapture();
}

AppButton::FocusRectangle AppButton::ButtonRectangle() const
{
    return FocusRectangle{static_cast<std::int16_t>(Attr.X), static_cast<std::int16_t>(Attr.Y),
        static_cast<std::int16_t>(Attr.X + Attr.W), static_cast<std::int16_t>(Attr.Y + Attr.H)};
}

void AppButton::ToggleOutline()
{
    const RECT outline{FocusRect.left, FocusRect.top, FocusRect.right, FocusRect.bottom};
    DrawFocusRect(ScreenDC.get(), &outline);
}

void AppButton::EvLButtonDown(UINT modKeys, const TPoint& point)
{
    // A drag whose button-up went to another window ends here, as if the button had come up.
    if (Dragging)
        EvLButtonUp(modKeys, point);
    ScreenDC.reset(GetDC(nullptr));
    FocusRect = ButtonRectangle();
    TakeHold();
    ToggleOutline();
    Dragging = 1;
}

void AppButton::EvMouseMove(UINT, const TPoint& point)
{
    POINT cursor = point;
    ClientToScreen(GetHandle(), &cursor);
    if (!Dragging)
        return;
    if (!DragStarted) {
        DragStartX = static_cast<std::int16_t>(Attr.X);
        DragStartY = static_cast<std::int16_t>(Attr.Y);
        LastCursorX = static_cast<std::int16_t>(cursor.x);
        LastCursorY = static_cast<std::int16_t>(cursor.y);
        DragStarted = 1;
    }
    Attr.X = static_cast<std::int16_t>(Attr.X + cursor.x - LastCursorX);
    Attr.Y = static_cast<std::int16_t>(Attr.Y + cursor.y - LastCursorY);
    LastCursorX = static_cast<std::int16_t>(cursor.x);
    LastCursorY = static_cast<std::int16_t>(cursor.y);
    if (std::abs(static_cast<std::int16_t>(Attr.X - DragStartX)) > 1
        || std::abs(static_cast<std::int16_t>(Attr.Y - DragStartY)) > 1)
        Moved = 1;

    ToggleOutline();
    FocusRect = ButtonRectangle();
    ToggleOutline();

    SetDlgItemInt(ManagerHwnd, IDC_XPOS, static_cast<UINT>(Attr.X), TRUE);
    SetDlgItemInt(ManagerHwnd, IDC_YPOS, static_cast<UINT>(Attr.Y), TRUE);
}

void AppButton::EvLButtonUp(UINT, const TPoint&)
{
    const bool displaced = DragStarted && (Attr.X != DragStartX || Attr.Y != DragStartY);
    DragStarted = 0;
    if (Dragging) {
        // Where the user drops the button is its saved place; a click leaves the saved place
        // alone, even where the button is shown elsewhere.
        if (AppData* app = AppListRecord(ButtonRecordIndex(GetHandle())); app && displaced) {
            app->ButtonX = static_cast<std::int16_t>(Attr.X);
            app->ButtonY = static_cast<std::int16_t>(Attr.Y);
        }
        GiveHoldBack();
        ToggleOutline();
        ScreenDC.reset();
        MoveWindow(GetHandle(), Attr.X, Attr.Y, Attr.W, Attr.H, TRUE);
        if (Moved) {
            InvalidateRect(GetHandle(), nullptr, TRUE);
            SettingsChanged = 1;
        }
    }
    Moved = 0;
    Dragging = 0;
}
