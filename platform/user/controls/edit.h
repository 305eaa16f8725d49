#pragma once
// The "EDIT" class: a single-line edit field. EM_LIMITTEXT limits the bytes the user types
// (EM_LIMITCHARACTERS its characters), EM_SETSEL and EM_GETSEL take positions in the Windows 3.1
// way (both in lParam), and the user's edits reach the parent as EN_CHANGE.
// Its host side: platform/host/controls/edit.{h,cpp}, with the line editor in edit_widget.h.

#include "platform/base/types.h"

namespace platform {

LRESULT EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform
