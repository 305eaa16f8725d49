/*
 * Serves list box windows from a host list widget that holds the entries, the selection and the
 * scroll position. The procedure looks up the window's state, passes the message through the
 * handling shared by host-widget controls, and gives what is left to listMessage, which checks
 * indexes before it touches an entry. Sorting is done here and not by the widget: the place of a
 * new entry is worked out before it is inserted. SetListEntryGlyph reaches the same states from
 * outside the message path.
 */
#include "platform/user/controls/list_box.h"

#include <cstring>
#include <memory>

#include "platform/base/text.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/controls/list_box.h"
#include "platform/host/window_surface.h"
#include "platform/user/controls/control_table.h"
#include "platform/user/controls/host_widget_messages.h"
#include "platform/user/controls/prefix_search.h"
#include "platform/user/controls/text_messages.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

using ListBoxState = HostWidgetControl<host::HostListBox>;

ControlTable<ListBoxState>& listBoxes()
{
    static ControlTable<ListBoxState> table;
    return table;
}

DWORD styleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

LRESULT create(HWND window, const CREATESTRUCT& create)
{
    auto* record = FindWindowRecord(window);
    if (!record || !record->surface)
        return -1;
    auto state = std::make_unique<ListBoxState>();
    // LBS_NOTIFY is handed over once, at creation, whereas LBS_SORT is read from the window at
    // each LB_ADDSTRING.
    state->host = std::make_unique<host::HostListBox>(*record->surface, (create.style & LBS_NOTIFY) != 0);
    state->host->setEnabled(IsWindowEnabled(window) != FALSE);
    PlaceHostWidget(*state->host, window);
    listBoxes().add(window, std::move(state));
    return 0;
}

bool inList(const host::HostListBox& list, int index) { return index >= 0 && index < list.count(); }

// Where LBS_SORT puts a new entry: after every entry that does not sort after it.
int sortedPosition(const host::HostListBox& list, std::string_view text)
{
    // Walks up from the end while the new text sorts before the entry above. Adding "B" to a, b, d
    // starts at 3, passes d and stops at 2, after the equal b. This relies on the entries being in
    // order already; an empty list gives 0.
    int position = list.count();
    while (position > 0 && CaseInsensitiveLess{}(text, list.item(position - 1)))
        --position;
    return position;
}

LRESULT listMessage(HWND window, host::HostListBox& list, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int index = SignedWord(wParam);
    switch (message) {
    case LB_ADDSTRING: {
        const std::string text = TextIn(lParam);
        return list.insert((styleOf(window) & LBS_SORT) ? sortedPosition(list, text) : list.count(), text);
    }
    // Puts the entry exactly where it is told, even with LBS_SORT, so a caller can break the order
    // that sortedPosition counts on.
    case LB_INSERTSTRING:
        if (index < -1 || index > list.count())
            return LB_ERR;
        return list.insert(index == -1 ? list.count() : index, TextIn(lParam));
    case LB_DELETESTRING:
        if (!inList(list, index))
            return LB_ERR;
        list.remove(index);
        // The result is the number of entries left, so deleting the last one returns 0.
        return list.count();
    case LB_RESETCONTENT: list.clear(); return 0;
    case LB_GETCOUNT: return list.count();
    case LB_GETCURSEL: return list.selection();
    // An index outside the list, -1 included, is passed on as -1 and answered with LB_ERR. With
    // three entries, 2 selects and returns 2, while 3 returns LB_ERR.
    case LB_SETCURSEL: list.select(inList(list, index) ? index : -1); return inList(list, index) ? index : LB_ERR;
    case LB_GETTEXT:
        if (!inList(list, index) || !lParam)
            return LB_ERR;
        // The caller provides room for the text and its terminating null; LB_GETTEXTLEN and the
        // result here both leave the null out.
        std::strcpy(reinterpret_cast<LPSTR>(lParam), list.item(index).c_str());
        return static_cast<LRESULT>(list.item(index).size());
    case LB_GETTEXTLEN: return inList(list, index) ? static_cast<LRESULT>(list.item(index).size()) : LB_ERR;
    case LB_FINDSTRING: return lParam ? FindEntryWithPrefix(list, index, TextIn(lParam)).value_or(LB_ERR) : LB_ERR;
    case LB_SELECTSTRING: {
        // An index of -1 searches from the top; any other valid index begins with the entry after
        // it and tries that entry itself last. Without a match the present selection stays.
        const int found = lParam ? FindEntryWithPrefix(list, index, TextIn(lParam)).value_or(LB_ERR) : LB_ERR;
        if (found != LB_ERR)
            list.select(found);
        return found;
    }
    case LB_GETTOPINDEX: return list.topIndex();
    case LB_SETTOPINDEX:
        if (!inList(list, index))
            return LB_ERR;
        list.setTopIndex(index);
        return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

LRESULT ListBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return create(window, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    auto* state = listBoxes().find(window);
    if (!state)
        return DefWindowProc(window, message, wParam, lParam);
    if (auto handled = HandleHostWidgetMessage(*state->host, state->font, window, message, wParam, lParam))
        return *handled;
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    // The state and its widget are destroyed here, before the default procedure finishes the
    // message.
    case WM_NCDESTROY: listBoxes().remove(window); return DefWindowProc(window, message, wParam, lParam);
    default: return listMessage(window, *state->host, message, wParam, lParam);
    }
}

bool SetListEntryGlyph(HWND listBox, int index, ListEntryGlyph glyph, int depth)
{
    auto* state = listBoxes().find(listBox);
    // A window that is not a list box has no entry in the table, so it fails in the same way as a
    // bad index.
    if (!state || !inList(*state->host, index))
        return false;
    // The host has a glyph type of its own, so the value is translated; whatever is not one of the
    // two folders shows no glyph.
    const auto shown = glyph == ListEntryGlyph::OpenFolder ? host::ListGlyph::OpenFolder
        : glyph == ListEntryGlyph::ClosedFolder            ? host::ListGlyph::ClosedFolder
                                                           : host::ListGlyph::None;
    state->host->setGlyph(index, shown, depth);
    return true;
}

} // namespace platform
