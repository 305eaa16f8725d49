#pragma once
// The platform's record of one registered window class.

#include <string>

#include "platform/user/window_class.h"

namespace platform {

struct RegisteredClass {
    std::string name;
    WNDCLASS fields; // lpszClassName and lpszMenuName point into this record's own strings
    std::string menuName;
};

} // namespace platform
