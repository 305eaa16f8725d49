/*
 * Puts a path in double quotes only when a blank or TAB would split it.
 */
#include "platform/shell/quoted_program.h"

namespace platform {

std::string QuotedProgram(std::string_view path)
{
    if (path.find_first_of(" \t") == std::string_view::npos)
        return std::string(path);
    return '"' + std::string(path) + '"';
}

} // namespace platform
