#pragma once
// What every control built on a host widget does alike: the widget fills the client area and
// follows the control's font, enabled state and focus; clicks and mouse moves reach it by
// replaying the host's event, keys as the key messages the control was sent.
// Its host side: platform/host/controls/host_control.{h,cpp}.

#include <memory>
#include <optional>

#include "platform/base/types.h"
#include "platform/host/controls/host_control.h"

namespace platform {

// What the platform keeps for a control built on a host widget.
template <class HostWidget> struct HostWidgetControl {
    std::unique_ptr<HostWidget> host;
    HFONT font = nullptr; // the WM_SETFONT font; null for the system font
};

// Handles one of those messages and returns its result; nothing for any other message.
// font is the control's WM_SETFONT font.
std::optional<LRESULT> HandleHostWidgetMessage(host::HostControl& control, HFONT& font, HWND window, UINT message,
    WPARAM wParam, LPARAM lParam);

// Puts the widget over the window's client area.
void PlaceHostWidget(host::HostControl& control, HWND window);

} // namespace platform
