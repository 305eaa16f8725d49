#pragma once
// The "STATIC" class: labels (SS_LEFT, SS_CENTER, SS_RIGHT, with '&' underlining their
// mnemonic), icons (SS_ICON: the icon resource the text names, or STM_SETICON's), filled
// rectangles and frames. Statics paint themselves through their device context in WM_PAINT,
// so a program that subclasses one can paint it its own way.
// Its host side, the see-through frame: platform/host/controls/static_control.{h,cpp}.

#include "platform/base/types.h"

namespace platform {

LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform
