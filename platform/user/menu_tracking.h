#pragma once
// Running an open menu modally: the keyboard (Up, Down, Enter, Esc, mnemonic letters) and the
// mouse (a click on an item chooses it, a press outside closes the menu) work the menu while
// every other message is dispatched as usual.

#include <optional>

#include "platform/base/types.h"
#include "platform/user/menu_popup.h"

namespace platform {

struct MenuTrackingResult {
    std::optional<UINT> command;          // the command of the enabled item chosen
    std::optional<POINT> dismissingPress; // where a press outside the menu closed it (screen)
};

// Shows nothing itself: the popup is on screen when this is called, and stays there after.
MenuTrackingResult TrackMenuPopup(MenuPopup& popup);

} // namespace platform
