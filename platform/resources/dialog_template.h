#pragma once
// A dialog template parsed from a program's resource script.

#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/dialog_item_template.h"

namespace platform {

struct DialogTemplate {
    DWORD style = 0;
    int x = 0; // position and size in dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::string caption{};
    int pointSize = 0; // the FONT statement; set only when style has DS_SETFONT
    std::string faceName{};
    std::string className{};                 // empty: the standard dialog class
    std::vector<DialogItemTemplate> items{}; // in template order, which is also the tab order
};

} // namespace platform
