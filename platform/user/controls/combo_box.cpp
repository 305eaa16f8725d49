/*
 * Runs a combo box window on top of a host widget that holds the entries, the selection and the
 * edit text. The window procedure finds the window's state, offers the message to the handling
 * shared by host-widget controls, answers the text and keyboard messages itself and leaves the
 * rest to listMessage. The window is kept only as high as its edit field, so the full height asked
 * for at creation is stored apart and the list's share is worked out anew whenever the font
 * changes.
 */
#include "platform/user/controls/combo_box.h"

#include <cstring>
#include <memory>

#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/gdi/dialog_font.h"
#include "platform/host/controls/combo_box.h"
#include "platform/host/window_surface.h"
#include "platform/user/controls/control_table.h"
#include "platform/user/controls/host_widget_messages.h"
#include "platform/user/controls/prefix_search.h"
#include "platform/user/controls/text_messages.h"
#include "platform/user/dialog_units.h"
#include "platform/user/messages.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

struct ComboBoxState : HostWidgetControl<host::HostComboBox> {
    int droppedHeight = 0; // the whole height, edit field and dropped list
};

ControlTable<ComboBoxState>& comboBoxes()
{
    static ControlTable<ComboBoxState> table;
    return table;
}

// The edit field's height for the control's font: a line of text and its frame.
int fieldHeight(HFONT font) { return BaseUnitsOf(FontDescriptionOf(font)).y + 8; }

// Splits the stored height between the field and the list. With droppedHeight 100 and a line
// height of 16, the window becomes 24 high and the list drops 76; a font with 20 gives 28 and 72.
// droppedHeight itself must stay unchanged, since the window's own height no longer tells it.
void fitToField(HWND window, ComboBoxState& state)
{
    RECT rect;
    GetWindowRect(window, &rect);
    const int height = fieldHeight(state.font);
    SetWindowPos(window, nullptr, 0, 0, Width(rect), height, SWP_NOMOVE | SWP_NOZORDER);
    state.host->setDropHeight(state.droppedHeight - height);
}

