#pragma once
// Splits a resource script into tokens, dropping comments and blanks.

#include <string_view>
#include <vector>

#include "platform/resources/script_token.h"

namespace platform {

// The tokens of the text, ending in one End token; lines are counted from firstLine. Throws
// ScriptError for an unterminated string or comment and for a character no token may hold.
std::vector<ScriptToken> TokenizeScript(std::string_view fileName, std::string_view text, int firstLine = 1);

} // namespace platform
