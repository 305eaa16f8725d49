#include "platform/kernel/profile.h"

#include <climits>
#include <cstring>
#include <string_view>

#include "platform/base/text.h"
#include "platform/kernel/profile_store.h"

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(LPCSTR text)
{
    std::string_view view(text);
    while (!view.empty() && isBlank(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && isBlank(view.back()))
        view.remove_suffix(1);
    return view;
}

// memchr, as these run on every write and a byte-by-byte loop costs more even on short names.
bool contains(std::string_view text, char c) { return std::memchr(text.data(), c, text.size()); }

bool containsLineBreak(std::string_view text) { return contains(text, '\n') || contains(text, '\r'); }

bool containsLineBreakOr(std::string_view text, char other) { return containsLineBreak(text) || contains(text, other); }

// Whether the change can stand in the file and be read back as written: a line break would
// split its line, and a key with '=' (or one that starts like a comment or a section header)
// or a section name with ']' would be read as something else.
bool storable(const ProfileChange& change)
{
    if (containsLineBreakOr(change.section, ']'))
        return false;
    if (change.kind == ProfileChange::Kind::eraseSection)
        return true;
    if (change.key.empty() || containsLineBreakOr(change.key, '=')
        || change.key.front() == ';' || change.key.front() == '[')
        return false;
    return !containsLineBreak(change.value);
}

int leadingNumber(std::string_view text)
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

} // namespace

void FlushProfileWrites() { ProfileStore::instance().flush(); }

} // namespace platform

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR file)
{
    if (!buffer || size <= 0)
        return 0;
    const std::string_view fallback = defaultValue ? defaultValue : "";
    if (!section || !key || !file)
        return platform::CopyToBuffer(fallback, buffer, size);
    const auto& profile = platform::ProfileStore::instance().read(file);
    const auto value = profile.value(platform::trimmed(section), platform::trimmed(key));
    return platform::CopyToBuffer(value.value_or(fallback), buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file)
{
    if (!section || !key || !file)
        return static_cast<UINT>(defaultValue);
    const auto& profile = platform::ProfileStore::instance().read(file);
    const auto value = profile.value(platform::trimmed(section), platform::trimmed(key));
    return static_cast<UINT>(value ? platform::leadingNumber(*value) : defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    if (!section || !file)
        return FALSE;
    platform::ProfileChange change;
    change.section = platform::trimmed(section);
    if (!key) {
        change.kind = platform::ProfileChange::Kind::eraseSection;
    } else {
        change.key = platform::trimmed(key);
        change.kind = value ? platform::ProfileChange::Kind::setValue : platform::ProfileChange::Kind::eraseKey;
        change.value = value ? value : "";
    }
    if (!platform::storable(change))
        return FALSE;
    return platform::ProfileStore::instance().change(file, change) ? TRUE : FALSE;
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size)
{
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, "win.ini");
}
