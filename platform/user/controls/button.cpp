/*
 * Turns the messages of a button window into calls on a host button widget, with one state per
 * window kept in a table. WM_CREATE makes the widget and enters it; other messages look the state
 * up, go first to the handling that host-widget controls share, and then to the button's own
 * switch. WM_NCDESTROY takes the state out, so messages that come before creation or after removal
 * go to the default procedure.
 */
#include "platform/user/controls/button.h"

#include <memory>

#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/host/controls/button.h"
#include "platform/host/window_surface.h"
#include "platform/user/controls/control_table.h"
#include "platform/user/controls/host_widget_messages.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

using ButtonState = HostWidgetControl<host::HostButton>;

ControlTable<ButtonState>& buttons()
{
    static ControlTable<ButtonState> table;
    return table;
}

// Read from the window each time, because BM_SETSTYLE can change the type after creation.
DWORD typeOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & BS_TYPEMASK; }

bool isCheckBox(DWORD type) { return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX; }

LRESULT create(HWND window, const CREATESTRUCT& create)
{
    auto* record = FindWindowRecord(window);
    // The widget is built on the window's surface; without one, -1 makes the creation of the
    // window fail.
    if (!record || !record->surface)
        return -1;
    const DWORD type = typeOf(window);
    auto state = std::make_unique<ButtonState>();
    state->host = std::make_unique<host::HostButton>(*record->surface,
        isCheckBox(type) ? host::HostButton::Kind::CheckBox : host::HostButton::Kind::PushButton,
        create.lpszName ? create.lpszName : "");
    state->host->setDefaultLook(type == BS_DEFPUSHBUTTON);
    state->host->setEnabled(IsWindowEnabled(window) != FALSE);
    PlaceHostWidget(*state->host, window);
    buttons().add(window, std::move(state));
    return 0;
}

UINT dialogCode(DWORD type)
{
    // A check box reports neither default flag, so a dialog does not take it for its default
    // button.
    if (isCheckBox(type))
        return DLGC_BUTTON;
    return DLGC_BUTTON | (type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void setStyle(HWND window, ButtonState& state, WPARAM type)
{
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    // Only the type bits are replaced: style 0x50010000 with type 1 becomes 0x50010001. The widget
    // keeps the kind it was created with.
    const DWORD wanted = (style & ~BS_TYPEMASK) | (static_cast<DWORD>(type) & BS_TYPEMASK);
    if (wanted == style)
        return;
    SetWindowLongPtr(window, GWL_STYLE, static_cast<std::intptr_t>(wanted));
    state.host->setDefaultLook((wanted & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

} // namespace

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return create(window, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto* state = buttons().find(window);
    if (!state)
        return DefWindowProc(window, message, wParam, lParam);
    if (auto handled = HandleHostWidgetMessage(*state->host, state->font, window, message, wParam, lParam))
        return *handled;
    switch (message) {
    case WM_GETDLGCODE: return dialogCode(typeOf(window));
    case WM_SETTEXT:
        // The window's stored text and the widget's caption are separate, so both have to be set.
        DefWindowProc(window, message, wParam, lParam);
        state->host->setText(lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
        return TRUE;
    case BM_GETCHECK: return state->host->checked() ? 1 : 0;
    case BM_SETCHECK: state->host->setChecked(wParam != 0); return 0;
    case BM_SETSTYLE: setStyle(window, *state, wParam); return 0;
    // Removing the entry destroys the state and its widget; state must not be used after this.
    case WM_NCDESTROY: buttons().remove(window); return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

void ClickButton(HWND button)
{
    if (auto* state = buttons().find(button))
        state->host->click();
}

} // namespace platform
