#pragma once
// The host side of button controls: the host widget, a push button (the default one drawn with
// its heavy border) or an automatic check box, whose click by the user is reported as
// BN_CLICKED; and the classic push button as the platform draws it on a window's canvas (message
// boxes), with the same painter as the widget, so both look alike. The toolkit's widgets behind
// it are in button_widget.h.

#include <string_view>

#include "platform/base/types.h"
#include "platform/host/canvas.h"
#include "platform/host/controls/host_control.h"

namespace platform::host {

class HostButton : public HostControl {
public:
    enum class Kind { PushButton, CheckBox };

    HostButton(WindowSurface& surface, Kind kind, std::string_view text);

    void setText(std::string_view text);
    void setDefaultLook(bool isDefault);
    bool checked() const;
    void setChecked(bool checked);
    // Clicks the button as the user would (a check box toggles); reported like a user's click.
    void click();

private:
    Kind kind_;
};

struct PushButtonLook {
    bool isDefault = false;
    bool focused = false;
    bool pressed = false;
    bool enabled = true;
};

// Draws a button filling rect; "&" in label marks the mnemonic. The label is in the system font.
void DrawPushButton(Canvas& canvas, const RECT& rect, std::string_view label, const PushButtonLook& look);

} // namespace platform::host