LRESULT create(HWND window, const CREATESTRUCT& create)
{
    auto* record = FindWindowRecord(window);
    if (!record || !record->surface)
        return -1;
    auto state = std::make_unique<ComboBoxState>();
    // CBS_DROPDOWNLIST (3) includes the bit of CBS_DROPDOWN (2), so the whole value has to be
    // compared: 2 & 3 is 2, which makes an editable field, while 3 & 3 is 3 and does not.
    state->host
        = std::make_unique<host::HostComboBox>(*record->surface, (create.style & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST);
    state->host->setEnabled(IsWindowEnabled(window) != FALSE);
    state->droppedHeight = create.cy;
    // The move leaves the local state empty, so the rest uses the reference from the table.
    // Fitting comes before placing, so that the widget is laid over the client area at its final
    // height.
    auto& added = comboBoxes().add(window, std::move(state));
    fitToField(window, added);
    PlaceHostWidget(*added.host, window);
    return 0;
}

bool inList(const host::HostComboBox& box, int index) { return index >= 0 && index < box.count(); }

LRESULT setSelection(host::HostComboBox& box, int index)
{
    if (inList(box, index)) {
        box.select(index);
        return index;
    }
    // -1 empties the edit field as well; any other index outside the list only deselects.
    box.deselect(index == -1);
    return CB_ERR;
}

void setEditSelection(host::HostComboBox& box, LPARAM lParam)
{
    if (const auto range = SelectionIn(lParam, static_cast<int>(box.editText().size())))
        box.setEditSelection(range->first, range->second);
    else
        box.clearEditSelection();
}

LRESULT listMessage(HWND window, ComboBoxState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& box = *state.host;
    // Read as a signed word so that -1 can be told from an entry's index; messages that carry no
    // index ignore it.
    const int index = SignedWord(wParam);
    switch (message) {
    case CB_ADDSTRING: return lParam ? box.insert(box.count(), TextIn(lParam)) : CB_ERR;
    case CB_INSERTSTRING:
        // With three entries, 3 and -1 both append, while 4 and -2 are refused.
        if (!lParam || index < -1 || index > box.count())
            return CB_ERR;
        return box.insert(index == -1 ? box.count() : index, TextIn(lParam));
    case CB_DELETESTRING:
        if (!inList(box, index))
            return CB_ERR;
        box.remove(index);
        return box.count();
    case CB_RESETCONTENT: box.clear(); return TRUE;
    case CB_GETCOUNT: return box.count();
    case CB_GETCURSEL: return box.selection();
    case CB_SETCURSEL: return setSelection(box, index);
    case CB_GETLBTEXT:
        if (!inList(box, index) || !lParam)
            return CB_ERR;
        // The buffer must have room for the entry and its terminating null, one byte more than
        // CB_GETLBTEXTLEN returns.
        std::strcpy(reinterpret_cast<LPSTR>(lParam), box.item(index).c_str());
        return static_cast<LRESULT>(box.item(index).size());
    case CB_GETLBTEXTLEN: return inList(box, index) ? static_cast<LRESULT>(box.item(index).size()) : CB_ERR;
    case CB_FINDSTRING: return lParam ? FindEntryWithPrefix(box, index, TextIn(lParam)).value_or(CB_ERR) : CB_ERR;
    case CB_SELECTSTRING: {
        // The search starts after index and wraps round: with five entries and index 3 it tries 4,
        // 0, 1, 2 and then 3. When nothing matches, the selection stays as it was.
        const int found = lParam ? FindEntryWithPrefix(box, index, TextIn(lParam)).value_or(CB_ERR) : CB_ERR;
        if (found != CB_ERR)
            box.select(found);
        return found;
    }
    case CB_LIMITTEXT: box.setTypingLimit(TypingLimit(wParam)); return TRUE;
    case CB_SETEDITSEL: setEditSelection(box, lParam); return TRUE;
    case CB_GETEDITSEL: {
        const auto [start, end] = box.editSelection();
        // The start goes in the low word and the end in the high word: 2 and 5 give 0x00050002.
        return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case CB_SHOWDROPDOWN: box.showDropDown(wParam != 0); return TRUE;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

LRESULT ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return create(window, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto* state = comboBoxes().find(window);
    if (!state)
        return DefWindowProc(window, message, wParam, lParam);
    auto& box = *state->host;
    // Kept apart from the other shared messages because the field's height depends on the font.
    // The shared handler has to run first: it stores the new font in state->font, which fitToField
    // then measures.
    if (message == WM_SETFONT) {
        HandleHostWidgetMessage(box, state->font, window, message, wParam, lParam);
        fitToField(window, *state);
        return 0;
    }
    if (auto handled = HandleHostWidgetMessage(box, state->font, window, message, wParam, lParam)) {
        // Like an edit field, the combo box shows its whole text selected when it gets the focus.
        if (message == WM_SETFOCUS)
            box.setEditSelection(0, static_cast<int>(box.editText().size()));
        return *handled;
    }
    switch (message) {
    // While the list is dropped the control asks for all keys, so that a dialog does not act on
    // Enter or Escape itself.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | (box.isDropped() ? DLGC_WANTALLKEYS : 0);
    case WM_SYSKEYDOWN:
        // Alt+Down and Alt+Up drop the list and take it up again (F4 comes as a plain key).
        if (wParam == static_cast<WPARAM>(VK_DOWN) || wParam == static_cast<WPARAM>(VK_UP)) {
            box.showDropDown(!box.isDropped());
            return 0;
        }
        return DefWindowProc(window, message, wParam, lParam);
    case WM_SETTEXT: box.setEditText(TextIn(lParam)); return TRUE;
    // The text lives in the widget, where the user edits it, so it is read from there and not from
    // the window's stored text.
    case WM_GETTEXT: return CopyTextOut(box.editText(), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(box.editText().size());
    case WM_NCDESTROY: comboBoxes().remove(window); return DefWindowProc(window, message, wParam, lParam);
    default: return listMessage(window, *state, message, wParam, lParam);
    }
}

} // namespace platform
