#pragma once
// One item of a menu: a command with its text, or a separator.

#include <string>
#include <string_view>

#include "platform/base/types.h"
#include "platform/base/values/window_commands.h"

namespace platform {

struct MenuItem {
    UINT id = 0;
    UINT flags = MF_STRING; // MF_SEPARATOR, MF_GRAYED, MF_DISABLED
    std::string text;       // "&Close\tAlt+F4": the label, a TAB, the shortcut shown on the right

    bool isSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    // Whether choosing the item sends its command.
    bool isEnabled() const { return !isSeparator() && (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
    bool isGrayed() const { return (flags & MF_GRAYED) != 0; }

    std::string_view label() const { return std::string_view(text).substr(0, text.find('\t')); }
    std::string_view shortcut() const
    {
        const auto tab = text.find('\t');
        return tab == std::string::npos ? std::string_view() : std::string_view(text).substr(tab + 1);
    }
};

} // namespace platform
