#pragma once
// The classic push button as the platform draws it on a window's canvas (message boxes): the
// same painter as the host's push-button control, so both look alike.

#include <string_view>

#include "platform/base/types.h"
#include "platform/host/canvas.h"

namespace platform::host {

struct PushButtonLook {
    bool isDefault = false;
    bool focused = false;
    bool pressed = false;
    bool enabled = true;
};

// Draws a button filling rect; "&" in label marks the mnemonic. The label is in the system font.
void DrawPushButton(Canvas& canvas, const RECT& rect, std::string_view label, const PushButtonLook& look);

} // namespace platform::host
