#pragma once
// Reads a resource script in the usual syntax: ICON and DIALOG resources, the dialog
// statements STYLE, CAPTION, FONT and CLASS, the control statements of control_statement.h,
// style expressions of names and numbers joined by '|' with NOT, BEGIN/END or braces,
// comments, #define and #include.

#include <string_view>
#include <variant>

#include "platform/resources/resource_script.h"
#include "platform/resources/script_error.h"
#include "platform/resources/script_file_lookup.h"

namespace platform {

// The script's resources, or the first fault found in it.
std::variant<ResourceScript, ScriptError> ParseResourceScript(std::string_view fileName, std::string_view text,
    const ScriptFileLookup& findFile);

} // namespace platform
