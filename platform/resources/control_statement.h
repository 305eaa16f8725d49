#pragma once
// The control statements of a dialog in a resource script (CONTROL and its shorthands such as
// LTEXT or PUSHBUTTON), each with the class and the default styles it gives a control.

#include <string_view>

#include "platform/base/types.h"

namespace platform {

enum class ControlForm {
    Generic,  // CONTROL text, id, class, style, x, y, cx, cy
    WithText, // KEYWORD text, id, x, y, cx, cy [, style]
    NoText,   // KEYWORD id, x, y, cx, cy [, style]
    Icon,     // ICON name, id, x, y [, cx, cy [, style]]
};

struct ControlStatement {
    std::string_view keyword;
    ControlForm form;
    std::string_view className; // empty for CONTROL, which names its class
    DWORD style;                // always given, besides WS_CHILD | WS_VISIBLE
    DWORD defaultType;          // given only when the statement's style sets no bit of typeMask
    DWORD typeMask;
};

// The statement a keyword starts (compared without regard to case), or null.
const ControlStatement* FindControlStatement(std::string_view keyword);

} // namespace platform
