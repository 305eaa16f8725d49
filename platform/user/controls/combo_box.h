#pragma once
// The "COMBOBOX" class, drop-down (CBS_DROPDOWN): an edit field with an unsorted list below it;
// or a drop-down list (CBS_DROPDOWNLIST), whose field shows the selected entry and is not edited.
// Its window is as high as the edit field; the template's height is how far the list drops.
// CB_SELECTSTRING selects the first entry that begins with a text and shows that entry;
// WM_SETTEXT only sets the edit field. Only the user's choices send CBN_SELCHANGE.
// Its host side: platform/host/controls/combo_box.{h,cpp}, with the widget in combo_box_widget.h.

#include "platform/base/types.h"

namespace platform {

LRESULT ComboBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform
