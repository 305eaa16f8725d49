#pragma once
// The "BUTTON" class: push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) and check boxes
// (BS_AUTOCHECKBOX; BS_CHECKBOX behaves alike). A click is sent to the parent as BN_CLICKED.
// Its host side: platform/host/controls/button.{h,cpp}, with the widgets in button_widget.h.

#include "platform/base/types.h"

namespace platform {

LRESULT ButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Clicks the button as the user would: a check box toggles, and the parent hears BN_CLICKED.
void ClickButton(HWND button);

} // namespace platform
