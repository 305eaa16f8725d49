#include "platform/kernel/profile_syntax.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace platform {
namespace {

// memchr, as these run on every key and value written and a byte-by-byte loop costs more on values.
bool contains(std::string_view text, char c) { return std::memchr(text.data(), c, text.size()); }

} // namespace

bool ContainsLineBreak(std::string_view text)
{
    // Most values are a few bytes (numbers, short names), where a loop costs less than two calls.
    constexpr std::size_t shortText = 16;
    if (text.size() < shortText)
        return std::any_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
    return contains(text, '\n') || contains(text, '\r');
}

bool StorableSectionName(std::string_view section) { return !ContainsLineBreak(section) && !contains(section, ']'); }

bool StorableKey(std::string_view key) { return StorableKeyIgnoringLineBreaks(key) && !ContainsLineBreak(key); }

bool StorableKeyIgnoringLineBreaks(std::string_view key)
{
    // A loop rather than memchr: keys are a few bytes, and a save checks tens of thousands.
    return !key.empty() && key.front() != ';' && key.front() != '['
        && std::find(key.begin(), key.end(), '=') == key.end();
}

bool StorableValue(std::string_view value) { return !ContainsLineBreak(value); }

int LeadingProfileNumber(std::string_view text)
{
    std::size_t position = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        ++position;
    long long number = 0;
    for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
        number = number * 10 + (text[position] - '0');
        if (number > static_cast<long long>(INT_MAX) + 1)
            number = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-number);
    return number > INT_MAX ? INT_MAX : static_cast<int>(number);
}

} // namespace platform
