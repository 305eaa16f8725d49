#include "platform/kernel/windows_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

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
    for (const char* name : {"WINDIR", "XDG_CONFIG_HOME"}) {
        if (const char* value = std::getenv(name); value && *value)
            return {variable, value};
        ++variable;
    }
    const char* home = std::getenv("HOME");
    return {variable, home ? home : ""};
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

// Whether the environment holds the entries it held when seen (ending in its null) was taken.
// setenv, unsetenv and putenv change the list (setenv puts in a new entry even for a new value
// of a variable that is set), so an unchanged list means unchanged variables; only a text given
// to putenv and then changed in place would go unseen.
bool sameEnvironment(const std::vector<const char*>& seen)
{
    // Until the first difference both lists hold the same entries, so neither ends before seen does.
    const char* const* now = environ;
    if (!now)
        return seen.size() == 1;
    for (const char* const* was = seen.data();; ++was, ++now) {
        if (*was != *now)
            return false;
        if (!*was)
            return true;
    }
}

} // namespace

const std::string& ConfiguredWindowsDirectory()
{
    // The profile calls ask for the directory on every call, and getenv reads the environment
    // entry by entry; so the path is worked out again only when the list of entries changes.
    static std::optional<std::string> cachedDirectory;
    static std::vector<const char*> seenEnvironment;
    if (!cachedDirectory || !sameEnvironment(seenEnvironment)) {
        cachedDirectory = directoryFrom(origin());
        seenEnvironment.clear();
        for (char** entry = environ; entry && *entry; ++entry)
            seenEnvironment.push_back(*entry);
        seenEnvironment.push_back(nullptr);
    }
    return *cachedDirectory;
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
