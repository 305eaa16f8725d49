#include "platform/kernel/profile.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/text.h"
#include "platform/kernel/profile_section.h"
#include "platform/kernel/profile_store.h"

namespace platform {

void FlushProfileWrites() { ProfileStore::instance().flush(); }

} // namespace platform

namespace {

int KeyList(const std::vector<std::string>& keys, LPSTR buffer, int size)
{
    std::string list;
    for (const auto& key : keys)
        list.append(key).append(1, '\0');
    // An empty list is two NULs too.
    list.append(keys.empty() ? 2 : 1, '\0');
    const auto room = static_cast<std::size_t>(size);
    if (list.size() <= room) {
        std::memcpy(buffer, list.data(), list.size());
        return keys.empty() ? 0 : static_cast<int>(list.size()) - 1;
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), room - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

} // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR file)
{
    if (!buffer || size <= 0)
        return 0;
    if (section && !key && file)
        return KeyList(platform::ProfileSection::forOneCall(file, section).keys(), buffer, size);
    if (!section || !key || !file)
        return platform::CopyToBuffer(defaultValue ? defaultValue : "", buffer, size);
    return platform::ProfileSection::forOneCall(file, section).getString(key, defaultValue, buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file)
{
    if (!section || !key || !file)
        return static_cast<UINT>(defaultValue);
    return platform::ProfileSection::forOneCall(file, section).getInt(key, defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    // The key is not checked, because a null key is a valid request to delete the section.
    if (!section || !file)
        return FALSE;
    // A write looks at the disk as a run does: a change made on disk a moment before must not be
    // overwritten with an older text.
    return platform::ProfileSection(file, section).write(key, value) ? TRUE : FALSE;
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size)
{
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, "win.ini");
}
