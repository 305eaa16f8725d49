#pragma once
// The "LISTBOX" class, single selection, with strings: LBS_SORT keeps the entries in order of
// their text without regard to ASCII case (an entry goes after those equal to it), LBS_NOTIFY
// makes the user's selection changes and double clicks reach the parent as LBN_SELCHANGE and
// LBN_DBLCLK. The arrow keys, Page Up and Down, Home and End move the selection, and a typed
// character selects the next entry that begins with it.
// Its host side: platform/host/controls/list_box.{h,cpp}.

#include "platform/base/types.h"

namespace platform {

LRESULT ListBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What a list entry shows before its text; the platform's own dialogs use it for folders.
enum class ListEntryGlyph { None, ClosedFolder, OpenFolder };

// Gives the entry a glyph, indented by depth steps; false when there is no such entry.
bool SetListEntryGlyph(HWND listBox, int index, ListEntryGlyph glyph, int depth);

} // namespace platform
