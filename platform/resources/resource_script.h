#pragma once
// What a program's resource scripts declare: dialog templates and icon resources, each under
// its resource name as ResourceKey gives it.

#include <map>
#include <string>

#include "platform/resources/dialog_template.h"

namespace platform {

struct ResourceScript {
    std::map<std::string, DialogTemplate> dialogs;
    std::map<std::string, std::string> iconFiles; // resource name -> the .ico file's name
};

} // namespace platform
