#pragma once
// One control of a dialog template, as the resource script describes it.

#include <string>

#include "platform/base/types.h"

namespace platform {

struct DialogItemTemplate {
    std::string className; // "BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX", or a program's own class
    std::string text;      // for an icon static (SS_ICON): the name of the icon resource
    int id = 0;
    DWORD style = 0; // complete, with WS_CHILD | WS_VISIBLE and the statement's default styles
    int x = 0;       // position and size in dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
};

} // namespace platform
