/*
 * Maps the messages of a single-line edit window onto a host edit widget, which holds the text,
 * the selection and the typing limit. Creation builds the widget and enters it in a table by
 * window; the procedure then finds it there, tries the handling shared by host-widget controls and
 * answers the edit messages from the widget. The entry lasts until WM_NCDESTROY.
 */
#include "platform/user/controls/edit.h"

#include <memory>

#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/host/controls/edit.h"
#include "platform/host/window_surface.h"
#include "platform/user/controls/control_table.h"
#include "platform/user/controls/host_widget_messages.h"
#include "platform/user/controls/text_messages.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

using EditState = HostWidgetControl<host::HostEdit>;

ControlTable<EditState>& edits()
{
    static ControlTable<EditState> table;
    return table;
}

LRESULT create(HWND window, const CREATESTRUCT& create)
{
    auto* record = FindWindowRecord(window);
    // Returning -1 from WM_CREATE makes the window's creation fail, and no entry is left in the
    // table.
    if (!record || !record->surface)
        return -1;
    auto state = std::make_unique<EditState>();
    state->host = std::make_unique<host::HostEdit>(*record->surface, (create.style & ES_AUTOHSCROLL) != 0);
    // A window created without a text starts with an empty field.
    state->host->setText(create.lpszName ? create.lpszName : "");
    state->host->setEnabled(IsWindowEnabled(window) != FALSE);
    PlaceHostWidget(*state->host, window);
    edits().add(window, std::move(state));
    return 0;
}

void setSelection(host::HostEdit& edit, LPARAM lParam)
{
    // The text's length goes along so that the positions are read against the present text. When
    // lParam yields no range, the selection is cleared instead.
    if (const auto range = SelectionIn(lParam, static_cast<int>(edit.text().size())))
        edit.setSelection(range->first, range->second);
    else
        edit.clearSelection();
}

} // namespace

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return create(window, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto* state = edits().find(window);
    if (!state)
        return DefWindowProc(window, message, wParam, lParam);
    auto& edit = *state->host;
    if (auto handled = HandleHostWidgetMessage(edit, state->font, window, message, wParam, lParam))
        return *handled;
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_SETTEXT: edit.setText(TextIn(lParam)); return TRUE;
    // What the user types changes only the widget's text, so reading and measuring both ask the
    // widget.
    case WM_GETTEXT: return CopyTextOut(edit.text(), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(edit.text().size());
    // The same number is counted in bytes here and in characters below: a two-byte character uses
    // up two of this limit and one of the other.
    case EM_LIMITTEXT: edit.setTypingLimit(TypingLimit(wParam), host::LimitUnit::Bytes); return 0;
    case EM_LIMITCHARACTERS: edit.setTypingLimit(TypingLimit(wParam), host::LimitUnit::Characters); return 0;
    case EM_SETSEL: setSelection(edit, lParam); return TRUE;
    case EM_GETSEL: {
        const auto [start, end] = edit.selection();
        // Both positions share one result, 16 bits each: a selection from 1 to 4 returns
        // 0x00040001.
        return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    // This frees the widget that edit refers to, so nothing may touch it afterwards.
    case WM_NCDESTROY: edits().remove(window); return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform
