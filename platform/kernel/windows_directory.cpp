#include "platform/kernel/windows_directory.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string configuredDirectory()
{
    if (auto windir = environmentValue("WINDIR"); !windir.empty())
        return windir;
    if (auto config = environmentValue("XDG_CONFIG_HOME"); !config.empty())
        return config + "/kelvane";
    return environmentValue("HOME") + "/.config/kelvane";
}

std::string withoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string ConfiguredWindowsDirectory() { return withoutTrailingSeparators(configuredDirectory()); }

std::string WindowsDirectory()
{
    auto directory = ConfiguredWindowsDirectory();
    std::error_code ignored;
    if (!std::filesystem::exists(directory, ignored))
        std::filesystem::create_directories(directory, ignored);
    return directory;
}

} // namespace platform

UINT GetWindowsDirectory(LPSTR buffer, UINT size)
{
    const auto directory = platform::WindowsDirectory();
    if (!buffer || directory.size() + 1 > size)
        return static_cast<UINT>(directory.size() + 1);
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    return static_cast<UINT>(directory.size());
}
