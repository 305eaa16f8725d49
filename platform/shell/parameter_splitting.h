#pragma once
// Splitting a parameter text into program arguments by the shell's quoting rules, without any
// of the shell's expansions: no variables, no globbing, no ~, no command substitution, and no
// operators. Characters such as $ * ; | & > arrive in the arguments as they were typed.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Blanks and TABs separate arguments. Single quotes keep everything up to the next single quote;
// double quotes keep everything up to the next unescaped double quote, where a backslash escapes
// only $ ` " \ and a newline; outside quotes a backslash keeps the next character. A backslash
// before a newline joins the lines. A quote without a closing partner is an ordinary character,
// so "don't stop" gives don't and stop: the splitting never fails.
std::vector<std::string> SplitParameters(std::string_view text);

} // namespace platform
