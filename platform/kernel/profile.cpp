#include "platform/kernel/profile.h"

#include "platform/base/text.h"
#include "platform/kernel/profile_section.h"
#include "platform/kernel/profile_store.h"

namespace platform {

void FlushProfileWrites() { ProfileStore::instance().flush(); }

} // namespace platform

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR file)
{
    if (!buffer || size <= 0)
        return 0;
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
    if (!section || !file)
        return FALSE;
    return platform::ProfileSection::forOneCall(file, section).write(key, value) ? TRUE : FALSE;
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size)
{
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, "win.ini");
}
