#pragma once
// The small rules of the profile form shared by its reader and its writers: which characters are
// blanks, and which names and values can stand in a file and be read back as written.

#include <string_view>

namespace platform {

// Blanks around section names, keys and values do not count. Inline: every key read or written
// goes through them, tens of thousands in a settings load or save.
inline bool IsProfileBlank(char c) { return c == ' ' || c == '\t'; }
inline std::string_view WithoutProfileBlanks(std::string_view text)
{
    while (!text.empty() && IsProfileBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsProfileBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ContainsLineBreak(std::string_view text);
// A line break would split a name's line, and a section name with ']' would be read cut.
bool StorableSectionName(std::string_view section);
// A key with '=' or a line break (or one that starts like a comment or a section header) would
// be read as something else.
bool StorableKey(std::string_view key);
// The same, line breaks aside: for a caller that looks for them in a whole text at once.
bool StorableKeyIgnoringLineBreaks(std::string_view key);
bool StorableValue(std::string_view value);

// The value's leading signed decimal number, as GetPrivateProfileInt reads it: 0 when it holds
// none; beyond the range of int, the nearest end of it.
int LeadingProfileNumber(std::string_view value);

} // namespace platform
