// Making dialogs from a module's dialog templates, and running them modelessly or modally.
#include <cstdint>

#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/dialog_font.h"
#include "platform/gdi/drawing.h"
#include "platform/resources/module_resources.h"
#include "platform/user/controls/system_classes.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_focus.h"
#include "platform/user/dialog_state.h"
#include "platform/user/messages.h"
#include "platform/user/modal_loop.h"
#include "platform/user/non_client.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// Without DS_SETFONT the system font still serves to work out the dialog units, but it is not sent
// to the dialog or its controls.
HFONT templateFont(const DialogTemplate& dialog)
{
    if (dialog.style & DS_SETFONT)
        return DialogFont(dialog.faceName, dialog.pointSize);
    return GetStockObject(SYSTEM_FONT);
}

// The first match in template order wins; 0 means that the template has no default button.
int firstDefaultButton(const DialogTemplate& dialog)
{
    for (const auto& item : dialog.items)
        if (EqualsIgnoringCase(item.className, "BUTTON") && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return item.id;
    return 0;
}

// The window rectangle of the dialog: its template places and sizes the client area, in
// dialog units from the owner's client area (from the screen with DS_ABSALIGN or no owner).
RECT windowRectOf(const DialogTemplate& dialog, DWORD style, DWORD extendedStyle, HWND owner, DialogBaseUnits units)
{
    POINT origin{DialogUnitsToPixelsX(dialog.x, units), DialogUnitsToPixelsY(dialog.y, units)};
    if (owner && !(style & DS_ABSALIGN))
        ClientToScreen(owner, &origin);
    // The window does not exist yet, so a temporary record with the same styles stands in to get
    // the size of its borders and caption.
    WindowRecord probe;
    probe.style = style;
    probe.extendedStyle = extendedStyle;
    const RECT insets = NonClientInsets(probe);
    // The frame is added outside the client area: a client area of 200 by 100 pixels at (100,
    // 100), with insets of 3 and 22 at the top, gives a window from (97, 78) to (303, 203).
    return RECT{origin.x - insets.left, origin.y - insets.top,
        origin.x + DialogUnitsToPixelsX(dialog.cx, units) + insets.right,
        origin.y + DialogUnitsToPixelsY(dialog.cy, units) + insets.bottom};
}

// Stops at the first control that cannot be made; the caller then destroys the dialog with those
// already there. Controls are made in template order, which is also the order of the Tab key.
bool createControls(HWND window, const DialogTemplate& dialog, HINSTANCE instance, const DialogState& state)
{
    for (const auto& item : dialog.items) {
        // Position and size are converted each on its own, as the standard dialog manager does.
        const auto id = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(static_cast<unsigned>(item.id)));
        const HWND control = CreateWindowEx(0, item.className.c_str(), item.text.c_str(), item.style,
            DialogUnitsToPixelsX(item.x, state.units), DialogUnitsToPixelsY(item.y, state.units),
            DialogUnitsToPixelsX(item.cx, state.units), DialogUnitsToPixelsY(item.cy, state.units), window, id,
            instance, nullptr);
        if (!control)
            return false;
        if (dialog.style & DS_SETFONT)
            SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    }
    return true;
}

// Makes the dialog, its controls, and runs WM_INITDIALOG; shows it when its template says so.
HWND createDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param, bool modal)
{
    const DialogTemplate* dialog = FindDialogTemplate(instance, templateName);
    if (!dialog)
        return nullptr;
    const HFONT font = templateFont(*dialog);
    const DialogBaseUnits units = BaseUnitsOf(FontDescriptionOf(font));
    const DWORD style = dialog->style & ~WS_VISIBLE;
    const DWORD extendedStyle = (style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    const RECT rect = windowRectOf(*dialog, style, extendedStyle, owner, units);
    const char* className = dialog->className.empty() ? DialogClassName : dialog->className.c_str();
    const HWND window = CreateWindowEx(extendedStyle, className, dialog->caption.c_str(), style, rect.left, rect.top,
        rect.right - rect.left, rect.bottom - rect.top, owner, nullptr, instance, nullptr);
    if (!window)
        return nullptr;
    // Known before the dialog is first shown, so that the desktop is told as it maps it.
    FindWindowRecord(window)->modal = modal;

    DialogState& state = AddDialogState(window);
    state.procedure = procedure;
    state.font = font;
    state.units = units;
    state.defaultId = firstDefaultButton(*dialog);
    state.modal = modal;
    if (dialog->style & DS_SETFONT)
        SendMessage(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!createControls(window, *dialog, instance, state)) {
        DestroyWindow(window);
        return nullptr;
    }

    const HWND firstTabStop = GetNextDlgTabItem(window, nullptr, FALSE);
    const bool wantsDefaultFocus
        = SendMessage(window, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), param) != 0;
    if (!IsWindow(window))
        return nullptr;
    if (wantsDefaultFocus) {
        // WM_INITDIALOG may have changed the controls; a dialog not on the screen yet gets the
        // focus when it is first activated.
        const HWND focus = GetNextDlgTabItem(window, nullptr, FALSE);
        if (IsWindowVisible(window) && !IsIconic(window))
            FocusDialogControl(window, focus);
        else if (auto* created = FindDialogState(window))
            created->savedFocus = focus;
    }
    if ((dialog->style & WS_VISIBLE) && !IsWindowVisible(window))
        ShowWindow(window, SW_SHOWNORMAL);
    return window;
}

} // namespace
} // namespace platform

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure)
{
    return CreateDialogParam(instance, templateName, owner, procedure, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param)
{
    return platform::createDialog(instance, templateName, owner, procedure, param, false);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure)
{
    return DialogBoxParam(instance, templateName, owner, procedure, 0);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param)
{
    const HWND dialog = platform::createDialog(instance, templateName, owner, procedure, param, true);
    if (!dialog)
        return -1;
    // This value stands if the dialog is destroyed without EndDialog, so the caller sees the same
    // -1 as for a dialog that could not be made.
    int result = -1;
    // The modal loop's test of whether to stop: EndDialog was called, or the state is gone with
    // its window. It copies the result out while the state still exists, since the window is
    // destroyed before this function returns.
    const auto finished = [dialog, &result] {
        const auto* state = platform::FindDialogState(dialog);
        if (state && state->ended)
            result = state->result;
        return !state || state->ended;
    };
    // A modal dialog is shown even if its template lacks WS_VISIBLE, unless EndDialog was already
    // called during WM_INITDIALOG.
    if (!finished() && !IsWindowVisible(dialog))
        ShowWindow(dialog, SW_SHOWNORMAL);
    platform::RunModalLoop(owner, finished);
    // The owner is enabled again by now, so the activation goes back to it.
    DestroyWindow(dialog);
    return result;
}

// Only marks the dialog as ended and keeps the result; the window stays until DialogBoxParam sees
// the mark and destroys it. This lets a dialog procedure call it and still finish its message with
// a valid window. FALSE means that the handle has no dialog state.
BOOL EndDialog(HWND dialog, int result)
{
    auto* state = platform::FindDialogState(dialog);
    if (!state)
        return FALSE;
    state->ended = true;
    state->result = result;
    return TRUE;
}
