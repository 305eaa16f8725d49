#pragma once
// The host widget of a button control: a push button (the default one drawn with its heavy
// border) or an automatic check box. A click by the user is reported as BN_CLICKED.

#include <string_view>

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

} // namespace platform::host
