#pragma once
// A fault in a resource script: where it is and what is wrong.

#include <string>

namespace platform {

struct ScriptError {
    std::string file;
    int line = 0;
    std::string message;
};

} // namespace platform
