#pragma once
// A classic push button as the platform draws it in its own windows: light grey with a white
// light and grey shadow inside a black frame with cut corners; the default button's frame is
// bold, the focused one shows a dotted rectangle round its label.

#include <string_view>

#include "platform/base/types.h"
#include "platform/host/canvas.h"

namespace platform {

struct PushButtonLook {
    bool isDefault = false;
    bool focused = false;
    bool pressed = false;
};

void DrawPushButton(host::Canvas& canvas, const RECT& rect, std::string_view label, const PushButtonLook& look);

} // namespace platform
