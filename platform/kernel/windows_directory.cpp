#include "platform/kernel/windows_directory.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// Where the directory comes from: the first of WINDIR, XDG_CONFIG_HOME and HOME that is set.
struct Origin {
    int variable = -1;
    std::string_view value;
};

Origin origin()
{
    int variable = 0;
    for (const char* name : { "WINDIR", "XDG_CONFIG_HOME" }) {
        if (const char* value = std::getenv(name); value && *value)
            return { variable, value };
        ++variable;
    }
    const char* home = std::getenv("HOME");
    return { variable, home ? home : "" };
}

std::string directoryFrom(const Origin& origin)
{
    std::string path(origin.value);
    if (origin.variable == 1)
        path += "/kelvane";
    else if (origin.variable == 2)
        path += "/.config/kelvane";
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

const std::string& ConfiguredWindowsDirectory()
{
    // The profile calls ask for the directory on every call; the path is worked out again only
    // when the environment variable it comes from changes.
    static int cachedVariable = -1;
    static std::string cachedValue;
    static std::string cachedDirectory;
    const auto current = origin();
    if (current.variable != cachedVariable || current.value != cachedValue) {
        cachedVariable = current.variable;
        cachedValue = current.value;
        cachedDirectory = directoryFrom(current);
    }
    return cachedDirectory;
}

std::string WindowsDirectory()
{
    const auto& directory = ConfiguredWindowsDirectory();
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
