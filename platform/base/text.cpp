#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {
namespace {

int lowered(char c) { return std::tolower(static_cast<unsigned char>(c)); }

} // namespace

int CopyToBuffer(std::string_view text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    const auto length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowered(x) == lowered(y); });
}

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return lowered(x) < lowered(y); });
}

} // namespace platform
